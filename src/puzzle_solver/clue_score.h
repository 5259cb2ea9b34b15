#pragma once

#include "puzzle_solver/lexicon.h"
#include "puzzle_solver/puzzle_report.h"
#include "support/clock.h"
#include "support/result.h"
#include "support/text_template.h"

namespace oxel {

struct ClueScore {
  double score = 0;
  std::string reason_de;
};

/// The runs of at least three letters and digits, in their order.
Texts tokenize_words(std::string_view text);

/// A clue, made ready to be held against many entries. An entry scores, letter case aside,
///
///     1              when the clue is one of its own clues,
///     0.98           when the clue contains one of its synonyms, or the other way round,
///     0.35 to 0.98   by the share of the clue's key words that one of its clues, or its domain, contains,
///     0.05           otherwise.
///
/// Against a blank clue it scores half its confidence.
class PuzzleClue {
 public:
  explicit PuzzleClue(std::string_view clue) : clue_(to_lower(trim(clue))), key_words_(tokenize_words(clue_)) {}

  double score(const PuzzleLexiconEntry& entry) const;
  /// The score, and what it rests on.
  ClueScore semantic_clue_score(const PuzzleLexiconEntry& entry) const;

 private:
  struct Match;
  Match best_match(const PuzzleLexiconEntry& entry) const;

  std::string clue_;
  Texts key_words_;
};

/// Scoring takes the product of a puzzle's clues and the words that fit them. Hundreds of clues against a whole
/// dictionary would keep everyone else from the lexicon for many seconds, so such a puzzle is turned down.
class ScoringTimeLimit {
 public:
  /// To be asked before each clue.
  Result<void> check() const;

 private:
  Deadline deadline_{std::chrono::seconds(1)};
};

/// Its primary clue is the entry's first, and empty when there is none.
LexicalCandidate candidate_from_entry(const PuzzleLexiconEntry& entry, ClueScore score);

/// What a text may say about a candidate: {word}, {length}, {syllables}, {reason}, {percent}, {meaning} and {uri}.
void add_candidate_values(NamedValues& values, const LexicalCandidate& candidate);

}  // namespace oxel
