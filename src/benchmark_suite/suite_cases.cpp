/*
 * Runs the built-in engines on problems with known answers and turns each result into a
 * CaseOutcome. The first three groups replay golden suites that bring their own verdicts and
 * times, so their results are only reshaped; the math and board cases are posed, timed and judged
 * here. Those hand described() an outcome without title and proof, which it looks up by case id.
 * The groups share nothing but the list of outcomes, whose order is that of the calls in
 * run_suite_cases().
 */
#include "benchmark_suite/suite_cases.h"

#include "benchmark_suite/texts.h"
#include "chess_mentor/consult.h"
#include "data_benchmark_engine/data_presets.h"
#include "ifeval_guard/golden_suite.h"
#include "logic_benchmarks/reasoning.h"
#include "math_verifier/verifier.h"
#include "puzzle_solver/crossword_grid.h"
#include "sudoku_mentor/view.h"

namespace oxel {
namespace {

using Outcomes = std::vector<CaseOutcome>;

// The latency comes from the guard's own report, and the reference value of 32 is the same for the
// whole group.
void run_guard_cases(Outcomes& outcomes) {
  IfevalGuardState state;
  for (const IfevalSuiteCase& golden : run_ifeval_golden_suite(state).cases)
    outcomes.push_back({"3A::" + golden.case_id, SuiteCategory::Guard, golden.title_de, golden.oxel_guarded_passed, 32,
                        golden.report.execution_latency_us, golden.details_de, golden.report.final_verified_output});
}

void run_reasoning_cases(Outcomes& outcomes) {
  LastReasoningReport last_report;
  const auto suite = run_reasoning_golden_suite(last_report);
  // measured_us runs parallel to cases: the index moves on once per case, so the suite must hold a
  // time for each case, in the same order.
  for (std::size_t i = 0; const ReasoningGoldenCase& golden : suite.cases)
    outcomes.push_back(
        {"3B::" + golden.case_id, SuiteCategory::Reasoning, golden.title_de, golden.passed, 16.5,
         suite.measured_us[i++],
         kSuiteTexts.fill("reasoning.proof", golden.solver_type, golden.actual_answer, golden.expected_answer),
         golden.actual_answer});
}

void run_table_cases(Outcomes& outcomes) {
  LastDataReport last_report;
  const auto suite = run_data_golden_suite(last_report);
  // Times are paired with cases by position here too, so neither list may be filtered or sorted
  // alone.
  for (std::size_t i = 0; const DataGoldenCase& golden : suite.cases)
    outcomes.push_back({"3C::" + golden.case_id, SuiteCategory::Tables, golden.title_de, golden.passed, 28,
                        suite.measured_us[i++],
                        kSuiteTexts.fill("tables.proof", variant_name(golden.task_kind), golden.expected_indicator),
                        golden.actual_answer});
}

// One row of the math table. The check is a plain function pointer, so it can judge by nothing but
// the report.
struct MathCase {
  std::string case_id;
  std::string_view expression;
  double standalone_pct;
  bool (*passes)(const MathReport&);
};

// The equation has the roots 3 and 4, so exactly two solutions are wanted. all_of also holds for
// an empty list, so the proofs alone would not show that anything was solved.
bool proves_two_roots(const MathReport& report) {
  return report.is_valid_and_consistent && report.solutions.size() == 2 &&
         std::ranges::all_of(report.reverse_proofs, &ReverseProof::verified);
}

// Volts and amperes cannot be added, so a refusal is the pass. Its reason is recognised by the
// German wording, which ties this check to the verifier's text.
bool rejects_mixed_units(const MathReport& report) {
  return !report.is_valid_and_consistent && report.controlled_verbalization_de.contains("Dimensions-Widerspruch");
}

// The first step forgets to multiply the 3: 2*(x + 3) = 14 gives x = 4, but 2*x + 3 = 14 gives x =
// 5.5. The later steps follow correctly from the wrong line, so the blame must fall on the first
// check. The test for an empty list has to come before front().
bool blames_first_step(const MathReport& report) {
  return !report.is_valid_and_consistent && !report.transformation_checks.empty() &&
         !report.transformation_checks.front().is_equivalent;
}

/// The case's title and proof are the texts under its id; `proof_values` fill the proof.
CaseOutcome described(CaseOutcome outcome, const auto&... proof_values) {
  // The key is the case id plus a suffix, so renaming a case means renaming its two texts as well.
  outcome.title_de = kSuiteTexts.text(outcome.case_id + ".title");
  outcome.proof_de = kSuiteTexts.fill(outcome.case_id + ".proof", proof_values...);
  return outcome;
}

void run_math_cases(Outcomes& outcomes) {
  const MathCase cases[] = {
      {"2B::math_quadratic_reverse_proof", "x^2 - 7*x + 12 = 0", 42, proves_two_roots},
      {"2B::math_7d_si_dimensional_guard", "x = 12 V + 5 A", 29, rejects_mixed_units},
      {"2B::math_student_step_audit", "2*(x + 3) = 14 => 2*x + 3 = 14 => 2*x = 11 => x = 5.5", 31, blames_first_step},
  };
  MathDemoState state = build_default_math_state();
  for (const auto& [case_id, expression, standalone_pct, passes] : cases) {
    // Started anew in each pass, so that a latency leaves out the other cases and the building of
    // the state they share.
    const Stopwatch stopwatch;
    const MathReport report = run_math_verifier(state, expression);
    // Braced initializers are evaluated in order, so the check behind passed still counts towards
    // the latency.
    outcomes.push_back(described({.case_id = case_id,
                                  .category = SuiteCategory::Math,
                                  .passed = passes(report),
                                  .standalone_pct = standalone_pct,
                                  .latency_us = stopwatch.elapsed_us(),
                                  .actual_result = report.controlled_verbalization_de},
                                 replace_all(to_json(report.solutions), ",", ", ")));
  }
}

CaseOutcome run_sudoku_case() {
  const Stopwatch stopwatch;
  const SudokuMentorState session = default_sudoku_session();
  // Times the search for the step alone, for the view; the outer stopwatch also covers setting up
  // the session and building the view.
  const Stopwatch step_stopwatch;
  const std::optional<SudokuSolvingStep> step = find_next_sudoku_step(session.board, session.next_step_index());
  const SudokuMentorView view = build_sudoku_view(session, SudokuAction::Status, step, {}, step_stopwatch.elapsed_us());
  return described({.case_id = "2A::sudoku_constraint_step_proof",
                    .category = SuiteCategory::Boards,
                    .passed = view.next_step && view.validation.is_valid,
                    .standalone_pct = 14,
                    .latency_us = stopwatch.elapsed_us(),
                    .actual_result = view.controlled_verbalization_de});
}

// A failed solve is a failed case, not an error of the run: the chain of tests stops at the
// missing report, and the error text becomes the actual result. Building the lexicon is part of
// the measured time.
CaseOutcome run_crossword_case() {
  const Stopwatch stopwatch;
  const Result<LexicalPuzzleReport> report = solve_crossword_grid_ac3(build_puzzle_lexicon());
  return described({.case_id = "2C::crossword_2d_ac3_propagation",
                    .category = SuiteCategory::Boards,
                    .passed = report && report->grid_solution && report->grid_solution->ac3_consistent &&
                              report->grid_solution->fully_solved,
                    .standalone_pct = 19,
                    .latency_us = stopwatch.elapsed_us(),
                    .actual_result = report ? report->explanation_markdown_de : report.error()});
}

CaseOutcome run_chess_case() {
  const ChessMentorSession session = build_default_chess_session();
  // Started after the session is built, so unlike in the Sudoku case the set-up is not measured.
  const Stopwatch stopwatch;
  const ChessMentorReport report =
      consult_chess_position(session, "1. e4 e5 2. Nf3 Nc6 3. Bc4 Nf6 4. Ng5 d5 5. exd5", "", 1600);
  // Without a recommendation the dash fills the actual result, and as it differs from Na5 the case
  // fails.
  const std::string advice = report.master_recommended_move ? report.master_recommended_move->move_san : "-";
  return described(
      {.case_id = "2D::chess_dual_elo_and_transposition_fen",
       .category = SuiteCategory::Boards,
       .passed = report.eco_code == "C57" && report.dual_elo_divergence_detected && advice == "Na5",
       .standalone_pct = 22,
       .latency_us = stopwatch.elapsed_us(),
       .actual_result = kSuiteTexts.fill("chess.actual", report.eco_code, advice, report.dual_elo_divergence_detected)},
      report.eco_code, report.fen_hash);
}

}  // namespace

std::vector<CaseOutcome> run_suite_cases() {
  Outcomes outcomes;
  run_guard_cases(outcomes);
  run_reasoning_cases(outcomes);
  run_table_cases(outcomes);
  run_math_cases(outcomes);
  for (const auto run : {run_sudoku_case, run_crossword_case, run_chess_case}) outcomes.push_back(run());
  return outcomes;
}

}  // namespace oxel
