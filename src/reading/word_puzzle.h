#pragma once

/// Letter puzzles as people pose them: the letters of an anagram ("anagramm von lampe", "buchstaben e r t n a"), or a
/// crossword pattern with its clue ("stadt am rhein, 4 buchstaben K _ _ N", "k??n", "K.LN", "endet auf -ange").
/// The words around them are data in assets/reading/word_puzzle_words.json.

#include <optional>
#include <string>
#include <string_view>

#include "reading/reading.h"

namespace oxel {

struct WordPuzzleQuestion {
  enum class Kind { Letters, Pattern };
  Kind kind = Kind::Letters;
  /// The letters to lay words from, in capitals and as typed otherwise ("LAMPE", "BAUMER").
  std::string letters;
  /// Capitals and '_' for each gap, already as long as an "endet auf"/"beginnt mit" with a length makes it.
  std::string pattern;
  /// The words of the message that are neither cue nor pattern: "hauptstadt von italien".
  std::string clue;
  /// Of every answer, when the message fixes it ("4 buchstaben", "mit allen 4").
  std::optional<std::size_t> length;
  std::size_t min_length = 0;
  /// How many words the message asks for ("nenn mir 3 wörter"), if it says.
  std::optional<std::size_t> words_wanted;
  /// An anagram "von lampe" asks for another word than the one given.
  bool other_word = false;
  /// The length that the message names disagrees with the pattern it gives.
  bool length_mismatch = false;
  Reading reading;
};

/// The letters or the pattern that `message` gives, or nothing when it gives none, as "hilf mir beim kreuzworträtsel"
/// or "ich mag anagramme".
std::optional<WordPuzzleQuestion> read_word_puzzle(std::string_view message);

}  // namespace oxel
