#pragma once

/// UTF-8 by characters (Unicode scalar values). Every function accepts any bytes: a byte that belongs to no
/// well-formed sequence counts as one U+FFFD.

#include <cstddef>
#include <string>
#include <string_view>

namespace oxel {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// The character at byte `offset`, which must lie inside `text`; moves `offset` behind it.
char32_t next_char(std::string_view text, std::size_t& offset);
/// The character that ends at byte `offset`, which must be above 0; moves `offset` to its start.
char32_t previous_char(std::string_view text, std::size_t& offset);

void append_utf8(std::string& text, char32_t character);
std::string to_utf8(char32_t character);
std::string to_utf8(std::u32string_view characters);
std::u32string to_chars(std::string_view text);

bool is_valid_utf8(std::string_view text);
std::string to_valid_utf8(std::string_view bytes);

std::size_t char_count(std::string_view text);
/// At most the first `count` characters.
std::string_view first_chars(std::string_view text, std::size_t count);

/// Full case mapping: "straße" becomes "STRASSE".
std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);

/// "ae", "oe", "ue" and "ss" for the lower-case umlauts and "ß", as people type them on a keyboard without.
std::string with_plain_letters(std::string_view text);

// The Unicode properties White_Space, Alphabetic, Uppercase and Lowercase, and the categories N and Cc.
bool is_whitespace(char32_t character);
bool is_alphabetic(char32_t character);
bool is_uppercase(char32_t character);
bool is_lowercase(char32_t character);
bool is_numeric(char32_t character);
bool is_control(char32_t character);
inline bool is_alphanumeric(char32_t character) { return is_alphabetic(character) || is_numeric(character); }

// These take bytes as well as characters.
constexpr bool is_ascii_digit(char32_t c) { return c >= '0' && c <= '9'; }
constexpr bool is_ascii_upper(char32_t c) { return c >= 'A' && c <= 'Z'; }
constexpr bool is_ascii_lower(char32_t c) { return c >= 'a' && c <= 'z'; }
constexpr bool is_ascii_alpha(char32_t c) { return is_ascii_upper(c) || is_ascii_lower(c); }
constexpr bool is_ascii_alphanumeric(char32_t c) { return is_ascii_alpha(c) || is_ascii_digit(c); }

constexpr char to_ascii_lower(char c) { return is_ascii_upper(c) ? static_cast<char>(c + ('a' - 'A')) : c; }
constexpr char to_ascii_upper(char c) { return is_ascii_lower(c) ? static_cast<char>(c - ('a' - 'A')) : c; }
std::string to_ascii_lower(std::string_view text);
std::string to_ascii_upper(std::string_view text);

}  // namespace oxel
