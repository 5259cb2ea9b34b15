#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/describe.h"
#include "support/text.h"

namespace oxel {

/// A word that meets a puzzle's hard constraints.
struct LexicalCandidate {
  std::string entry_id;
  std::string normalized_word;
  std::string raw_word;
  std::uint64_t length = 0;
  Texts syllables;
  /// False only for an anagram that leaves letters over.
  bool mask_verified = true;
  /// Rounded to three decimals.
  double semantic_score = 0;
  std::string matched_reason_de;
  std::string primary_clue_de;
  std::string domain_de;
  std::string g_fact_uri;
};
BOOST_DESCRIBE_STRUCT(LexicalCandidate, (),
                      (entry_id, normalized_word, raw_word, length, syllables, mask_verified, semantic_score,
                       matched_reason_de, primary_clue_de, domain_de, g_fact_uri))

struct CrosswordSlotSolution {
  std::string slot_id;
  std::string direction;
  std::uint64_t start_row = 0;
  std::uint64_t start_col = 0;
  std::uint64_t length = 0;
  std::string clue_de;
  std::string initial_mask;
  /// Underscores in an unsolved grid.
  std::string solved_word;
  std::string g_fact_uri;
  /// After arc consistency and before the search.
  std::uint64_t remaining_candidates_count = 0;
};
BOOST_DESCRIBE_STRUCT(CrosswordSlotSolution, (),
                      (slot_id, direction, start_row, start_col, length, clue_de, initial_mask, solved_word, g_fact_uri,
                       remaining_candidates_count))

/// A cell that two slots share; the offsets are its places in their words.
struct CrosswordIntersection {
  std::string slot_a_id;
  std::uint64_t slot_a_offset = 0;
  std::string slot_b_id;
  std::uint64_t slot_b_offset = 0;
  std::uint64_t row = 0;
  std::uint64_t col = 0;
  std::optional<char> resolved_char;
};
BOOST_DESCRIBE_STRUCT(CrosswordIntersection, (),
                      (slot_a_id, slot_a_offset, slot_b_id, slot_b_offset, row, col, resolved_char))

struct CrosswordGridSolution {
  std::string grid_title_de;
  std::uint64_t rows = 0;
  std::uint64_t cols = 0;
  /// Both say whether every slot has a word.
  bool ac3_consistent = false;
  bool fully_solved = false;
  std::vector<CrosswordSlotSolution> solved_slots;
  std::vector<CrosswordIntersection> intersections;
  Texts propagation_log_de;
  /// With "." for a cell outside every slot.
  Texts rendered_board_rows;
};
BOOST_DESCRIBE_STRUCT(CrosswordGridSolution, (),
                      (grid_title_de, rows, cols, ac3_consistent, fully_solved, solved_slots, intersections,
                       propagation_log_de, rendered_board_rows))

struct SyllableAssignment {
  /// From 1, counting the unsolved clues too.
  std::uint64_t clue_index = 0;
  std::string clue_de;
  Texts used_syllables;
  std::string solved_word;
  std::string g_fact_uri;
};
BOOST_DESCRIBE_STRUCT(SyllableAssignment, (), (clue_index, clue_de, used_syllables, solved_word, g_fact_uri))

struct SyllablePuzzleSolution {
  bool solved_all_clues = false;
  std::vector<SyllableAssignment> assignments;
  Texts unused_syllables;
  Texts trace_steps_de;
};
BOOST_DESCRIBE_STRUCT(SyllablePuzzleSolution, (), (solved_all_clues, assignments, unused_syllables, trace_steps_de))

/// The answer of every word-puzzle solver.
/// What a word-puzzle solver did: filled a mask, laid a grid, placed syllables, rearranged letters, or took in words.
BOOST_DEFINE_ENUM_CLASS(PuzzleAction, SolveMask, SolveGridAc3, SolveSyllables, SolveAnagram, IngestLexicon)
constexpr auto json_spelling(PuzzleAction) { return Spelling::Snake; }

struct LexicalPuzzleReport {
  PuzzleAction action_executed{};
  std::string mode_label_de;
  std::string normalized_input_mask_or_sig;
  /// Of a mask or an anagram, best first.
  std::vector<LexicalCandidate> candidates;
  std::optional<CrosswordGridSolution> grid_solution;
  std::optional<SyllablePuzzleSolution> syllable_solution;
  Texts proof_steps_de;
  std::string explanation_markdown_de;
  std::uint64_t lexicon_size = 0;
  /// Every word comes from the lexicon.
  bool zero_hallucination_guaranteed = true;
};
BOOST_DESCRIBE_STRUCT(LexicalPuzzleReport, (),
                      (action_executed, mode_label_de, normalized_input_mask_or_sig, candidates, grid_solution,
                       syllable_solution, proof_steps_de, explanation_markdown_de, lexicon_size,
                       zero_hallucination_guaranteed))

}  // namespace oxel
