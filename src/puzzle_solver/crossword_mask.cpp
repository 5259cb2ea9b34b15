/*
 * Lists the lexicon words that fit a mask of known letters and gaps, ranked by how well they
 * answer a clue. The mask is normalised to a pattern, the lexicon is searched with it, and each
 * hit is scored and sorted. The report's texts then describe the pattern and the best candidate.
 */
#include "puzzle_solver/crossword_mask.h"

#include "puzzle_solver/clue_score.h"
#include "puzzle_solver/letters.h"
#include "puzzle_solver/texts.h"

namespace oxel {
namespace {

void sort_crossword_candidates(std::vector<LexicalCandidate>& candidates) {
  std::ranges::sort(candidates, [](const LexicalCandidate& a, const LexicalCandidate& b) {
    // Swapping a and b for the score alone sorts it downwards while words stay alphabetical: 0.98
    // comes before 0.56, and of two words at 0.98 "AAL" precedes "ZEBRA".
    return std::tie(b.semantic_score, a.normalized_word) < std::tie(a.semantic_score, b.normalized_word);
  });
}

std::vector<LexicalCandidate> ranked_words(const PuzzleLexiconState& lexicon, const PuzzleClue& clue,
                                           std::string_view pattern) {
  std::vector<LexicalCandidate> candidates;
  for (const std::size_t position : lexicon.lookup_lexicon_by_mask(pattern)) {
    const PuzzleLexiconEntry& entry = lexicon.entries()[position];
    candidates.push_back(candidate_from_entry(entry, clue.semantic_clue_score(entry)));
    // An entry without clues shows its domain instead, so that the reader still gets a hint of its
    // meaning.
    if (entry.clues_de.empty()) candidates.back().primary_clue_de = entry.domain_de;
  }
  sort_crossword_candidates(candidates);
  return candidates;
}

std::string describe_fixed_letters(std::string_view pattern) {
  Texts letters;
  // Positions are counted from 1 for the reader: an A, a gap and a B give "Pos 1 = 'A', Pos 3 =
  // 'B'".
  for (std::size_t offset = 0; offset < pattern.size(); ++offset)
    if (pattern[offset] != kCrosswordGap) letters.push_back(fmt::format("Pos {} = '{}'", offset + 1, pattern[offset]));
  return letters.empty() ? "keine festen Buchstaben" : join(letters, ", ");
}

}  // namespace

LexicalPuzzleReport solve_crossword_mask(const PuzzleLexiconState& lexicon, std::string_view clue,
                                         std::string_view mask) {
  const std::string pattern = normalize_crossword_mask(mask);
  std::vector<LexicalCandidate> candidates;
  // A blank mask is a valid request and goes to the lookup as an empty pattern. A mask with
  // content that normalises to nothing yields no candidates, rather than being treated like a
  // blank one.
  if (!pattern.empty() || is_blank(mask)) candidates = ranked_words(lexicon, PuzzleClue(clue), pattern);

  NamedValues values{{"mask", mask},
                     {"pattern", pattern},
                     {"letters", pattern.size()},
                     {"fixed_letters", describe_fixed_letters(pattern)},
                     {"clue", clue},
                     {"count", candidates.size()}};
  const bool found = !candidates.empty();
  // The first candidate's values exist only when something was found, so the texts are chosen by
  // the same flag. Both are settled before the candidates are moved into the report.
  if (found) add_candidate_values(values, candidates.front());
  const auto say = [&](std::string_view key) { return kPuzzleTexts.fill_named(key, values); };
  return {.action_executed = PuzzleAction::SolveMask,
          .mode_label_de = say("mask.mode"),
          .normalized_input_mask_or_sig = pattern,
          .candidates = std::move(candidates),
          .proof_steps_de = {say("mask.normalised"), say("mask.intersected"),
                             say(found ? "mask.ranked" : "mask.nothing_to_rank")},
          .explanation_markdown_de = say(found ? "mask.found" : "mask.not_found"),
          .lexicon_size = lexicon.entries().size()};
}

}  // namespace oxel
