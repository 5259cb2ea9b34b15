#include "pimo_math_arena/arena_catalogue/answers.h"

#include <algorithm>

#include "support/text.h"

namespace oxel {
namespace {

/// Removed in this order: "cm" has to wait for its powers.
constexpr std::string_view kIgnoredPieces[] = {" ", "%", "€", "euro", "cm²", "cm2", "cm³", "cm3", "cm", "°"};

bool is_closing_mark(char32_t c) { return c == '.' || c == '!' || c == '?'; }

void drop_trailing_decimal_zeros(std::string& text) {
  if (!text.contains('.') || text.contains('/')) return;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
}

/// "-20.000" is "-20000" with thousands points.
bool is_with_thousands_points(std::string_view grouped, std::string_view number) {
  if (!grouped.contains('.') || replace_all(grouped, ".", "") != number) return false;
  if (grouped.starts_with('-')) grouped.remove_prefix(1);
  const auto groups = split(grouped, ".");
  const auto has_digits = [](std::string_view group, std::size_t at_least) {
    return group.size() >= at_least && group.size() <= 3 && std::ranges::all_of(group, is_ascii_digit);
  };
  return has_digits(groups.front(), 1) &&
         std::all_of(groups.begin() + 1, groups.end(), [&](std::string_view group) { return has_digits(group, 3); });
}

}  // namespace

std::string normalize_answer(std::string_view answer, LetterCase letter_case) {
  answer = trim(trim_end(trim(answer), is_closing_mark));
  std::string text = letter_case == LetterCase::Kept ? std::string(answer) : to_lower(answer);
  for (const std::string_view piece : kIgnoredPieces)
    if (text.contains(piece)) text = replace_all(text, piece, "");
  std::ranges::replace(text, ',', '.');
  drop_trailing_decimal_zeros(text);
  return text;
}

bool answers_equivalent(std::string_view answer, std::string_view expected, std::span<const std::string> equivalents,
                        LetterCase letter_case) {
  const std::string given = normalize_answer(answer, letter_case);
  if (given.empty()) return false;
  const std::string wanted = normalize_answer(expected, letter_case);
  return given == wanted || std::ranges::any_of(equivalents, [&](std::string_view equivalent) {
           if (is_with_thousands_points(equivalent, wanted)) return trim(answer) == equivalent;
           return given == normalize_answer(equivalent, letter_case);
         });
}

bool answers_challenge(std::string_view answer, const PimoSocraticChallenge& challenge) {
  return answers_equivalent(answer, challenge.expected_answer, challenge.accepted_equivalents) ||
         (normalize_answer(challenge.expected_answer).empty() && normalize_answer(answer).empty());
}

}  // namespace oxel
