/*
 * Turns the numbers in finished texts into German forms. A first pass copies the text, rewriting
 * each number it recognises, and a second one merges doubled signs. The first must come first: it
 * takes the sign off a zero, so that "x - -0" ends as "x - 0" and not as "x + 0". For markup, tags
 * are copied as they are and only the texts between them go through both passes.
 */
#include "pimo_math_arena/arena_pictures/german_numbers.h"

#include <fmt/format.h>

#include <cmath>

#include "support/numbers.h"
#include "support/text.h"
#include "support/unicode.h"

namespace oxel {
namespace {

/// More decimals than any lab prints on purpose: what is beyond them is the noise of binary fractions.
constexpr std::size_t kNoisyDecimals = 9;

bool is_word_char(char c) { return is_ascii_alphanumeric(c) || c == '_'; }

/// Whether the character that ends before `at` belongs to a word or a name ("x2.5", "H₂O", "β1.5"), not a sign such as
/// "·" or "√".
bool follows_word(std::string_view text, std::size_t at) {
  if (at == 0) return false;
  std::size_t offset = at;
  const char32_t previous = previous_char(text, offset);
  if (previous < 0x80) return is_word_char(static_cast<char>(previous));
  return is_alphabetic(previous) || (previous >= U'\u2080' && previous <= U'\u2089');  // subscript digits
}

std::size_t digits_end(std::string_view text, std::size_t at) {
  while (at < text.size() && is_ascii_digit(text[at])) ++at;
  return at;
}

/// "15.000000000000002" as the decimals it was meant to have.
std::string without_noise(std::string_view whole, std::string_view decimals) {
  // Six decimals are kept and trailing zeros dropped. The fixed format always has a point, so the
  // zeros of a whole number survive: "100.000000" becomes "100." and then "100".
  const auto value = parse_real(fmt::format("{}.{}", whole, decimals));
  if (!value) return fmt::format("{}.{}", whole, decimals);
  std::string text = fmt::format("{:.6f}", *value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

/// Whether the sign before `at` stands alone, as in "= -0" and not as in "x-0".
bool is_lone_sign_before(std::string_view text, std::size_t at, std::size_t& sign_begin) {
  // The typographic minus takes several bytes in UTF-8, so the position is moved back by the
  // length of the sign and not by one.
  for (const std::string_view sign : {"-", "−"}) {
    if (at >= sign.size() && text.substr(at - sign.size(), sign.size()) == sign) {
      sign_begin = at - sign.size();
      return !follows_word(text, sign_begin);
    }
  }
  return false;
}

std::string numbers_with_commas(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    // Digits after a point or comma never start a number. This keeps "x2.5" whole: the 2 follows a
    // word and the 5 follows a point.
    const bool starts = is_ascii_digit(text[at]) &&
                        (at == 0 || (!follows_word(text, at) && text[at - 1] != '.' && text[at - 1] != ','));
    if (!starts) {
      out += text[at++];
      continue;
    }
    const std::size_t whole_end = digits_end(text, at);
    std::string_view whole = text.substr(at, whole_end - at);
    std::string number(whole);
    std::size_t end = whole_end;
    // A point counts only with a digit behind it, so the full stop in "bis 12." stays.
    const bool decimal = whole_end + 1 < text.size() && text[whole_end] == '.' && is_ascii_digit(text[whole_end + 1]);
    if (decimal) {
      const std::size_t decimals_end = digits_end(text, whole_end + 1);
      const bool another_point =
          decimals_end + 1 < text.size() && text[decimals_end] == '.' && is_ascii_digit(text[decimals_end + 1]);
      if (another_point) {  // a date or a numbering, not a decimal
        // "1.2.3" is copied up to "1.2"; the rest then passes through unchanged, because its 3
        // follows a point.
        out += text.substr(at, decimals_end - at);
        at = decimals_end;
        continue;
      }
      const std::string_view decimals = text.substr(whole_end + 1, decimals_end - whole_end - 1);
      number =
          decimals.size() >= kNoisyDecimals ? without_noise(whole, decimals) : fmt::format("{}.{}", whole, decimals);
      end = decimals_end;
    }
    std::size_t sign_begin = 0;
    // Tested after the noise is gone, so "-0.0000000001" has become "0" and loses its sign too,
    // and before the comma is put in, which the test does not accept. The sign was copied just
    // before this number, so it is the tail of `out`.
    if (std::ranges::all_of(number, [](char c) { return c == '0' || c == '.'; }) &&
        is_lone_sign_before(text, at, sign_begin))
      out.erase(out.size() - (at - sign_begin));
    std::ranges::replace(number, '.', ',');
    out += number;
    at = end;
  }
  return out;
}

/// "- -6" is "+ 6", and "+ -6" is "- 6".
std::string single_signs(std::string text) {
  // Only a sign directly before a digit is merged: "x - -6" becomes "x + 6", while "- -x" stays.
  for (const auto& [twice, once] : {std::pair<std::string_view, std::string_view>{"- -", "+ "},
                                    {"+ -", "- "},
                                    {"− −", "+ "},
                                    {"+ −", "− "},
                                    {"- − ", "+ "}}) {
    for (std::size_t at = text.find(twice); at != std::string::npos; at = text.find(twice, at + 1)) {
      const std::size_t after = at + twice.size();
      if (after < text.size() && is_ascii_digit(text[after])) text.replace(at, twice.size(), once);
    }
  }
  return text;
}

}  // namespace

std::string german_number_forms(std::string_view text) { return single_signs(numbers_with_commas(text)); }

// Each text between two tags is handled alone, so a word or sign before a tag does not affect a
// number after it.
std::string german_numbers_in_markup(std::string_view svg) {
  std::string out;
  out.reserve(svg.size());
  for (std::size_t at = 0; at < svg.size();) {
    if (svg[at] == '<') {
      const std::size_t close = svg.find('>', at);
      // A tag that is never closed is copied to the end, so the loop always advances.
      const std::size_t end = close == std::string_view::npos ? svg.size() : close + 1;
      out += svg.substr(at, end - at);
      at = end;
      continue;
    }
    const std::size_t open = std::min(svg.find('<', at), svg.size());
    out += german_number_forms(svg.substr(at, open - at));
    at = open;
  }
  return out;
}

}  // namespace oxel
