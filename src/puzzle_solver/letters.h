#pragma once

/// Words as a puzzle spells them: with the capitals A to Z alone.

#include <string>
#include <string_view>

namespace oxel {

/// In a pattern, stands for any one letter.
inline constexpr char kCrosswordGap = '_';

/// Spells out umlauts and ß, and drops every other character that is no ASCII letter: "Kröte" gives "KROETE" and "Café"
/// gives "CAF".
std::string normalize_puzzle_word(std::string_view word);

/// The pattern of a mask as a person types it: letters as above, and a gap for each of "*.?_". A number from 1 to 32
/// stands for so many gaps.
std::string normalize_crossword_mask(std::string_view mask);

/// Spelled as `normalize_puzzle_word` spells, but with each umlaut as its plain letter, as a person counts "Köln" in
/// a crossword: "KOLN".
std::string spell_umlauts_as_one_letter(std::string_view word);

/// Whether a word spelled as above fits a pattern of capitals and gaps letter by letter.
bool fits_crossword_pattern(std::string_view word, std::string_view pattern);

/// The ASCII letters as sorted capitals: "ENNOS" for "Sonne".
std::string word_letter_signature(std::string_view word);

}  // namespace oxel
