/*
 * Fills placeholders in a pattern at run time. The public fillers share `fill`, which copies plain
 * text and hands the rest, from each mark on, to a callback; this appends its replacement and
 * returns how much it used, 0 meaning that the mark is ordinary text. `fill_named` goes through
 * `fill_on_demand`, and `TemplateValue::text` turns values into characters.
 */
#include "support/text_template.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "support/text.h"

namespace oxel {
namespace {

struct NumberStyle {
  bool always_signed = false;
  bool scientific = false;
  std::size_t width = 0;
  std::optional<int> decimals;
};

// For "+.2" the sign is noted, the trimmed ".2" splits at the point, and the result is no width
// and two decimals. The 8-bit type holds both numbers to 255 at most.
NumberStyle parse_style(std::string_view text) {
  NumberStyle style{.always_signed = text.starts_with('+'), .scientific = text.ends_with('e')};
  text = trim_any(text, U"+e");
  const auto [width, decimals] = split_once(text, ".").value_or(std::pair(text, std::string_view()));
  style.width = parse_integer<std::uint8_t>(width).value_or(0);
  style.decimals = parse_integer<std::uint8_t>(decimals);
  return style;
}

std::string real_text(double real, const NumberStyle& style) {
  if (!style.decimals) return plain_number(real);
  return style.scientific ? scientific_number(real, *style.decimals) : fixed_number(real, *style.decimals);
}

struct Placeholder {
  std::string_view key;
  std::string_view style;
  std::size_t length = 0;
};

/// The placeholder with which `text` begins, if it does.
std::optional<Placeholder> leading_placeholder(std::string_view text) {
  // The next brace of either kind must be a closing one, so in "{a{b}" only "{b}" is a
  // placeholder. "{0:.2}" closes at 5 and has length 6, braces included.
  const std::size_t close = text.find_first_of("{}", 1);
  if (!text.starts_with('{') || close == std::string_view::npos || text[close] != '}') return std::nullopt;
  const std::string_view inner = text.substr(1, close - 1);
  const auto [key, style] = split_once(inner, ":").value_or(std::pair(inner, std::string_view()));
  return Placeholder{key, style, close + 1};
}

/// As `find_first_of`, which would search the marks anew for every character of the text.
std::size_t find_mark(std::string_view text, std::string_view marks) {
  std::size_t first = std::string_view::npos;
  // Each further mark is sought only before the nearest hit so far; with none yet, `npos` takes in
  // the whole text.
  for (const char mark : marks) first = std::min(first, text.substr(0, first).find(mark));
  return first;
}

/// Copies `pattern`, and lets `expand(rest, filled)` deal with each of `marks`: it returns how much of `rest` it used.
std::string fill(std::string_view pattern, std::string_view marks, auto expand) {
  std::string filled;
  filled.reserve(pattern.size());
  for (std::size_t mark; (mark = find_mark(pattern, marks)) != std::string_view::npos;) {
    filled += pattern.substr(0, mark);
    pattern.remove_prefix(mark);
    const std::size_t used = expand(pattern, filled);
    // An unused mark is copied and passed over, so each round shortens the pattern and the loop
    // ends.
    if (used == 0) filled += pattern.front();
    pattern.remove_prefix(std::max<std::size_t>(used, 1));
  }
  return filled += pattern;
}

}  // namespace

std::string TemplateValue::text(std::string_view style_text) const {
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
  const NumberStyle style = parse_style(style_text);
  const auto* integer = std::get_if<Int128>(&value_);
  // Integers print exactly unless decimals are asked for; those take them through `double`, which
  // is exact only up to 2^53.
  std::string number = integer && !style.decimals
                           ? fmt::format("{}", *integer)
                           : real_text(integer ? static_cast<double>(*integer) : std::get<double>(value_), style);
  // Signed before padding, so the width counts the sign, and zeros go behind it: -5 in width 3
  // becomes "-05".
  if (style.always_signed && !number.starts_with('-') && number != "NaN") number.insert(number.begin(), '+');
  const std::size_t first_digit = number.starts_with('-') || number.starts_with('+');
  if (number.size() < style.width) number.insert(first_digit, style.width - number.size(), '0');
  return number;
}

std::string fill_positional(std::string_view pattern, std::span<const TemplateValue> values) {
  std::size_t next = 0;
  return fill(pattern, "{}", [&](std::string_view rest, std::string& filled) -> std::size_t {
    // Comes before the placeholder test, or the second brace of "{{0}" would begin a placeholder.
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      filled += rest.front();
      return 2;
    }
    const auto placeholder = leading_placeholder(rest);
    if (!placeholder) return 0;
    const auto index = placeholder->key.empty() ? next : parse_integer<std::size_t>(placeholder->key);
    if (!index || *index >= values.size()) return 0;
    filled += values[*index].text(placeholder->style);
    // A numbered placeholder moves the count as well: in "{1}{}" the second one takes value 2.
    next = *index + 1;
    return placeholder->length;
  });
}

std::string fill_named(std::string_view pattern, const NamedValues& values) {
  return fill_on_demand(pattern, [&](std::string_view name) {
    // Searched from the back, so the later of two equal names is found first.
    const auto found = std::ranges::find(values.rbegin(), values.rend(), name, &NamedValues::value_type::first);
    return found == values.rend() ? std::nullopt : std::optional(found->second);
  });
}

std::string fill_on_demand(std::string_view pattern,
                           const std::function<std::optional<TemplateValue>(std::string_view name)>& value_of) {
  // Only "{" is a mark here, so "}}" passes through unchanged. `value_of` is asked anew for each
  // placeholder, even when a name recurs.
  return fill(pattern, "{", [&](std::string_view rest, std::string& filled) -> std::size_t {
    const auto placeholder = leading_placeholder(rest);
    const auto value = placeholder ? value_of(placeholder->key) : std::nullopt;
    if (!value) return 0;
    filled += value->text(placeholder->style);
    return placeholder->length;
  });
}

}  // namespace oxel
