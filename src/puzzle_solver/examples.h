#pragma once

/// The built-in puzzles, which are both the presets and the defaults of the routes.

#include "puzzle_solver/grid_layout.h"
#include "puzzle_solver/lexicon.h"

namespace oxel {

/// A mask or scrambled letters, with a clue.
struct WordQuestion {
  std::string letters;
  std::string clue;
};
BOOST_DESCRIBE_STRUCT(WordQuestion, (), (letters, clue))

/// What may be said about a single word that is ingested.
struct WordDescription {
  Texts syllables;
  Texts clues_de;
  Texts synonyms_de;
  std::string domain_de;
};
BOOST_DESCRIBE_STRUCT(WordDescription, (), (syllables, clues_de, synonyms_de, domain_de))

struct PuzzleExamples {
  WordQuestion goddess;
  WordQuestion goddess_in_brief;
  WordQuestion umlaut;
  WordQuestion anagram;
  Texts syllable_pool;
  Texts syllable_clues;
  std::vector<CrosswordGridSlot> grid;
  /// Ingested when a request gives no words.
  PuzzleLexiconEntry ingest_entry;
  /// Fills the gaps when that same word is sent alone.
  WordDescription ingest_form;
  /// Asked after every ingest.
  WordQuestion ingest_check;
};
BOOST_DESCRIBE_STRUCT(PuzzleExamples, (),
                      (goddess, goddess_in_brief, umlaut, anagram, syllable_pool, syllable_clues, grid, ingest_entry,
                       ingest_form, ingest_check))

const PuzzleExamples& puzzle_examples();

}  // namespace oxel
