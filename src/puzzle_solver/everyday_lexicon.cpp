#include "puzzle_solver/everyday_lexicon.h"

#include "puzzle_solver/clue_score.h"
#include "puzzle_solver/letters.h"
#include "support/assets.h"

namespace oxel {
namespace {

/// "Rom = Hauptstadt von Italien ; ewige Stadt" or a word alone.
PuzzleLexiconEntry entry_of_line(std::string_view line) {
  const auto parts = split_once(line, " = ");
  const std::string_view word = trim(parts ? parts->first : line);
  PuzzleLexiconEntry entry{.entry_id = "everyday_" + to_ascii_lower(normalize_puzzle_word(word)),
                           .raw_word = std::string(word),
                           .domain_de = "Alltagswortschatz",
                           .confidence = 0.9};
  if (parts)
    for (const std::string_view clue : split(parts->second, ";"))
      if (!is_blank(clue)) entry.clues_de.emplace_back(trim(clue));
  return entry;
}

PuzzleLexiconState read_everyday_lexicon() {
  PuzzleLexiconState lexicon = build_puzzle_lexicon();
  std::string_view rest = asset("puzzle_solver/everyday_words.txt");
  while (!rest.empty() && !is_blank(take_line(rest))) {
  }
  while (!rest.empty()) {
    const std::string_view line = take_line(rest);
    if (!is_blank(line)) lexicon.insert_lexicon_entry(entry_of_line(line));
  }
  return lexicon;
}

/// "KÖLN" as "KOLN".
std::string with_umlauts_as_one_letter(std::string_view word) {
  std::string folded = to_upper(word);
  for (const auto& [umlaut, letter] : {std::pair{"Ä", "A"}, {"Ö", "O"}, {"Ü", "U"}})
    folded = replace_all(folded, umlaut, letter);
  return normalize_puzzle_word(folded);
}

bool fits(std::string_view word, std::string_view pattern) {
  if (word.size() != pattern.size()) return false;
  for (std::size_t at = 0; at < word.size(); ++at)
    if (pattern[at] != kCrosswordGap && pattern[at] != word[at]) return false;
  return true;
}

}  // namespace

std::vector<LexicalCandidate> umlaut_words_fitting(const PuzzleLexiconState& lexicon, std::string_view clue,
                                                   std::string_view mask) {
  const std::string pattern = normalize_crossword_mask(mask);
  const PuzzleClue prepared_clue(clue);
  std::vector<LexicalCandidate> candidates;
  for (const PuzzleLexiconEntry& entry : lexicon.entries()) {
    const std::string folded = with_umlauts_as_one_letter(entry.raw_word);
    if (folded.size() != entry.normalized_word.size() && fits(folded, pattern))
      candidates.push_back(candidate_from_entry(entry, prepared_clue.semantic_clue_score(entry)));
  }
  std::ranges::stable_sort(candidates, std::greater(), &LexicalCandidate::semantic_score);
  return candidates;
}

const PuzzleLexiconState& everyday_puzzle_lexicon() {
  static const PuzzleLexiconState lexicon = read_everyday_lexicon();
  return lexicon;
}

}  // namespace oxel
