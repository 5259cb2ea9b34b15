/*
 * Brings words and masks into one spelling of capitals, so that the solvers can compare them byte
 * by byte. Words and masks share the same conversion and differ just in which characters count as
 * gaps. The fitting test and the letter signature then work on single bytes.
 */
#include "puzzle_solver/letters.h"

#include <algorithm>

#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

constexpr std::uint64_t kLongestNumberedMask = 32;

std::string spell(std::string_view text, std::u32string_view gaps) {
  std::string letters;
  for (std::size_t offset = 0; offset < text.size();) {
    const char32_t character = next_char(text, offset);
    if (is_ascii_alpha(character))
      letters += to_ascii_upper(static_cast<char>(character));
    else if (character == U'Ä' || character == U'ä')
      letters += "AE";
    else if (character == U'Ö' || character == U'ö')
      letters += "OE";
    else if (character == U'Ü' || character == U'ü')
      letters += "UE";
    else if (character == U'ẞ' || character == U'ß')
      letters += "SS";
    else if (gaps.contains(character))
      letters += kCrosswordGap;
  }
  return letters;
}

}  // namespace

std::string normalize_puzzle_word(std::string_view word) { return spell(word, U""); }

std::string normalize_crossword_mask(std::string_view mask) {
  // "6" gives six gaps. "0", "40" and text that is no number go on to the spelling below, which
  // drops digits, so "40" ends as an empty pattern.
  const std::uint64_t length = parse_integer<std::uint64_t>(trim(mask)).value_or(0);
  if (length >= 1 && length <= kLongestNumberedMask) return std::string(length, kCrosswordGap);
  return spell(mask, U"*.?_");
}

std::string spell_umlauts_as_one_letter(std::string_view word) {
  // Capitals first, so that three replacements suffice; and both before normalising, which would
  // turn Ö into OE.
  std::string folded = to_upper(word);
  for (const auto& [umlaut, letter] : {std::pair{"Ä", "A"}, {"Ö", "O"}, {"Ü", "U"}})
    folded = replace_all(folded, umlaut, letter);
  return normalize_puzzle_word(folded);
}

bool fits_crossword_pattern(std::string_view word, std::string_view pattern) {
  // Sequences of different length are unequal, so a word has to fill the pattern exactly.
  return std::ranges::equal(word, pattern,
                            [](char letter, char wanted) { return wanted == kCrosswordGap || wanted == letter; });
}

// Two words are anagrams when their signatures match. Umlauts are dropped here, not spelled out:
// "Kröte" gives "EKRT", but its normalised form "EEKORT".
std::string word_letter_signature(std::string_view word) {
  std::string letters = to_ascii_upper(word);
  std::erase_if(letters, [](char character) { return !is_ascii_upper(character); });
  std::ranges::sort(letters);
  return letters;
}

}  // namespace oxel
