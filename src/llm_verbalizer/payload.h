#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "llm_verbalizer/tone.h"
#include "support/text.h"

namespace oxel {

/// Which engine produced the material of an answer.
BOOST_DEFINE_ENUM_CLASS(VerbalizerSourceDomain, HalvoKnowledgeGraph, GeoSpatialProseNavigation,
                        HighEntropyDisambiguation, ProgressiveDisclosurePhase2, OutOfCoverageRaaSHandoff,
                        SudokuConstraintMentor, SymbolicMathVerifier, LexicalPuzzleSolver, ChessGraphMentor,
                        DeductiveLogicSolver, LosslessDataAndTypoKernel, UnifiedBenchmarkAuditSuite,
                        UserHabitDynamicWidget, CulinaryAdvisorReady)

/// A fact that the answer may state.
struct VerifiedClaim {
  std::string claim_id;
  std::string subject;
  std::string predicate;
  std::string object;
  std::string epistemic_layer;
  double confidence = 0;
  bool must_cite_anchor = false;

  /// Whether the final text has to contain `claim_id`.
  bool needs_anchor() const { return must_cite_anchor && !claim_id.empty(); }
};
BOOST_DESCRIBE_STRUCT(VerifiedClaim, (),
                      (claim_id, subject, predicate, object, epistemic_layer, confidence, must_cite_anchor))

/// What a deterministic solver found, and its own words for it.
struct SolverProof {
  std::string solver_name;
  std::string canonical_result;
  Texts deduction_steps;
  std::string mathematical_invariant_verified;
  std::string primary_prose_markdown_de;
};
BOOST_DESCRIBE_STRUCT(SolverProof, (),
                      (solver_name, canonical_result, deduction_steps, mathematical_invariant_verified,
                       primary_prose_markdown_de))

/// Tone and length of the answer, and what may be added to it.
struct PersonaDirective {
  ToneRegister tone_register = ToneRegister::ExecutiveCrisp;
  std::string active_sphere;
  std::string situation_mode;
  std::uint64_t recommended_max_sentences = 0;
  std::optional<std::string> socratic_conflict_hint;
  /// The one follow-up question that the answer may carry.
  std::optional<std::string> episodic_checkin_note;
  /// Further questions. They count as offered, but are never added and are removed from a draft.
  Texts additional_open_loop_candidates;
  std::optional<std::string> empathy_celebration_note;

  static constexpr std::array kDefaulted{"additional_open_loop_candidates"};
};
BOOST_DESCRIBE_STRUCT(PersonaDirective, (),
                      (tone_register, active_sphere, situation_mode, recommended_max_sentences, socratic_conflict_hint,
                       episodic_checkin_note, additional_open_loop_candidates, empathy_celebration_note))

/// The closed world of one answer: nothing outside it may be said.
struct VerbalizerPayload {
  std::string payload_schema_version = "OXEL_VERBALIZER_PAYLOAD_V1";
  std::string user_query;
  VerbalizerSourceDomain source_domain = VerbalizerSourceDomain::HalvoKnowledgeGraph;
  std::string entropy_output_mode;
  bool zero_llm_fast_path_preferred = false;
  std::vector<VerifiedClaim> verified_claims;
  std::optional<SolverProof> solver_proof;
  /// Literals that must appear in the final text as they stand.
  Texts untouchable_spans;
  Texts missing_requested_attributes;
  Texts detected_ifeval_constraints;
  PersonaDirective persona_directive;

  static constexpr std::array kDefaulted{"payload_schema_version", "missing_requested_attributes",
                                         "detected_ifeval_constraints"};
};
BOOST_DESCRIBE_STRUCT(VerbalizerPayload, (),
                      (payload_schema_version, user_query, source_domain, entropy_output_mode,
                       zero_llm_fast_path_preferred, verified_claims, solver_proof, untouchable_spans,
                       missing_requested_attributes, detected_ifeval_constraints, persona_directive))

/// Everything one run of the verbalizer works on.
struct VerbalizerJob {
  VerbalizerPayload payload;
  std::optional<std::string> draft;
  /// Beside a solver proof the draft counts only when this is set.
  bool draft_is_from_model = false;
  std::string model_id = "DeterministicNative";

  static constexpr std::array kDefaulted{"draft_is_from_model", "model_id"};
};
BOOST_DESCRIBE_STRUCT(VerbalizerJob, (), (payload, draft, draft_is_from_model, model_id))

/// The system prompt that binds a language model to the payload.
std::string compose_verbalizer_contract(const VerbalizerPayload& payload);

}  // namespace oxel
