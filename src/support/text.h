#pragma once

/// Trimming, cutting, searching and joining UTF-8 text. Views point into the argument and must not outlive it.

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/unicode.h"

namespace oxel {

using Texts = std::vector<std::string>;
using CharTest = bool (*)(char32_t);

/// Without the leading and/or trailing characters that pass `strip`; by default, Unicode white space.
std::string_view trim(std::string_view text, CharTest strip = is_whitespace);
std::string_view trim_start(std::string_view text, CharTest strip = is_whitespace);
std::string_view trim_end(std::string_view text, CharTest strip = is_whitespace);
/// Without leading and trailing characters out of `characters`: `trim_any(word, U".,„“")`.
std::string_view trim_any(std::string_view text, std::u32string_view characters);

inline bool is_blank(std::string_view text) { return trim_start(text).empty(); }
inline std::string_view non_blank_or(std::string_view text, std::string_view fallback) {
  return is_blank(text) ? fallback : text;
}
bool has_control_char(std::string_view text);
bool equals_ignoring_ascii_case(std::string_view a, std::string_view b);

/// Every piece between the separators, empty ones included; an empty text is one empty piece.
std::vector<std::string_view> split(std::string_view text, std::string_view separator);
/// What stands before and behind the first separator.
std::optional<std::pair<std::string_view, std::string_view>> split_once(std::string_view text,
                                                                        std::string_view separator);
/// The non-empty runs between the characters that pass `is_separator`.
std::vector<std::string_view> split_words(std::string_view text, CharTest is_separator = is_whitespace);
/// Cuts the first run between separators off `rest`, and the separators before it; empty when none is left. For
/// walking the words of a text without gathering them.
std::string_view take_word(std::string_view& rest, CharTest is_separator = is_whitespace);
/// As many as `split_words` finds.
std::size_t count_words(std::string_view text, CharTest is_separator = is_whitespace);
/// Lines without their "\n" or "\r\n"; a final line break starts no further line.
std::vector<std::string_view> split_lines(std::string_view text);
/// Cuts the first line off `rest` and returns it without its "\n" or "\r\n". For texts with too many lines to
/// gather in a list.
std::string_view take_line(std::string_view& rest);

template <class Range>
std::string join(const Range& pieces, std::string_view separator) {
  std::string joined;
  for (bool first = true; const auto& piece : pieces) {
    if (!std::exchange(first, false)) joined += separator;
    joined += piece;
  }
  return joined;
}

/// Replaces from left to right without looking at inserted text again. An empty `from` replaces nothing.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);
std::string repeat(std::string_view text, std::size_t times);

/// Plain substring tests, without word boundaries.
template <class Range = std::initializer_list<std::string_view>>
bool contains_any(std::string_view text, const Range& needles) {
  return std::ranges::any_of(needles, [text](std::string_view needle) { return text.contains(needle); });
}

template <class Range = std::initializer_list<std::string_view>>
bool contains_all(std::string_view text, const Range& needles) {
  return std::ranges::all_of(needles, [text](std::string_view needle) { return text.contains(needle); });
}

template <class Range = std::initializer_list<std::string_view>>
bool is_one_of(std::string_view text, const Range& candidates) {
  return std::ranges::any_of(candidates, [text](std::string_view candidate) { return text == candidate; });
}

/// Whether `word` occurs with neither a letter nor a digit directly before or behind it.
bool contains_word(std::string_view text, std::string_view word);
/// Whether `word` occurs with neither a letter nor a digit directly before it: "fasse" in "fasse zusammen", not in
/// "befasse".
bool contains_word_start(std::string_view text, std::string_view word);

/// In double quotes, with a backslash before `"` and `\`, and control characters as \n, \r, \t, \0 or \u{1b}.
std::string debug_quote(std::string_view text);
/// `["a", "b"]`
std::string debug_list(std::span<const std::string> items);

}  // namespace oxel
