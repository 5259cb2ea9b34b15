/*
 * Cuts, searches and rewrites UTF-8 text, mostly by handing out views into the caller's bytes.
 * Trimming and word cutting decode character by character, while `split`, `take_line` and
 * `replace_all` look for byte sequences. `split_lines` rests on `split`, which rests on
 * `split_once`; `count_words` rests on `take_word`. Functions that get `rest` by reference shorten
 * it, so repeated calls walk through a text.
 */
#include "support/text.h"

#include <fmt/format.h>

namespace oxel {
namespace {

/// `next_char`, without a call for ASCII.
inline char32_t take_char(std::string_view text, std::size_t& offset) {
  return (text[offset] & 0x80) == 0 ? text[offset++] : next_char(text, offset);
}

std::string_view without_leading(std::string_view text, auto strip) {
  std::size_t start = 0;
  // `start` follows only after a character has passed, so the first one that fails stays: for "
  // a" `next` ends at 3 but `start` at 2.
  for (std::size_t next = 0; next < text.size() && strip(take_char(text, next));) start = next;
  return text.substr(start);
}

std::string_view without_trailing(std::string_view text, auto strip) {
  std::size_t end = text.size();
  for (std::size_t previous = end; previous > 0 && strip(previous_char(text, previous));) end = previous;
  return text.substr(0, end);
}

}  // namespace

std::string_view trim(std::string_view text, CharTest strip) { return trim_end(trim_start(text, strip), strip); }
std::string_view trim_start(std::string_view text, CharTest strip) { return without_leading(text, strip); }
std::string_view trim_end(std::string_view text, CharTest strip) { return without_trailing(text, strip); }

std::string_view trim_any(std::string_view text, std::u32string_view characters) {
  const auto strip = [characters](char32_t character) { return characters.contains(character); };
  return without_trailing(without_leading(text, strip), strip);
}

// Decodes first, since a test of bare bytes would take the second byte of "Ä" (C3 84) for the
// control character U+0084.
bool has_control_char(std::string_view text) { return std::ranges::any_of(to_chars(text), is_control); }

bool equals_ignoring_ascii_case(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return to_ascii_lower(x) == to_ascii_lower(y); });
}

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  // Once no separator is left, the remainder is the last piece, so there is at least one: "a,,b"
  // gives "a", "" and "b".
  while (const auto halves = split_once(text, separator)) {
    pieces.push_back(halves->first);
    text = halves->second;
  }
  pieces.push_back(text);
  return pieces;
}

std::optional<std::pair<std::string_view, std::string_view>> split_once(std::string_view text,
                                                                        std::string_view separator) {
  const std::size_t at = text.find(separator);
  // `find` reports an empty separator at 0; cutting there would remove nothing and keep `split`
  // looping for ever.
  if (at == std::string_view::npos || separator.empty()) return std::nullopt;
  return std::pair(text.substr(0, at), text.substr(at + separator.size()));
}

std::vector<std::string_view> split_words(std::string_view text, CharTest is_separator) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  for (std::size_t next = 0; next < text.size();) {
    const std::size_t end = next;
    if (!is_separator(take_char(text, next))) continue;
    if (end > start) words.push_back(text.substr(start, end - start));
    start = next;
  }
  if (start < text.size()) words.push_back(text.substr(start));
  return words;
}

std::string_view take_word(std::string_view& rest, CharTest is_separator) {
  std::size_t start = 0;
  for (std::size_t next = 0; next < rest.size();) {
    const std::size_t end = next;
    if (!is_separator(take_char(rest, next))) continue;
    if (end > start) {
      const std::string_view word = rest.substr(start, end - start);
      // Drops the separator behind the word too. `word` is cut before this, as the offsets count
      // from the old beginning.
      rest.remove_prefix(next);
      return word;
    }
    start = next;
  }
  const std::string_view word = rest.substr(std::min(start, rest.size()));
  // Emptied so that the next call returns an empty word, which ends the loop of `count_words`.
  rest = {};
  return word;
}

std::size_t count_words(std::string_view text, CharTest is_separator) {
  std::size_t count = 0;
  while (!take_word(text, is_separator).empty()) ++count;
  return count;
}

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines = split(text, "\n");
  // `split` gives at least one piece, so `size() - 1` cannot wrap and `back()` exists. The last
  // piece had no "\n" behind it and keeps its "\r".
  for (std::string_view& line : std::span(lines).first(lines.size() - 1))
    if (line.ends_with('\r')) line.remove_suffix(1);
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

// An empty result can also be an empty line; only an empty `rest` tells that the text is used up.
std::string_view take_line(std::string_view& rest) {
  const std::size_t end = rest.find('\n');
  if (end == std::string_view::npos) return std::exchange(rest, {});
  const std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end + 1);
  return line.ends_with('\r') ? line.substr(0, end - 1) : line;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // Each round drops what it has copied, so matches never overlap: "aa" to "b" turns "aaa" into
  // "ba".
  for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    replaced.append(text, 0, at).append(to);
    text.remove_prefix(at + from.size());
  }
  replaced += text;
  return replaced;
}

std::string repeat(std::string_view text, std::size_t times) {
  std::string repeated;
  for (; times > 0; --times) repeated += text;
  return repeated;
}

bool contains_word(std::string_view text, std::string_view word) {
  // After a hit with a letter or digit beside it the search resumes one byte on: in "cart art",
  // "art" fails at 1 and passes at 5.
  for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    // Copies, because `previous_char` and `next_char` move the offset they are given, while the
    // next search needs `at`.
    std::size_t before = at;
    std::size_t behind = at + word.size();
    if (before > 0 && is_alphanumeric(previous_char(text, before))) continue;
    if (behind == text.size() || !is_alphanumeric(next_char(text, behind))) return true;
  }
  return false;
}

bool contains_word_start(std::string_view text, std::string_view word) {
  for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    std::size_t before = at;
    if (before == 0 || !is_alphanumeric(previous_char(text, before))) return true;
  }
  return false;
}

std::string debug_quote(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  for (std::size_t offset = 0; offset < text.size();) {
    // Malformed bytes arrive as the replacement character, so the quoted text is valid UTF-8 even
    // where the input is not.
    const char32_t character = next_char(text, offset);
    switch (character) {
      case '"': quoted += "\\\""; break;
      case '\\': quoted += "\\\\"; break;
      case '\n': quoted += "\\n"; break;
      case '\r': quoted += "\\r"; break;
      case '\t': quoted += "\\t"; break;
      case '\0': quoted += "\\0"; break;
      default:
        if (is_control(character))
          quoted += fmt::format("\\u{{{:x}}}", static_cast<unsigned>(character));
        else
          append_utf8(quoted, character);
    }
  }
  quoted += '"';
  return quoted;
}

std::string debug_list(std::span<const std::string> items) {
  Texts quoted;
  for (const std::string& item : items) quoted.push_back(debug_quote(item));
  return '[' + join(quoted, ", ") + ']';
}

}  // namespace oxel
