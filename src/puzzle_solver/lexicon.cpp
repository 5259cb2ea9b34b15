/*
 * Stores puzzle words once each and indexes them by length, offset and letter, so that a mask is
 * matched against few words. Insertion normalises an entry, then either appends and indexes it or
 * merges its texts into the known one. The index, the map of words and the merge records all refer
 * to entries by position, so entries must not be removed or reordered.
 */
#include "puzzle_solver/lexicon.h"

#include <numeric>

#include "puzzle_solver/letters.h"
#include "support/assets.h"

namespace oxel {
namespace {

void append_unknown(Texts& texts, std::unordered_set<std::string>& known, const Texts& offered) {
  // The first merge records the texts that the entry already has; later ones find the set filled
  // and skip this.
  if (known.empty()) known.insert(texts.begin(), texts.end());
  for (const std::string& text : offered)
    if (known.insert(text).second) texts.push_back(text);
}

}  // namespace

void PuzzleLexiconState::insert_lexicon_entry(PuzzleLexiconEntry entry) {
  entry.normalized_word = normalize_puzzle_word(entry.raw_word);
  entry.length = entry.normalized_word.size();
  if (entry.length == 0) return;
  entry.syllables =
      entry.syllables.empty() ? Texts{entry.normalized_word} : normalize_syllables(std::move(entry.syllables));

  // The current size is the position that `append` will give the entry. If the word is known, the
  // map stays unchanged and yields the earlier position.
  const auto [known, is_new] = position_of_word_.try_emplace(entry.normalized_word, entries_.size());
  if (is_new)
    append(std::move(entry));
  else
    merge_into(known->second, entry);
}

void PuzzleLexiconState::append(PuzzleLexiconEntry entry) {
  WordsOfOneLength& words = by_length_[entry.length];
  // The position is taken before the entry is stored at the end. Since positions only rise, the
  // lists stay ascending without sorting.
  words.all.push_back(entries_.size());
  words.by_letter.resize(entry.length);
  // Relies on normalised letters: anything outside A to Z would miss the 26 lists.
  for (std::size_t offset = 0; offset < entry.length; ++offset)
    words.by_letter[offset][entry.normalized_word[offset] - 'A'].push_back(entries_.size());
  entries_.push_back(std::move(entry));
}

void PuzzleLexiconState::merge_into(std::size_t position, const PuzzleLexiconEntry& entry) {
  KnownTexts& known = known_texts_[position];
  append_unknown(entries_[position].clues_de, known.clues, entry.clues_de);
  append_unknown(entries_[position].synonyms_de, known.synonyms, entry.synonyms_de);
}

LexiconPositions PuzzleLexiconState::lookup_lexicon_by_mask(std::string_view pattern) const {
  LexiconPositions found;
  if (pattern.empty()) {
    found.resize(entries_.size());
    std::iota(found.begin(), found.end(), 0);
    return found;
  }
  const auto words = by_length_.find(pattern.size());
  if (words == by_length_.end()) return found;

  // Starts from all words of the length and takes the shortest list among the known letters. For
  // "_T_E_E" these are T at offset 1 and E at 3 and 5. Words on that list still have to pass the
  // whole pattern, and they keep their ascending order.
  const LexiconPositions* shortest = &words->second.all;
  for (std::size_t offset = 0; offset < pattern.size(); ++offset) {
    if (!is_ascii_upper(pattern[offset])) continue;
    const LexiconPositions& with_letter = words->second.by_letter[offset][pattern[offset] - 'A'];
    if (with_letter.size() < shortest->size()) shortest = &with_letter;
  }
  for (const std::size_t position : *shortest)
    if (fits_crossword_pattern(entries_[position].normalized_word, pattern)) found.push_back(position);
  return found;
}

PuzzleLexiconState build_puzzle_lexicon() {
  PuzzleLexiconState lexicon;
  // Goes through insertion so that the built-in words are normalised, indexed and merged like
  // those added later.
  for (PuzzleLexiconEntry& entry : read_asset<std::vector<PuzzleLexiconEntry>>("puzzle_solver/lexicon.json"))
    lexicon.insert_lexicon_entry(std::move(entry));
  return lexicon;
}

Texts normalize_syllables(Texts syllables) {
  for (std::string& syllable : syllables) syllable = normalize_puzzle_word(syllable);
  std::erase(syllables, "");
  return syllables;
}

}  // namespace oxel
