/*
 * Decodes, encodes, measures and classifies UTF-8 on top of libunistring. Walks go through
 * `next_char` and `previous_char`, which move the caller's offset by at least one byte and report
 * malformed input as `kReplacementCharacter`, so loops over broken text end too. Case mapping has
 * stages of rising cost: bytes for ASCII, then single characters, then the library's full mapping.
 */
#include "support/unicode.h"

#include <unicase.h>
#include <unictype.h>
#include <unistr.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>

#include "support/text.h"

namespace oxel {
namespace {

const std::uint8_t* bytes_of(std::string_view text) { return reinterpret_cast<const std::uint8_t*>(text.data()); }

bool is_ascii(std::string_view text) {
  // The parameter is unsigned because a signed `char` would be below 0x80 for every byte.
  return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

std::string map_bytes(std::string_view text, char (*map)(char)) {
  std::string mapped(text);
  // `map` has to leave bytes from 0x80 on alone, or it would tear longer characters apart.
  for (char& byte : mapped) byte = map(byte);
  return mapped;
}

/// Maps character by character, which is many times quicker than the library's context-aware mapping. Gives up on
/// the few characters whose mapping is longer than one character or depends on their neighbours.
bool map_case_simply(std::string_view text, ucs4_t (*map)(ucs4_t), bool (*is_special)(char32_t), std::string& mapped) {
  mapped.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size();) {
    const char32_t character = next_char(text, offset);
    // `mapped` may be partly filled at this point and must be thrown away, as `to_lower` does.
    if (is_special(character)) return false;
    append_utf8(mapped, map(character));
  }
  return true;
}

std::string map_case_fully(std::string_view text, decltype(u8_tolower)* map) {
  // Malformed input would make the library return null, which below stands for lack of memory.
  const std::string valid = to_valid_utf8(text);
  std::size_t size = 0;
  // With no buffer given, the library allocates the result with `malloc`, hence `free` as the
  // deleter.
  const std::unique_ptr<std::uint8_t, decltype(&std::free)> mapped(
      map(bytes_of(valid), valid.size(), nullptr, nullptr, nullptr, &size), &std::free);
  if (!mapped) throw std::bad_alloc();
  return {reinterpret_cast<const char*>(mapped.get()), size};
}

}  // namespace

char32_t next_char(std::string_view text, std::size_t& offset) {
  if (bytes_of(text)[offset] < 0x80) return bytes_of(text)[offset++];
  ucs4_t character = 0;
  const int length = u8_mbtoucr(&character, bytes_of(text) + offset, text.size() - offset);
  // A malformed or cut-off sequence gives a negative length; one byte is skipped, so "\xFFa" reads
  // as the replacement character and then "a".
  offset += std::max(length, 1);
  return length > 0 ? character : kReplacementCharacter;
}

// `offset` must be above 0: `u8_prev` also returns null at the start of the text, and `offset - 1`
// would wrap round.
char32_t previous_char(std::string_view text, std::size_t& offset) {
  ucs4_t character = 0;
  const std::uint8_t* start = u8_prev(&character, bytes_of(text) + offset, bytes_of(text));
  offset = start ? start - bytes_of(text) : offset - 1;
  return start ? character : kReplacementCharacter;
}

void append_utf8(std::string& text, char32_t character) {
  if (character < 0x80) return text.push_back(static_cast<char>(character));
  std::uint8_t bytes[4];
  const int length = u8_uctomb(bytes, character, sizeof bytes);
  // Surrogates and values above U+10FFFF have no UTF-8 form. The replacement character has one, so
  // the recursion stops after a single step.
  if (length < 0) return append_utf8(text, kReplacementCharacter);
  text.append(reinterpret_cast<const char*>(bytes), length);
}

std::string to_utf8(char32_t character) { return to_utf8(std::u32string_view(&character, 1)); }

std::string to_utf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) append_utf8(text, character);
  return text;
}

std::u32string to_chars(std::string_view text) {
  std::u32string characters;
  for (std::size_t offset = 0; offset < text.size();) characters += next_char(text, offset);
  return characters;
}

// `u8_check` returns null for valid text, otherwise the place of the first bad unit.
bool is_valid_utf8(std::string_view text) { return text.empty() || !u8_check(bytes_of(text), text.size()); }

std::string to_valid_utf8(std::string_view bytes) {
  return is_valid_utf8(bytes) ? std::string(bytes) : to_utf8(to_chars(bytes));
}

std::size_t char_count(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t offset = 0; offset < text.size(); ++count) next_char(text, offset);
  return count;
}

std::string_view first_chars(std::string_view text, std::size_t count) {
  std::size_t offset = 0;
  // Cuts between characters, never inside one: two characters of "äbc" are three bytes.
  for (; count > 0 && offset < text.size(); --count) next_char(text, offset);
  return text.substr(0, offset);
}

std::string to_upper(std::string_view text) {
  // Not tried character by character, since "ß" alone becomes "SS".
  return is_ascii(text) ? to_ascii_upper(text) : map_case_fully(text, u8_toupper);
}

std::string with_plain_letters(std::string_view text) {
  std::string plain(text);
  for (const auto& [umlaut, letters] : {std::pair("ä", "ae"), {"ö", "oe"}, {"ü", "ue"}, {"ß", "ss"}})
    if (plain.contains(umlaut)) plain = replace_all(plain, umlaut, letters);
  return plain;
}

std::string to_lower(std::string_view text) {
  if (is_ascii(text)) return to_ascii_lower(text);
  // "İ" lowers to two characters, and "Σ" to "ς" at the end of a word but "σ" elsewhere.
  const auto is_special = [](char32_t character) { return character == U'İ' || character == U'Σ'; };
  if (std::string lower; map_case_simply(text, uc_tolower, is_special, lower)) return lower;
  return map_case_fully(text, u8_tolower);
}

bool is_whitespace(char32_t c) {
  return c < 0x80 ? c == ' ' || (c >= '\t' && c <= '\r') : uc_is_property_white_space(c);
}
bool is_alphabetic(char32_t c) { return c < 0x80 ? is_ascii_alpha(c) : uc_is_property_alphabetic(c); }
bool is_uppercase(char32_t c) { return c < 0x80 ? is_ascii_upper(c) : uc_is_property_uppercase(c); }
bool is_lowercase(char32_t c) { return c < 0x80 ? is_ascii_lower(c) : uc_is_property_lowercase(c); }
bool is_numeric(char32_t c) {
  // The mask takes in all number categories, so "½" counts as well as decimal digits.
  return c < 0x80 ? is_ascii_digit(c) : uc_is_general_category_withtable(c, UC_CATEGORY_MASK_N);
}
bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The parameter type of `map_bytes` picks the overload that maps one `char`.
std::string to_ascii_lower(std::string_view text) { return map_bytes(text, to_ascii_lower); }
std::string to_ascii_upper(std::string_view text) { return map_bytes(text, to_ascii_upper); }

}  // namespace oxel
