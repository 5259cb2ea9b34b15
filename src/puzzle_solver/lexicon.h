#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "support/describe.h"
#include "support/text.h"

namespace oxel {

struct PuzzleLexiconEntry {
  /// Need not be unique.
  std::string entry_id;
  std::string raw_word;
  /// This and the length are worked out from `raw_word` on insertion.
  std::string normalized_word;
  std::uint64_t length = 0;
  Texts syllables;
  Texts clues_de;
  Texts synonyms_de;
  std::string domain_de;
  std::string g_fact_uri;
  double confidence = 0;
};
BOOST_DESCRIBE_STRUCT(PuzzleLexiconEntry, (),
                      (entry_id, raw_word, normalized_word, length, syllables, clues_de, synonyms_de, domain_de,
                       g_fact_uri, confidence))

/// Places in the list of entries.
using LexiconPositions = std::vector<std::size_t>;

/// The words that all puzzle solvers draw on, each once. It only grows, so an entry keeps its position; it is not
/// saved.
class PuzzleLexiconState {
 public:
  /// In the order of their insertion.
  std::span<const PuzzleLexiconEntry> entries() const { return entries_; }

  /// Normalises the word and its syllables; a word given without syllables is its own one syllable. A word that is
  /// already there only gains the clues and synonyms that it lacks, and a word without a letter is dropped.
  void insert_lexicon_entry(PuzzleLexiconEntry entry);

  /// The entries that fit a pattern of capitals and gaps, ascending. Every entry fits the empty pattern.
  LexiconPositions lookup_lexicon_by_mask(std::string_view pattern) const;

 private:
  struct WordsOfOneLength {
    LexiconPositions all;
    /// For each offset in the word, and each letter from A to Z.
    std::vector<std::array<LexiconPositions, 26>> by_letter;
  };
  /// Keeps merging linear however many clues a word collects.
  struct KnownTexts {
    std::unordered_set<std::string> clues;
    std::unordered_set<std::string> synonyms;
  };

  void append(PuzzleLexiconEntry entry);
  void merge_into(std::size_t position, const PuzzleLexiconEntry& entry);

  std::vector<PuzzleLexiconEntry> entries_;
  std::unordered_map<std::string, std::size_t> position_of_word_;
  std::map<std::size_t, WordsOfOneLength> by_length_;
  /// Only of the entries that something was merged into.
  std::map<std::size_t, KnownTexts> known_texts_;
};

/// With the built-in words.
PuzzleLexiconState build_puzzle_lexicon();

/// Each normalised as a word is, without those that this leaves empty.
Texts normalize_syllables(Texts syllables);

}  // namespace oxel
