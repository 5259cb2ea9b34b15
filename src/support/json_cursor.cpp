/*
 * Reads JSON text in a single forward pass, checking the grammar as the caller asks for each
 * value. `offset_` is the shared position: readers skip white space through `peek`, consume their
 * token and leave the offset just behind it. Loops over containers rely on `just_opened_` and
 * `depth_`, so each opened container must be stepped through until its `next_` method returns
 * false, with every item consumed in between. Mistakes are thrown with the offset reached, so how
 * far a method advances before rejecting decides the position that is reported.
 */
#include "support/json_cursor.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "support/text.h"

namespace oxel {
namespace {

bool is_json_space(char byte) { return byte == ' ' || byte == '\n' || byte == '\t' || byte == '\r'; }
bool begins_number(char byte) { return byte == '-' || is_ascii_digit(byte); }

bool is_integer(std::string_view number) {
  // Two tries cover the range from the lowest signed to the highest unsigned 64-bit value. A whole
  // number beyond both is described as floating point.
  return parse_integer<std::uint64_t>(number) || parse_integer<std::int64_t>(number);
}

std::string describe_number(std::string_view number) {
  if (is_integer(number)) return fmt::format("integer `{}`", number);
  return fmt::format("floating point `{}`", json_number(*parse_real(number)));
}

std::string list_variants(std::span<const std::string> names) {
  // Two names give "`a` or `b`", three give "one of `a`, `b`, `c`".
  if (names.size() <= 2) return fmt::format("`{}`", join(names, "` or `"));
  return fmt::format("one of `{}`", join(names, "`, `"));
}

}  // namespace

void JsonCursor::reject(std::string message) const { throw Error{std::move(message), offset_}; }

void JsonCursor::reject_next(std::string message) {
  // Counts the offending character as consumed, so that a mistake in the very first byte is
  // reported at column 1, not 0. The clamp keeps the offset inside the text.
  offset_ = std::min(offset_ + 1, text_.size());
  reject(std::move(message));
}

void JsonCursor::reject_type(std::string_view expected) {
  std::string found;
  // A scalar is consumed to describe it, so the position lies behind it; for a container it stays
  // at the bracket. A scalar that is itself malformed throws its own error from here instead.
  switch (const char first = peek()) {
    case '[': found = "sequence"; break;
    case '{': found = "map"; break;
    case '"': found = "string " + debug_quote(text()); break;
    case 't':
    case 'f': found = fmt::format("boolean `{}`", flag()); break;
    default:
      if (!begins_number(first) && first != 'n') reject_next("expected value");
      found = take_null() ? "null" : describe_number(number());
  }
  reject(fmt::format("invalid type: {}, expected {}", found, expected));
}

char JsonCursor::peek_within(std::string_view container) {
  while (offset_ < text_.size() && is_json_space(text_[offset_])) ++offset_;
  if (offset_ == text_.size()) reject(fmt::format("EOF while parsing {}", container));
  return text_[offset_];
}

char JsonCursor::peek() { return peek_within("a value"); }

void JsonCursor::finish() {
  // When only white space is left the search gives `npos`, which the clamp turns into the end of
  // the text.
  offset_ = std::min(text_.find_first_not_of(" \n\t\r", offset_), text_.size());
  if (offset_ < text_.size()) reject_next("trailing characters");
}

void JsonCursor::keyword(std::string_view word) {
  // What follows the word is not checked: `nullx` leaves the `x` for the next call to refuse.
  for (const char letter : word) {
    if (offset_ == text_.size()) reject("EOF while parsing a value");
    if (text_[offset_++] != letter) reject("expected ident");
  }
}

bool JsonCursor::take_null() {
  if (peek() != 'n') return false;
  keyword("null");
  return true;
}

bool JsonCursor::flag() {
  const char first = peek();
  if (first != 't' && first != 'f') reject_type("a boolean");
  keyword(first == 't' ? "true" : "false");
  return first == 't';
}

// Expects the offset on the first character, so callers `peek` beforehand. Returns the token as a
// view into the text, leaving the caller to choose the type.
std::string_view JsonCursor::number() {
  const auto take = [this](std::string_view allowed) {
    const bool found = offset_ < text_.size() && allowed.contains(text_[offset_]);
    offset_ += found;
    return found;
  };
  const auto digits = [&] {
    if (offset_ == text_.size()) reject("EOF while parsing a value");
    if (!is_ascii_digit(text_[offset_])) reject_next("invalid number");
    while (take("0123456789")) continue;
  };
  const std::size_t start = offset_;
  take("-");
  // A leading zero must stand alone: `0`, `-0` and `0.5` pass, `01` does not.
  if (!take("0"))
    digits();
  else if (take("0123456789"))
    reject("invalid number");
  if (take(".")) digits();
  if (take("eE")) {
    take("+-");
    digits();
  }
  const std::string_view token = text_.substr(start, offset_ - start);
  // The grammar sets no limit on the exponent, so a token can be well formed and still too large
  // for a double.
  if (!std::isfinite(*parse_real(token))) reject("number out of range");
  return token;
}

double JsonCursor::real(std::string_view expected) {
  if (!begins_number(peek())) reject_type(expected);
  return *parse_real(number());
}

std::string_view JsonCursor::whole_number(std::string_view expected) {
  if (!begins_number(peek())) reject_type(expected);
  const std::string_view token = number();
  // Numbers such as `1.5` have the wrong type, while an integer that does not fit is left to the
  // callers, which report a wrong value.
  if (!is_integer(token)) reject(fmt::format("invalid type: {}, expected {}", describe_number(token), expected));
  return token;
}

std::uint64_t JsonCursor::count(std::uint64_t max, std::string_view expected) {
  const std::string_view token = whole_number(expected);
  // `-1` is a whole number but no unsigned one, so it ends in the message below, as 256 does when
  // `max` is 255.
  if (const auto value = parse_integer<std::uint64_t>(token); value && *value <= max) return *value;
  reject(fmt::format("invalid value: integer `{}`, expected {}", token, expected));
}

std::int64_t JsonCursor::integer(std::int64_t min, std::int64_t max, std::string_view expected) {
  const std::string_view token = whole_number(expected);
  if (const auto value = parse_integer<std::int64_t>(token); value && *value >= min && *value <= max) return *value;
  reject(fmt::format("invalid value: integer `{}`, expected {}", token, expected));
}

char32_t JsonCursor::hex_unit() {
  const std::string_view digits = text_.substr(offset_, 4);
  offset_ += digits.size();
  if (digits.size() < 4) reject("EOF while parsing a string");
  const auto unit = parse_integer<std::uint16_t>(digits, 16);
  if (!unit || digits.starts_with('+')) reject("invalid escape");
  return *unit;
}

char32_t JsonCursor::escaped_char() {
  constexpr std::string_view kLetters = "\"\\/btnfr";
  constexpr std::string_view kMeanings = "\"\\/\b\t\n\f\r";
  if (offset_ == text_.size()) reject("EOF while parsing a string");
  const char letter = text_[offset_++];
  // The strings pair up by index, so `n` at 5 gives the line feed at 5.
  if (const std::size_t index = kLetters.find(letter); index != std::string_view::npos) return kMeanings[index];
  if (letter != 'u') reject("invalid escape");

  const char32_t high = hex_unit();
  if (high < 0xD800 || high > 0xDFFF) return high;
  if (high < 0xDC00 && text_.substr(offset_).starts_with("\\u")) {
    offset_ += 2;
    if (const char32_t low = hex_unit(); low >= 0xDC00 && low <= 0xDFFF)
      return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
  }
  // Reached by a high half without a low half behind it, and by a low half on its own.
  reject("lone leading surrogate in hex escape");
}

std::string JsonCursor::text(std::string_view expected) {
  if (peek() != '"') reject_type(expected);
  // Unsigned, so that bytes of multi-byte characters do not compare below 0x20 and end the run.
  const auto ends_run = [](unsigned char byte) { return byte == '"' || byte == '\\' || byte < 0x20; };
  std::string value;
  for (++offset_;;) {
    const auto run_end = std::find_if(text_.begin() + offset_, text_.end(), ends_run);
    value.append(text_.begin() + offset_, run_end);
    offset_ = run_end - text_.begin();
    if (offset_ == text_.size()) reject("EOF while parsing a string");
    const char byte = text_[offset_++];
    if (byte == '"') break;
    if (byte != '\\') reject("control character (\\u0000-\\u001F) found while parsing a string");
    append_utf8(value, escaped_char());
  }
  // Checked once over the decoded text, so the error position is behind the closing quote.
  if (!is_valid_utf8(value)) reject("invalid unicode code point");
  return value;
}

void JsonCursor::open(char bracket, std::string_view expected) {
  if (peek() != bracket) reject_type(expected);
  ++offset_;
  // Bounds the recursion of readers that call themselves for nested values, `skip` among them.
  if (++depth_ > kMaxJsonDepth) reject("recursion limit exceeded");
  just_opened_ = true;
}

bool JsonCursor::next_item(char closing_bracket, std::string_view container) {
  // Cleared before the first item is read, so one flag is enough for all levels of nesting.
  const bool first = std::exchange(just_opened_, false);
  const char next = peek_within(container);
  if (next == closing_bracket) {
    ++offset_;
    --depth_;
    return false;
  }
  // No comma is due before the first item. In `[,1]` the comma is left in place for the value's
  // reader to refuse.
  if (first) return true;
  if (next != ',') reject_next(fmt::format("expected `,` or `{}`", closing_bracket));
  ++offset_;
  // Looks past the comma, so `[1,]` is refused here and not taken for an empty item.
  if (peek() == closing_bracket) reject_next("trailing comma");
  return true;
}

void JsonCursor::begin_array(std::string_view expected) { open('[', expected); }
void JsonCursor::begin_object(std::string_view expected) { open('{', expected); }
bool JsonCursor::next_element() { return next_item(']', "a list"); }

bool JsonCursor::next_member(std::string& key) {
  if (!next_item('}', "an object")) return false;
  if (peek() != '"') reject_next("key must be a string");
  key = text();
  if (peek_within("an object") != ':') reject_next("expected `:`");
  ++offset_;
  return true;
}

std::string_view JsonCursor::skip() {
  const char first = peek();
  // Taken after `peek`, so the returned text has no leading white space. The value passes through
  // the normal readers, so a skipped one must be just as well formed.
  const std::size_t start = offset_;
  if (first == '[') {
    for (begin_array({}); next_element();) skip();
  } else if (first == '{') {
    std::string key;
    for (begin_object({}); next_member(key);) skip();
  } else if (first == '"') {
    text();
  } else if (first == 't' || first == 'f') {
    flag();
  } else if (!take_null()) {
    // Also refuses anything that begins no value, with "expected value".
    real();
  }
  return text_.substr(start, offset_ - start);
}

std::size_t JsonCursor::variant_named(std::string_view name, std::span<const std::string> names) const {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) reject(fmt::format("unknown variant `{}`, expected {}", name, list_variants(names)));
  return found - names.begin();
}

std::size_t JsonCursor::variant(std::span<const std::string> names) {
  if (peek() == '"') return variant_named(text(), names);
  if (peek() != '{') reject_next("expected value");
  std::string name;
  begin_object({});
  if (!next_member(name)) reject("expected value");
  const std::size_t index = variant_named(name, names);
  if (!take_null()) reject_type("unit");
  // This call is also what consumes the closing brace. It may overwrite `name`, which is why the
  // index was looked up before.
  if (next_member(name)) reject("expected value");
  return index;
}

}  // namespace oxel
