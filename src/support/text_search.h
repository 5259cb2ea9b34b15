#pragma once

/// Searches in long text that comes from outside.

#include <string_view>

namespace oxel {

/// `text.contains(needle)` in linear time, whatever the needle.
bool occurs_in(std::string_view text, std::string_view needle);

/// Whether the byte at `at` has an ASCII digit on both sides, as the point in "33.7" and the comma in "3,5" have.
bool stands_between_digits(std::string_view text, std::size_t at);

/// The offset of the first of the ASCII `marks`, or the size of `text`. The point in "12.500" is no mark.
std::size_t find_sentence_end(std::string_view text, std::string_view marks);

}  // namespace oxel
