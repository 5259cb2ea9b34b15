/*
 * Turns the text of one side of an equation into tokens, from front to back. The helpers share one
 * view of the remaining text and cut off what they have consumed. A number takes the unit behind
 * it along, and a left-out multiplication sign is added between two tokens. The first unreadable
 * number or character ends the run with an error.
 */
#include "math_verifier/tokenizer.h"

#include "support/numbers.h"

namespace oxel {
namespace {

using enum MathTokenKind;

// Typographic signs and ":" are mapped to the same kinds as the plain operators, so the later
// stages need to know only one form.
std::optional<MathTokenKind> punctuation_kind(char32_t character) {
  constexpr std::pair<std::u32string_view, MathTokenKind> kPunctuation[] = {
      {U"+", Plus}, {U"-", Minus}, {U"*·×", Star}, {U"/:÷", Slash}, {U"^", Caret}, {U"([", LParen}, {U")]", RParen}};
  for (const auto& [characters, kind] : kPunctuation)
    if (characters.contains(character)) return kind;
  return std::nullopt;
}

bool is_number_char(char32_t c) { return is_ascii_digit(c) || c == '.' || c == '_'; }
// "/" and "^" belong to a unit, so that "km/h" is looked up as a whole.
bool is_unit_char(char32_t c) { return is_alphanumeric(c) || c == '%' || c == '/' || c == '^'; }
bool is_name_char(char32_t c) { return is_alphanumeric(c) || c == '_'; }

/// Removes the leading run of characters that pass `belongs` from `rest`, and returns it.
std::string_view take_while(std::string_view& rest, CharTest belongs) {
  const std::string_view run = rest.substr(0, rest.size() - trim_start(rest, belongs).size());
  rest.remove_prefix(run.size());
  return run;
}

/// Takes nothing unless a known unit comes next.
ParsedUnitSpec take_unit(std::string_view& rest) {
  // Reads ahead on a copy, and `rest` moves only when the whole run is a known unit. For "3 kg" it
  // moves past "kg"; for "2x" it stays, and x becomes a name.
  std::string_view ahead = trim_start(rest, [](char32_t c) { return c == ' '; });
  const std::string_view candidate = take_while(ahead, is_unit_char);
  if (candidate.empty() || is_ascii_digit(candidate.front())) return {};
  const auto unit = parse_unit_spec(candidate);
  if (unit) rest = ahead;
  return unit.value_or(ParsedUnitSpec{});
}

// `rest` must not be empty; the loop in `tokenize_math_expression` sees to that.
Result<MathToken> take_token(std::string_view& rest) {
  std::size_t length = 0;
  // `length` is needed because a sign such as "×" takes more than one byte.
  const char32_t first = next_char(rest, length);
  if (const auto kind = punctuation_kind(first)) {
    rest.remove_prefix(length);
    return MathToken{.kind = *kind};
  }
  if (is_ascii_digit(first) || first == '.') {
    // Underscores may group digits, so "1_000" is parsed as 1000. A run such as "1.2.3" is taken
    // whole and left to `parse_real` to judge.
    const std::string digits = replace_all(take_while(rest, is_number_char), "_", "");
    const auto value = parse_real(digits);
    if (!value) return fail("Ungültige Zahl in Ausdruck: '{}'", digits);
    return MathToken{.kind = Number, .value = *value, .unit = take_unit(rest)};
  }
  if (is_alphabetic(first) || first == '_')
    return MathToken{.kind = Ident, .name = std::string(take_while(rest, is_name_char))};
  return fail("Unerwartetes Zeichen im Mathe-Ausdruck: '{}'", to_utf8(first));
}

// "2x", "2(" and ")(" get a sign. "sin(" gets none, or the function would be cut off from its
// argument. A number behind an operand gets none either.
bool omits_multiplication(const MathToken& before, const MathToken& behind) {
  const bool ends_operand =
      before.kind == Number || before.kind == RParen || (before.kind == Ident && !is_math_function(before.name));
  return ends_operand && (behind.kind == Ident || behind.kind == LParen);
}

}  // namespace

Result<std::vector<MathToken>> tokenize_math_expression(std::string_view text) {
  OXEL_TRY(check_math_input_length(text));
  std::vector<MathToken> tokens;
  while (!(text = trim_start(text)).empty()) {
    OXEL_ASSIGN(MathToken token, take_token(text));
    // Must run before the new token is appended, as it looks at the last one: "2(x" becomes 2, *,
    // (, x.
    if (!tokens.empty() && omits_multiplication(tokens.back(), token)) tokens.push_back({.kind = Star});
    tokens.push_back(std::move(token));
  }
  return tokens;
}

bool is_math_function(std::string_view name) {
  return is_one_of(to_ascii_lower(name), {"ln", "log", "sin", "cos", "tan", "abs", "sqrt"});
}

Result<void> check_math_input_length(std::string_view text) {
  if (text.size() <= kMaxMathInputLength) return {};
  return fail("Die Eingabe ist zu lang (höchstens {} Zeichen).", kMaxMathInputLength);
}

}  // namespace oxel
