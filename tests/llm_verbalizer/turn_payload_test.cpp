/*
 * Checks how the findings of a turn become the job for the verbalizer: its domain, tone, proof,
 * claims and draft. build_turn_verbalizer_payload ranks the findings, so a turn may carry several
 * and still gets one domain. A solver's result shifts the wording from the reply text to the
 * solver's own prose, and a draft from a model takes precedence over both.
 */
#include "llm_verbalizer/turn_payload.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using enum ToneRegister;
using enum VerbalizerSourceDomain;

// Name, result and derivation, in this order; the prose later puts the derivation before the
// result.
const SolverFinding kSolved{"Löser", "**ja**", "Herleitung"};

VerbalizerPayload payload_of(const TurnFindings& turn) { return build_turn_verbalizer_payload(turn).payload; }

TEST(TurnPayload, TheStrongestFindingDecidesDomainAndTone) {
  const CadenceReport hurried{.situation_mode = SituationMode::ExecutiveHighLoad};
  const EpisodicStatus celebrating{.empathy_celebration_note = "Toll!"};
  // The rows pair findings to show their rank. The suite beats the reasoning, which beats a
  // demonstrator, which beats a habit. A forced tone replaces even StrictBenchmarkLock. Being in a
  // hurry turns a celebration crisp, but does not touch a demonstrator or a triggered advisor,
  // both of which stay with SocraticMentor. An empty SuiteFinding or HabitFinding still counts as
  // present.
  const std::tuple<TurnFindings, VerbalizerSourceDomain, ToneRegister> cases[] = {
      {{.suite = SuiteFinding(), .reasoning = kSolved}, UnifiedBenchmarkAuditSuite, StrictBenchmarkLock},
      {{.reasoning = kSolved, .demonstrator = {{"Sudoku"}}}, DeductiveLogicSolver, StrictBenchmarkLock},
      {{.table_task = kSolved, .forced_tone_override = ExecutiveCrisp}, LosslessDataAndTypoKernel, ExecutiveCrisp},
      {{.demonstrator = {{"SudokuMentor"}}, .cadence = hurried}, SudokuConstraintMentor, SocraticMentor},
      {{.demonstrator = {{"MathPuzzle"}}}, SymbolicMathVerifier, SocraticMentor},
      {{.demonstrator = {{"WordPuzzle"}}}, LexicalPuzzleSolver, SocraticMentor},
      {{.demonstrator = {{"Chess"}}, .habit = HabitFinding()}, ChessGraphMentor, SocraticMentor},
      {{.habit = HabitFinding()}, UserHabitDynamicWidget, ExecutiveCrisp},
      {{.cadence = hurried, .advisor = {.triggered = true}}, HalvoKnowledgeGraph, SocraticMentor},
      {{.cadence = hurried, .episodic = celebrating}, HalvoKnowledgeGraph, ExecutiveCrisp},
      {{.episodic = celebrating}, HalvoKnowledgeGraph, EmpatheticCompanion},
      {{.cadence = {SituationMode::EmpatheticCompanion}}, HalvoKnowledgeGraph, EmpatheticCompanion}};
  for (int row = 0; const auto& [turn, domain, tone] : cases) {
    // Names the failing row, counted from zero, since the failed comparison shows only domain or
    // tone.
    SCOPED_TRACE(row++);
    EXPECT_EQ(payload_of(turn).source_domain, domain);
    EXPECT_EQ(payload_of(turn).persona_directive.tone_register, tone);
  }
}

TEST(TurnPayload, AProofClaimsNoMoreThanItsEngineAchieved) {
  // The five groups add up to 15 of 18, and 83.333 is shown with one decimal. Only four steps are
  // listed because the last two groups are merged: 2/3 and 2/3 become 4/6.
  const VerbalizerPayload suite =
      payload_of({.suite = {{{15, 18}, 83.333, {{4, 4}, {3, 4}, {4, 4}, {2, 3}, {2, 3}}, "Bericht"}}});
  EXPECT_THAT(suite.untouchable_spans, ElementsAre("15/18 Prüffälle bestanden (83.3 %)"));
  EXPECT_EQ(suite.solver_proof->mathematical_invariant_verified, "15/18 Golden Cases & Halvo M1-M4 Invarianten");
  EXPECT_THAT(suite.solver_proof->deduction_steps,
              ElementsAre(EndsWith("Sperre): 4/4 bestanden"), EndsWith("Reasoning): 3/4 bestanden"),
                          EndsWith("Kernel): 4/4 bestanden"), EndsWith("Entropie: 4/6 bestanden")));

  // A demonstrator that ran without success still yields a proof object, so its text has to say
  // that nothing was verified.
  EXPECT_EQ(payload_of({.demonstrator = {{.verified = true}}}).solver_proof->canonical_result,
            "Deterministischer Beweis verifiziert");
  EXPECT_EQ(payload_of({.demonstrator = {{.verified = false}}}).solver_proof->canonical_result,
            "Kein verifizierter Beweis");
}

TEST(TurnPayload, TheReplySoFarIsTheDraftUnlessASolverAnswered) {
  // Only node_a occurs in the reply text. Its claim must therefore keep its anchor, while node_b
  // may go uncited.
  TurnFindings turn{.reply_text = "Siehe node_a.", .matched_nodes = {{.node_id = "node_a"}, {.node_id = "node_b"}}};
  VerbalizerJob job = build_turn_verbalizer_payload(turn);
  EXPECT_EQ(job.draft, "Siehe node_a.");
  EXPECT_EQ(job.model_id, "DeterministicNative");
  EXPECT_FALSE(job.payload.zero_llm_fast_path_preferred);
  EXPECT_TRUE(job.payload.verified_claims.at(0).must_cite_anchor);
  EXPECT_FALSE(job.payload.verified_claims.at(1).must_cite_anchor);

  turn.reasoning = kSolved;
  job = build_turn_verbalizer_payload(turn);
  // The reply text is still set, but it must not compete with the solver's result.
  EXPECT_EQ(job.draft, std::nullopt);
  EXPECT_TRUE(job.payload.zero_llm_fast_path_preferred);
  EXPECT_EQ(job.payload.solver_proof->primary_prose_markdown_de, "Herleitung\n\n**ja**");

  // The solver's finding is still present, yet the model's text becomes the draft. It is marked as
  // such, so that the verbalizer keeps it if it passes the checks.
  turn.draft_llm_output = "Entwurf";
  job = build_turn_verbalizer_payload(turn);
  EXPECT_EQ(std::tie(job.draft, job.draft_is_from_model, job.model_id), std::tuple("Entwurf", true, "gemma3:4b"));
}

}  // namespace
}  // namespace oxel::testing
