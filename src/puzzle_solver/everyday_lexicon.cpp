/*
 * Builds one shared word list from the built-in lexicon and two text assets, and searches a
 * lexicon for umlaut words by mask. Each listed line becomes an entry that goes through the
 * lexicon's own insertion. A word that occurs in several sources keeps the id, domain and
 * confidence of the first, so the order of loading decides which source wins. The mask search
 * works on whatever lexicon it is given and changes nothing in it.
 */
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
  // The line for "Rom" yields two clues, "Hauptstadt von Italien" and "ewige Stadt"; a blank
  // piece, as after a trailing semicolon, adds none.
  if (parts)
    for (const std::string_view clue : split(parts->second, ";"))
      if (!is_blank(clue)) entry.clues_de.emplace_back(trim(clue));
  return entry;
}

/// The lines of an asset behind its comment, which ends at the first blank line.
std::vector<std::string_view> listed_lines(std::string_view rest) {
  // Also consumes the blank line itself. An asset without a blank line would be eaten whole and
  // yield no words.
  while (!rest.empty() && !is_blank(take_line(rest))) {
  }
  std::vector<std::string_view> lines;
  while (!rest.empty())
    if (const std::string_view line = take_line(rest); !is_blank(line)) lines.push_back(line);
  return lines;
}

/// A spoken word, written as the dictionary writes it ("Tisch", "essen"). The more often it is spoken,
/// the higher it stands where no clue tells words apart.
PuzzleLexiconEntry entry_of_frequent_word(std::string_view word, std::size_t rank, std::size_t words) {
  // The confidence falls linearly from 0.85 and stays above 0.5: rank 500 of 1000 gives 0.85 -
  // 0.175 = 0.675. That keeps these words below the 0.9 of the everyday words.
  return {.entry_id = "frequent_" + to_ascii_lower(normalize_puzzle_word(word)),
          .raw_word = std::string(trim(word)),
          .domain_de = "Häufige Wörter",
          .confidence = 0.85 - 0.35 * static_cast<double>(rank) / static_cast<double>(std::max<std::size_t>(words, 1))};
}

PuzzleLexiconState read_everyday_lexicon() {
  PuzzleLexiconState lexicon = build_puzzle_lexicon();
  for (const std::string_view line : listed_lines(asset("puzzle_solver/everyday_words.txt")))
    lexicon.insert_lexicon_entry(entry_of_line(line));
  const std::vector<std::string_view> frequent = listed_lines(asset("puzzle_solver/frequent_words.txt"));
  for (std::size_t rank = 0; rank < frequent.size(); ++rank)
    lexicon.insert_lexicon_entry(entry_of_frequent_word(frequent[rank], rank, frequent.size()));
  return lexicon;
}

}  // namespace

std::vector<LexicalCandidate> umlaut_words_fitting(const PuzzleLexiconState& lexicon, std::string_view clue,
                                                   std::string_view mask) {
  const std::string pattern = normalize_crossword_mask(mask);
  const PuzzleClue prepared_clue(clue);
  std::vector<LexicalCandidate> candidates;
  for (const PuzzleLexiconEntry& entry : lexicon.entries()) {
    // The two spellings differ in length just when the word has an umlaut: "Köln" is KOLN with
    // four letters here and KOELN with five in the index. The index by mask therefore can't serve
    // this search, and all entries are scanned. A blank mask gives an empty pattern, which no
    // entry fits.
    const std::string folded = spell_umlauts_as_one_letter(entry.raw_word);
    if (folded.size() != entry.normalized_word.size() && fits_crossword_pattern(folded, pattern))
      candidates.push_back(candidate_from_entry(entry, prepared_clue.semantic_clue_score(entry)));
  }
  // Being stable, the sort leaves words with equal scores in their order of insertion.
  std::ranges::stable_sort(candidates, std::greater(), &LexicalCandidate::semantic_score);
  return candidates;
}

const PuzzleLexiconState& everyday_puzzle_lexicon() {
  static const PuzzleLexiconState lexicon = read_everyday_lexicon();
  return lexicon;
}

}  // namespace oxel
