#include "chat_turn/steps.h"
#include "demonstrators/demonstrator_report.h"
#include "puzzle_solver/crossword_mask.h"
#include "puzzle_solver/examples.h"
#include "puzzle_solver/lexicon.h"
#include "puzzle_solver/presets.h"

namespace oxel::steps {
namespace {

/// Of several cues in one message the first counts.
constexpr std::pair<std::string_view, std::string_view> kPuzzlePresetOfCue[] = {
    {"word_puzzles.grid", "crossword_2d_grid_ac3"},
    {"word_puzzles.syllables", "syllable_puzzle"},
    {"word_puzzles.anagram", "anagram_amphibian"},
    {"word_puzzles.umlaut", "crossword_umlaut_kroete"},
};

Result<LexicalPuzzleReport> solve_fitting_example(const PuzzleLexiconState& lexicon, const Message& message) {
  for (const auto& [cue, preset] : kPuzzlePresetOfCue)
    if (message.mentions(cue)) return run_puzzle_preset(lexicon, preset);
  if (!message.mentions("word_puzzles.goddess_mask")) return run_puzzle_preset(lexicon, kDefaultPuzzlePreset);
  const WordQuestion& goddess = puzzle_examples().goddess_in_brief;
  return solve_crossword_mask(lexicon, goddess.clue, goddess.letters);
}

}  // namespace

void solve_word_puzzle(Turn& turn) {
  const Message& message = turn.message;
  const bool is_request = message.mentions("word_puzzles.topic") || message.mentions("word_puzzles.goddess_mask");
  if (turn.is_taken() || !is_request || message.mentions("pastimes.small_talk")) return;

  const auto lexicon = turn.areas.puzzle_lexicon.lock();
  const Stopwatch stopwatch;
  const Result<LexicalPuzzleReport> report = solve_fitting_example(*lexicon, message);
  if (!report) return;
  turn.answer_from_demonstrator(
      {.active_demonstrator = "PuzzleConstraintEngine (Sub-Paket 2C)",
       .compute_latency_us = stopwatch.elapsed_us(),
       .summary_markdown_de = kTurnTexts.fill("word_puzzle.example", report->explanation_markdown_de),
       .puzzle_report = *report},
      true);
}

}  // namespace oxel::steps
