/// A language model's draft, as the verbalizer takes it in. Fields: the draft, then the question it answers.

#include "llm_verbalizer/verbalizer.h"
#include "support/unicode.h"
#include "target.h"

void oxel::fuzz::try_input(std::string_view input) {
  const std::string_view draft = take_field(input);
  const VerifiedClaim frog{"claim_7", "Laubfrosch", "ist", "grün", "G_Fact", 0.96, true};
  const SolverProof proof{"Löser", "x = 4", {"2x = 8"}, "Probe", "Die Lösung ist x = 4."};
  VerbalizerState state;
  IfevalGuardState guard;
  for (const ToneRegister tone : kVariants<ToneRegister>) {
    const VerbalizerJob job{.payload = {.user_query = std::string(input),
                                        .verified_claims = {frog},
                                        .solver_proof = proof,
                                        .untouchable_spans = {"x = 4"},
                                        .persona_directive = {.tone_register = tone,
                                                              .recommended_max_sentences = 3,
                                                              .episodic_checkin_note = "Und Oma?",
                                                              .additional_open_loop_candidates = {"Wie geht es?"}}},
                            .draft = std::string(draft),
                            .draft_is_from_model = true,
                            .model_id = "fuzzed"};
    const VerbalizerReport report = run_closed_world_verbalizer(state, job, guard);
    // Only a rule of the question, such as one for JSON, may cost the answer its result, and that is reported.
    expect(report.final_verbalized_markdown.contains("x = 4") ||
           (report.ifeval_guard_report && !report.audit_report.untouchable_spans_intact));
    expect(!is_valid_utf8(input) || !is_valid_utf8(draft) || is_valid_utf8(report.final_verbalized_markdown));
  }
}
