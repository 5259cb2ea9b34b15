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
  /// "mit sch anfängt und auf ank endet", of no length: the pattern is any number of gaps between these letters,
  /// `pattern` shows it as "SCH…ANK".
  bool open_length = false;
  std::string first_letters, last_letters;
  /// The words of the message that are neither cue nor pattern: "hauptstadt von italien".
  std::string clue;
  /// Of every answer, when the message fixes it ("4 buchstaben", "mit allen 4").
  std::optional<std::size_t> length;
  std::size_t min_length = 0;
  /// How many words the message asks for ("nenn mir 3 wörter"), if it says.
  std::optional<std::size_t> words_wanted;
  /// Words laid from only some of the letters are asked for too ("welche wörter kann ich daraus legen", "mindestens
  /// 4 lang", "scrabble: meine steine …"); an anagram or "ein wort aus …" asks for words of all of them.
  bool shorter_words = false;
  /// An anagram "von lampe" asks for another word than the one given.
  bool other_word = false;
  /// "lmbue – soll ne pflanze sein": the letters are a word at the head of the message that a hint follows, a puzzle
  /// only where they are no word themselves and lay one.
  bool head_word = false;
  /// The length that the message names disagrees with the pattern it gives.
  bool length_mismatch = false;
  /// Letters that the message places where the pattern has no room for them or another letter already: "l an
  /// siebter stelle" of a word of 5, "s am anfang" of "K _ _ N".
  std::vector<TextSpan> unread;
  Reading reading;
};

/// The letters or the pattern that `message` gives, or nothing when it gives none, as "hilf mir beim kreuzworträtsel"
/// or "ich mag anagramme".
std::optional<WordPuzzleQuestion> read_word_puzzle(std::string_view message);

/// Whether a word of a message (as typed) names a letter puzzle or its parts: "Anagramm", "Buchstabensalat", "Muster".
bool is_puzzle_word(std::string_view word);

}  // namespace oxel
