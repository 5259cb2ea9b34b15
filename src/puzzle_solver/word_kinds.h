#pragma once

/// Kinds of word that a crossword clue names ("farbe", "tier", "stadt in bayern"), each with its words, from
/// assets/puzzle_solver/word_kinds.txt.

#include <string>
#include <string_view>
#include <vector>

#include "puzzle_solver/puzzle_report.h"

namespace oxel {

struct WordKind {
  /// As the first name of its line is written: "Farbe", "Stadt in Bayern".
  std::string name;
  /// The most common first.
  Texts words;
};

/// The kind that every word of `clue` names together ("farbe", "stadt bayern", "bayerische stadt", "Tiere"), small
/// words such as "in" aside. Nothing where the clue names none, or says more than a kind ("stadt am rhein"), which
/// only a lexicon of clues can answer.
const WordKind* word_kind_named(std::string_view clue);

/// The kind that some words of `clue` name, where the others say more of it ("großes tier", "vogel mit rotem bauch"):
/// of several, the one named by the most words.
const WordKind* word_kind_within(std::string_view clue);

/// The words of `kind` that fit a pattern of capitals and gaps, an umlaut counted as one letter or spelled out, in
/// the order of the list.
std::vector<LexicalCandidate> words_of_kind_fitting(const WordKind& kind, std::string_view pattern);

/// The words of `kind` made of exactly the letters `letters` (capitals or not), an umlaut counted as one letter or
/// spelled out, in the order of the list.
std::vector<LexicalCandidate> words_of_kind_from_letters(const WordKind& kind, std::string_view letters);

/// The words of `kind` of any length that begin with `first` and end with `last` (capitals, umlauts spelled out).
std::vector<LexicalCandidate> words_of_kind_between(const WordKind& kind, std::string_view first,
                                                    std::string_view last);

}  // namespace oxel
