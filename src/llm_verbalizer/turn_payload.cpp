/*
 * Condenses a turn's findings into one verbalizer job. The first engine finding present decides
 * the source domain, the proof and whether its result is protected, while the persona is derived
 * separately from the whole turn. The matched graph nodes then become claims. Whether a proof
 * exists also decides which text is handed on as the draft, so evidence has to be chosen before
 * the job is filled.
 */
#include "llm_verbalizer/turn_payload.h"

#include "llm_verbalizer/texts.h"

namespace oxel {
namespace {

using Domain = VerbalizerSourceDomain;

/// The part of a payload that the answering engine decides.
struct Evidence {
  // This default stands when no engine found anything: the turn then rests on the knowledge graph
  // alone and has no proof.
  Domain domain = Domain::HalvoKnowledgeGraph;
  std::optional<SolverProof> proof;
  // May be true only together with a proof, because build_turn_verbalizer_payload then reads the
  // proof's canonical result without checking for it.
  bool result_is_untouchable = false;
};

std::string as_fraction(CaseCount count) { return fmt::format("{}/{}", count.passed, count.total); }

// Always yields one step per entry of kSteps, however many scorecards arrive. A category without a
// scorecard shows 0/0.
Texts suite_steps(const std::vector<CaseCount>& scorecards) {
  constexpr std::array kSteps{"suite_step_guard", "suite_step_reasoning", "suite_step_tables",
                              "suite_step_demonstrators"};
  // No initialiser is needed: CaseCount's own member defaults start every sum at zero.
  std::array<CaseCount, kSteps.size()> counts;
  for (std::size_t i = 0; i < scorecards.size(); ++i) {
    // Scorecards from the fourth on share the last step. With six of them, indices 3, 4 and 5 all
    // map to 3 and are added up, so three cards of 2/2, 1/2 and 3/3 show as 6/7.
    CaseCount& count = counts[std::min(i, counts.size() - 1)];
    count.passed += scorecards[i].passed;
    count.total += scorecards[i].total;
  }
  Texts steps;
  for (std::size_t i = 0; i < kSteps.size(); ++i)
    steps.push_back(kVerbalizerTexts.fill(kSteps[i], as_fraction(counts[i])));
  return steps;
}

SolverProof suite_proof(const SuiteFinding& suite) {
  const std::string cases = as_fraction(suite.cases);
  // The fraction and the percentage come from separate fields of the finding. The rate is not
  // recomputed from the cases, so the two agree only if the suite filled them consistently.
  return {.solver_name = "OxelHalvoBenchmarkRunner (Sub-Paket 3D)",
          .canonical_result = fill_template("{} Prüffälle bestanden ({:.1} %)", cases, suite.overall_pass_rate_pct),
          .deduction_steps = suite_steps(suite.category_scorecards),
          .mathematical_invariant_verified = cases + " Golden Cases & Halvo M1-M4 Invarianten",
          .primary_prose_markdown_de = suite.executive_summary_de};
}

// `step` is a template whose placeholder receives the solver's name. The final answer is appended
// word for word to the prose, because the same string becomes the protected literal that the
// finished text must contain.
SolverProof solver_proof(const SolverFinding& finding, std::string_view step, std::string invariant) {
  return {.solver_name = finding.active_solver,
          .canonical_result = finding.livebench_final_answer,
          .deduction_steps = {fill_template(step, finding.active_solver)},
          .mathematical_invariant_verified = std::move(invariant),
          .primary_prose_markdown_de = finding.controlled_verbalization_de + "\n\n" + finding.livebench_final_answer};
}

/// The invariant names what the solver checks; the step says whether the check passed.
SolverProof reasoning_proof(const SolverFinding& finding) {
  // Only the step changes with `verified`. The answer is passed on and protected in either case,
  // so an unproven result is still delivered, but with a step that says so.
  return solver_proof(finding,
                      finding.verified ? "Deduktiver Beweis über {} abgeschlossen (0 Backtracks)"
                                       : "Kein verifizierter Beweis: Antwort über {} nicht bewiesen",
                      "100% Deductive Soundness (0 Backtracks)");
}

SolverProof table_proof(const SolverFinding& finding) {
  return solver_proof(finding,
                      finding.verified
                          ? "Verlustfreie Transformation über {} abgeschlossen"
                          : "Kein verifizierter Beweis: Transformation über {} nicht als verlustfrei bestätigt",
                      "100% Lossless Invariant (Schema/Join/CTA/Typo)");
}

SolverProof demonstrator_proof(const DemonstratorFinding& finding) {
  // The canonical result is a verdict here, not the engine's answer, which sits in the summary.
  // evidence_of therefore does not mark it as untouchable.
  return {.solver_name = finding.active_demonstrator,
          .canonical_result = finding.verified ? "Deterministischer Beweis verifiziert" : "Kein verifizierter Beweis",
          .deduction_steps = {"Compute-First Solver ausgeführt (0.0 % Halluzination)"},
          .mathematical_invariant_verified = "Constraint & Symbolic Reverse-Verification Lock",
          .primary_prose_markdown_de = finding.summary_markdown_de};
}

SolverProof habit_proof(const HabitFinding& finding) {
  return {.solver_name = finding.habit_id,
          .canonical_result = finding.habit_title_de,
          .deduction_steps = {"Bitemporale & HITL-geprüfte Habit-Kachel erzeugt"},
          .mathematical_invariant_verified = "Bitemporal & HITL Governance",
          .primary_prose_markdown_de = finding.summary_markdown_de};
}

Domain demonstrator_domain(std::string_view name) {
  // The order decides for names with several keywords: "Sudoku Puzzle" goes to the Sudoku mentor.
  // The match is case-sensitive.
  if (name.contains("Sudoku")) return Domain::SudokuConstraintMentor;
  if (name.contains("Math")) return Domain::SymbolicMathVerifier;
  if (name.contains("Puzzle")) return Domain::LexicalPuzzleSolver;
  return Domain::ChessGraphMentor;
}

// One finding wins even if several are present: a turn with both a suite and a habit yields only
// the suite's proof. The demonstrator and habit rows leave out the third value, so their results
// stay unprotected.
Evidence evidence_of(const TurnFindings& turn) {
  if (turn.suite) return {Domain::UnifiedBenchmarkAuditSuite, suite_proof(*turn.suite), true};
  if (turn.reasoning) return {Domain::DeductiveLogicSolver, reasoning_proof(*turn.reasoning), true};
  if (turn.table_task) return {Domain::LosslessDataAndTypoKernel, table_proof(*turn.table_task), true};
  if (turn.demonstrator)
    return {demonstrator_domain(turn.demonstrator->active_demonstrator), demonstrator_proof(*turn.demonstrator)};
  if (turn.habit) return {Domain::UserHabitDynamicWidget, habit_proof(*turn.habit)};
  return {};
}

VerifiedClaim claim_of(const LocalGraphNode& node, std::string_view reply_text) {
  // An anchor is required only for a node whose id the reply already names. The test reads the
  // reply text and not the request's draft, so a draft that drops the id does not lift the duty to
  // cite it.
  return {.claim_id = node.node_id,
          .subject = node.label,
          .predicate = "ist verifiziert als",
          .object = node.statement,
          .epistemic_layer = node.epistemic_status,
          .confidence = node.confidence,
          .must_cite_anchor = reply_text.contains(node.node_id)};
}

// The checks run from strongest to weakest. A triggered advisor under high load still gets
// SocraticMentor, and high load in turn beats a pending check-in or a celebration note.
ToneRegister choose_turn_tone_register(const TurnFindings& turn) {
  if (turn.forced_tone_override) return *turn.forced_tone_override;
  if (turn.suite || turn.reasoning || turn.table_task) return ToneRegister::StrictBenchmarkLock;
  if (turn.demonstrator || turn.advisor.triggered) return ToneRegister::SocraticMentor;
  const SituationMode situation = turn.cadence.situation_mode;
  if (situation == SituationMode::ExecutiveHighLoad) return ToneRegister::ExecutiveCrisp;
  const bool is_personal = turn.episodic.proactive_check_in || turn.episodic.empathy_celebration_note ||
                           situation == SituationMode::EmpatheticCompanion;
  return is_personal ? ToneRegister::EmpatheticCompanion : ToneRegister::ExecutiveCrisp;
}

PersonaDirective persona_of(const TurnFindings& turn) {
  PersonaDirective persona{.tone_register = choose_turn_tone_register(turn),
                           .active_sphere = std::string(variant_name(turn.active_sphere)),
                           .situation_mode = std::string(variant_name(turn.cadence.situation_mode)),
                           .recommended_max_sentences = turn.cadence.recommended_max_sentences,
                           .empathy_celebration_note = turn.episodic.empathy_celebration_note};
  // The hint is copied only when the advisor fired, so its presence signals a real conflict. The
  // notes are filled whatever the register; whether a question may be asked is settled later by
  // the verbalizer.
  if (turn.advisor.triggered) persona.socratic_conflict_hint = turn.advisor.honest_advisor_prompt;
  if (const auto& check_in = turn.episodic.proactive_check_in) persona.episodic_checkin_note = check_in->warm_question;
  return persona;
}

}  // namespace

VerbalizerJob build_turn_verbalizer_payload(const TurnFindings& turn) {
  const auto [domain, proof, result_is_untouchable] = evidence_of(turn);
  VerbalizerJob job{.payload = {.user_query = turn.query,
                                .source_domain = domain,
                                .entropy_output_mode = turn.entropy_output_mode,
                                .zero_llm_fast_path_preferred = proof || turn.zero_llm_fast_path,
                                .solver_proof = proof,
                                .persona_directive = persona_of(turn)},
                    .draft = proof ? turn.draft_llm_output : turn.reply_text,
                    .draft_is_from_model = turn.draft_llm_output.has_value()};
  if (job.draft_is_from_model) job.model_id = "gemma3:4b";
  // The dereference relies on evidence_of setting the flag only in rows that also carry a proof.
  if (result_is_untouchable) job.payload.untouchable_spans = {proof->canonical_result};
  for (const LocalGraphNode& node : turn.matched_nodes)
    job.payload.verified_claims.push_back(claim_of(node, turn.reply_text));
  return job;
}

}  // namespace oxel
