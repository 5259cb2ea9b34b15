#pragma once

#include "puzzle_solver/lexicon.h"
#include "puzzle_solver/puzzle_report.h"

namespace oxel {

/// The built-in words, the everyday words of assets/puzzle_solver/everyday_words.txt and the frequent words of
/// frequent_words.txt beside it (most frequent first), for the letters and patterns that people bring to the chat.
/// Built on first use; it never changes, so it is shared without a lock. The lexicon of the puzzle routes stays as it
/// is.
const PuzzleLexiconState& everyday_puzzle_lexicon();

/// The words with an umlaut that fit a mask such as "K__N" when each umlaut counts as one letter, as a person counts
/// "Köln"; the mask solver spells umlauts out ("KOELN"). Ranked by the clue, best first.
std::vector<LexicalCandidate> umlaut_words_fitting(const PuzzleLexiconState& lexicon, std::string_view clue,
                                                   std::string_view mask);

}  // namespace oxel
