/*
 * Solves a syllable puzzle greedily and reports each step. The solver first narrows the lexicon to
 * the words the pool can spell, then for each clue scores those that remain, takes the best one's
 * syllables out of the pool and drops the words that can no longer be spelled. Assignments and
 * trace lines gather in one solution, which is moved out at the end and turned into the report.
 * The solver points into the lexicon, so the lexicon must stay unchanged while it runs.
 */
#include "puzzle_solver/syllables.h"

#include "puzzle_solver/clue_score.h"
#include "puzzle_solver/examples.h"
#include "puzzle_solver/texts.h"

namespace oxel {
namespace {

// Holds the syllables twice: as a list in the order given, for display, and as counts, for quick
// checks. Both must change together.
class SyllablePool {
 public:
  explicit SyllablePool(Texts syllables) : syllables_(std::move(syllables)) {
    // Counts from the member, because the parameter has already been moved from.
    for (const std::string& syllable : syllables_) ++counts_[syllable];
  }

  const Texts& syllables() const { return syllables_; }

  bool can_spell(const PuzzleLexiconEntry& entry) const {
    // A word without syllables would pass the check below, as there is nothing in it to fail, and
    // could then be taken without using up the pool.
    if (entry.syllables.empty() || entry.syllables.size() > syllables_.size()) return false;
    std::map<std::string_view, std::size_t> needed;
    return std::ranges::all_of(entry.syllables, [&](const std::string& syllable) {
      const auto held = counts_.find(syllable);
      // Repeated syllables need as many copies: with one "MA" in the pool, a word "MA-MA" passes
      // at 1 <= 1 and fails at 2 <= 1.
      return held != counts_.end() && ++needed[syllable] <= held->second;
    });
  }

  /// Of equal syllables the first goes. The pool must be able to spell the word.
  void take(const PuzzleLexiconEntry& entry) {
    for (const std::string& syllable : entry.syllables) {
      // Erasing needs a syllable that is really there, hence the precondition.
      syllables_.erase(std::ranges::find(syllables_, syllable));
      // A count may stay in the map at 0, where can_spell refuses it, since 1 <= 0 is false.
      --counts_[syllable];
    }
  }

 private:
  Texts syllables_;
  std::unordered_map<std::string, std::size_t> counts_;
};

/// Goes through the clues, and writes down what it does.
class SyllableSolver {
 public:
  SyllableSolver(const PuzzleLexiconState& lexicon, const Texts& pool) : pool_(normalize_syllables(pool)) {
    for (const PuzzleLexiconEntry& entry : lexicon.entries())
      if (pool_.can_spell(entry)) words_.push_back(&entry);
    trace("syllables.pool", {{"count", pool_.syllables().size()}, {"pool", join(pool_.syllables(), " • ")}});
  }

  // Can only be called on an expiring solver, because it moves the solution out and leaves the
  // pool used up.
  Result<SyllablePuzzleSolution> solve(const Texts& clues) && {
    const ScoringTimeLimit limit;
    for (std::size_t n = 0; n < clues.size(); ++n) {
      // Running out of time returns the error alone; the words found so far are dropped.
      OXEL_TRY(limit.check());
      answer(n + 1, clues[n]);
    }
    // An unanswered clue adds no assignment, so equal sizes mean that each clue got a word: 2
    // assignments for 3 clues give false.
    solution_.solved_all_clues = solution_.assignments.size() == clues.size();
    solution_.unused_syllables = pool_.syllables();
    return std::move(solution_);
  }

 private:
  void answer(std::size_t index, const std::string& clue) {
    // Also guards the code below, which needs at least one score to pick from.
    if (words_.empty()) return trace("syllables.unanswered", {{"index", index}, {"clue", clue}});
    const PuzzleClue prepared_clue(clue);
    std::vector<double> scores;
    for (const PuzzleLexiconEntry* word : words_) scores.push_back(prepared_clue.score(*word));
    // Of equal scores the first wins, which is the word that comes earlier in the lexicon. There
    // is no lowest score: while a word is left, the clue gets one.
    const auto best = std::ranges::max_element(scores);
    // Position n in the scores belongs to position n in the words. The reference is to the
    // lexicon's entry, so it outlives the erasing below.
    const PuzzleLexiconEntry& entry = *words_[best - scores.begin()];

    pool_.take(entry);
    // The pool only shrinks, so a word dropped here can never fit again. The word just used stays
    // if the pool holds its syllables a second time, and may answer another clue.
    std::erase_if(words_, [this](const PuzzleLexiconEntry* word) { return !pool_.can_spell(*word); });
    solution_.assignments.push_back({index, clue, entry.syllables, entry.normalized_word, entry.g_fact_uri});
    trace("syllables.answered", {{"index", index},
                                 {"clue", clue},
                                 {"syllables", join(entry.syllables, " + ")},
                                 {"word", entry.normalized_word},
                                 {"percent", *best * 100},
                                 {"left", pool_.syllables().size()}});
  }

  void trace(std::string_view key, const NamedValues& values) {
    solution_.trace_steps_de.push_back(kPuzzleTexts.fill_named(key, values));
  }

  SyllablePool pool_;
  /// Those that the pool can still spell, in the lexicon's order.
  std::vector<const PuzzleLexiconEntry*> words_;
  SyllablePuzzleSolution solution_;
};

std::string explain(const SyllablePuzzleSolution& solution, std::size_t clue_count) {
  Texts lines;
  for (const SyllableAssignment& word : solution.assignments)
    lines.push_back(kPuzzleTexts.fill_named("syllables.word", {{"index", word.clue_index},
                                                               {"clue", word.clue_de},
                                                               {"syllables", join(word.used_syllables, "-")},
                                                               {"word", word.solved_word},
                                                               {"uri", word.g_fact_uri}}));
  // There is one line for each assignment, so the number of lines is the number of clues solved.
  return kPuzzleTexts.fill_named("syllables.summary", {{"solved", lines.size()},
                                                       {"clues", clue_count},
                                                       {"left", solution.unused_syllables.size()},
                                                       {"words", join(lines, "\n")}});
}

}  // namespace

Result<LexicalPuzzleReport> solve_syllable_puzzle(const PuzzleLexiconState& lexicon, const Texts& pool,
                                                  const Texts& clues) {
  const Texts& asked = clues.empty() ? puzzle_examples().syllable_clues : clues;
  const Texts& offered = pool.empty() ? puzzle_examples().syllable_pool : pool;
  // The steps below use the lists chosen above, so the summary counts the example's clues when the
  // example was solved.
  OXEL_ASSIGN(const SyllablePuzzleSolution solution, SyllableSolver(lexicon, offered).solve(asked));
  return LexicalPuzzleReport{.action_executed = PuzzleAction::SolveSyllables,
                             .mode_label_de = kPuzzleTexts.text("syllables.mode"),
                             .normalized_input_mask_or_sig = "SYLLABLE_POOL",
                             .syllable_solution = solution,
                             .proof_steps_de = solution.trace_steps_de,
                             .explanation_markdown_de = explain(solution, asked.size()),
                             .lexicon_size = lexicon.entries().size()};
}

}  // namespace oxel
