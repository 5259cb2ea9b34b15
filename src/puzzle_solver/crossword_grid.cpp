/*
 * Fills a crossword by narrowing a list of possible words for each slot and then searching for a
 * combination that fits. The layout comes first and supplies the cells and crossings. Each slot's
 * mask gives its first domain, the crossings thin the domains out, and what remains is ranked by
 * clue before the search runs. Slots, domains, solved words and layout cells share one index, so
 * their order must stay the same throughout. The result is drawn as a board and explained in text.
 */
#include "puzzle_solver/crossword_grid.h"

#include "puzzle_solver/clue_score.h"
#include "puzzle_solver/examples.h"
#include "puzzle_solver/grid_search.h"
#include "puzzle_solver/letters.h"
#include "puzzle_solver/texts.h"

namespace oxel {
namespace {

using namespace crossword;
using Slots = std::span<const CrosswordGridSlot>;

// The domain holds pointers into the lexicon's entries, so the lexicon must stay unchanged until
// the grid is solved. The log gets one line per slot, even when no word fits.
Domain initial_domain(const PuzzleLexiconState& lexicon, const CrosswordGridSlot& slot, Texts& log) {
  std::string pattern = normalize_crossword_mask(slot.initial_mask);
  // A mask that does not match the slot's length is dropped as a whole: a slot of five cells with
  // a mask of four starts from five gaps, without any fixed letters.
  if (pattern.size() != slot.length) pattern.assign(slot.length, kCrosswordGap);
  Domain domain;
  for (const std::size_t position : lexicon.lookup_lexicon_by_mask(pattern))
    domain.push_back(&lexicon.entries()[position]);
  log.push_back(kPuzzleTexts.fill_named("grid.domain", {{"slot", slot.slot_id},
                                                        {"direction", slot.direction},
                                                        {"clue", slot.clue_de},
                                                        {"length", slot.length},
                                                        {"count", domain.size()},
                                                        {"pattern", pattern}}));
  return domain;
}

std::string describe(const Reduction& reduction, Slots slots) {
  // The crossing names both slots, while the reduction's own slot is the one whose word count is
  // reported before and after.
  const auto& [a, b, cell] = reduction.crossing;
  return kPuzzleTexts.fill_named("grid.reduction", {{"pass", reduction.pass},
                                                    {"row", cell.row},
                                                    {"col", cell.col},
                                                    {"slot_a", slots[a.slot].slot_id},
                                                    {"slot_b", slots[b.slot].slot_id},
                                                    {"slot", slots[reduction.slot].slot_id},
                                                    {"before", reduction.words_before},
                                                    {"after", reduction.words_after}});
}

// Reorders the domain in place, best answer first. The search receives only domains and crossings,
// so this order is what carries the clue's preference to it.
Result<void> rank_slot_candidates(Domain& domain, const CrosswordGridSlot& slot, const ScoringTimeLimit& limit) {
  // With fewer than two words there is nothing to order, so such a slot is neither scored nor held
  // to the time limit.
  if (domain.size() < 2) return {};
  OXEL_TRY(limit.check());
  const PuzzleClue clue(slot.clue_de);
  using Scored = std::pair<double, const PuzzleLexiconEntry*>;
  std::vector<Scored> scored;
  for (const PuzzleLexiconEntry* entry : domain) scored.emplace_back(clue.score(*entry), entry);
  // Compares the scores alone, never the pointers. Being stable, it leaves equally good words in
  // their earlier order.
  std::ranges::stable_sort(scored, std::greater(), &Scored::first);
  std::ranges::transform(scored, domain.begin(), &Scored::second);
  return {};
}

/// `word` is null in an unsolved grid.
CrosswordSlotSolution slot_solution(const CrosswordGridSlot& slot, const Domain& domain,
                                    const PuzzleLexiconEntry* word) {
  // Without a word the slot is filled with gaps over its full length, so the board can be drawn
  // the same way whether or not the grid was solved.
  return {.slot_id = slot.slot_id,
          .direction = slot.direction,
          .start_row = slot.start_row,
          .start_col = slot.start_col,
          .length = slot.length,
          .clue_de = slot.clue_de,
          .initial_mask = slot.initial_mask,
          .solved_word = word ? word->normalized_word : std::string(slot.length, kCrosswordGap),
          .g_fact_uri = word ? word->g_fact_uri : "unresolved",
          .remaining_candidates_count = domain.size()};
}

// Cells outside every slot keep their dot. A crossing cell is written once for each of its slots,
// the later one last. Each solved word must be at least as long as its slot's list of cells.
Texts draw_board(const GridLayout& layout, std::span<const CrosswordSlotSolution> slots) {
  Texts rows(layout.rows, std::string(layout.cols, '.'));
  for (std::size_t slot = 0; slot < slots.size(); ++slot)
    for (std::size_t offset = 0; const auto& [row, col] : layout.cells_of_slot[slot])
      rows[row][col] = slots[slot].solved_word[offset++];
  return rows;
}

Result<CrosswordGridSolution> fill_grid(const PuzzleLexiconState& lexicon, Slots slots, const GridLayout& layout) {
  CrosswordGridSolution grid{
      .grid_title_de = kPuzzleTexts.text("grid.title"), .rows = layout.rows, .cols = layout.cols};
  // Created before the domains are built, so one limit covers all slots together rather than each
  // one separately.
  const ScoringTimeLimit limit;
  std::vector<Domain> domains;
  for (const CrosswordGridSlot& slot : slots) domains.push_back(initial_domain(lexicon, slot, grid.propagation_log_de));
  // Shrinks the domains in place and returns the steps, which follow the slots' opening lines in
  // the log.
  for (const Reduction& reduction : enforce_arc_consistency(domains, layout.crossings))
    grid.propagation_log_de.push_back(describe(reduction, slots));
  // Scoring is the costly part, so it waits until the crossings have thinned out the domains.
  for (std::size_t n = 0; n < slots.size(); ++n) OXEL_TRY(rank_slot_candidates(domains[n], slots[n], limit));
  // Needs the ranked domains. An empty result means that no filling was found, which is reported
  // in the grid and is not a failure.
  const auto words = backtrack_crossword_slots(domains, layout.crossings);

  grid.ac3_consistent = grid.fully_solved = words.has_value();
  for (std::size_t n = 0; n < slots.size(); ++n)
    grid.solved_slots.push_back(slot_solution(slots[n], domains[n], words ? (*words)[n] : nullptr));
  // Must come before the crossings are listed, as each takes its letter from the finished board.
  grid.rendered_board_rows = draw_board(layout, grid.solved_slots);
  for (const auto& [a, b, cell] : layout.crossings)
    grid.intersections.push_back({slots[a.slot].slot_id, a.offset, slots[b.slot].slot_id, b.offset, cell.row, cell.col,
                                  grid.rendered_board_rows[cell.row][cell.col]});
  return grid;
}

// Lists every slot, including the unresolved ones, so an unsolved grid shows gaps in place of
// words.
std::string explain(const CrosswordGridSolution& grid) {
  Texts lines;
  for (const CrosswordSlotSolution& slot : grid.solved_slots)
    lines.push_back(kPuzzleTexts.fill_named("grid.word", {{"slot", slot.slot_id},
                                                          {"direction", slot.direction},
                                                          {"word", slot.solved_word},
                                                          {"clue", slot.clue_de},
                                                          {"uri", slot.g_fact_uri}}));
  return kPuzzleTexts.fill_named(
      grid.fully_solved ? "grid.solved" : "grid.unsolved",
      {{"slots", lines.size()}, {"crossings", grid.intersections.size()}, {"words", join(lines, "\n")}});
}

}  // namespace

Result<LexicalPuzzleReport> solve_crossword_grid_ac3(const PuzzleLexiconState& lexicon, Slots slots) {
  if (slots.empty()) slots = puzzle_examples().grid;
  // An error from the layout or from the scoring limit ends the call here or on the next line,
  // before any report is made.
  OXEL_ASSIGN(const GridLayout layout, lay_out_grid(slots));
  OXEL_ASSIGN(const CrosswordGridSolution grid, fill_grid(lexicon, slots, layout));
  // The grid is copied into the report, because the log and the explanation are still read from it
  // afterwards.
  return LexicalPuzzleReport{.action_executed = PuzzleAction::SolveGridAc3,
                             .mode_label_de = kPuzzleTexts.text("grid.mode"),
                             .normalized_input_mask_or_sig = "2D_GRID_AC3",
                             .grid_solution = grid,
                             .proof_steps_de = grid.propagation_log_de,
                             .explanation_markdown_de = explain(grid),
                             .lexicon_size = lexicon.entries().size()};
}

}  // namespace oxel
