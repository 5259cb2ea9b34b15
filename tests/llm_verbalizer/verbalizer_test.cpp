/*
 * Tests the last step before the user sees an answer: a draft or a solver's prose is worded,
 * checked against the payload and repaired where it deviates. run_closed_world_verbalizer carries
 * state from run to run, namely the telemetry, the counters and the pause between questions, so
 * the order of runs within a test matters. The streaming guard splits the draft into chunks and
 * records which were healed. The contract tells the model in text form what these checks enforce
 * afterwards.
 */
#include "llm_verbalizer/verbalizer.h"

#include <gmock/gmock.h>

#include "llm_verbalizer/streaming_guard.h"

namespace oxel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using enum ToneRegister;

// The final true makes the citation mandatory.
const VerifiedClaim kFrog{"claim_7", "Laubfrosch", "ist", "grün", "G_Fact", 0.96, true};
// The prose has blanks around it on purpose; the expected answers show that they are trimmed.
const SolverProof kProof{"Löser", "x = 4", {}, "Probe", " Die Lösung ist x = 4. \n"};

class Verbalizer : public ::testing::Test {
 protected:
  // Shares state and guard between the runs of a test, so counters add up.
  VerbalizerReport run(VerbalizerJob job) { return run_closed_world_verbalizer(state, std::move(job), guard); }

  VerbalizerState state;
  IfevalGuardState guard;
};

TEST(VerbalizerContract, ListsOnlyWhatThePayloadHolds) {
  // An empty payload gives six lines, with no heading for claims, proof, spans or missing
  // attributes.
  const std::string bare = compose_verbalizer_contract({.persona_directive = {.recommended_max_sentences = 3}});
  EXPECT_EQ(split_lines(bare).size(), 6);
  EXPECT_THAT(bare, HasSubstr("\nTONE_REGISTER: ExecutiveCrisp\nSOURCE_DOMAIN: HalvoKnowledgeGraph\n"
                              "MAX_SENTENCES_BUDGET: 3\nLAW 1"));

  EXPECT_THAT(compose_verbalizer_contract({.verified_claims = {kFrog},
                                           .solver_proof = kProof,
                                           .untouchable_spans = {"a \"b\"", "c"},
                                           .missing_requested_attributes = {"Gewicht"}}),
              EndsWith(R"(in your output.
VERIFIED_CLAIMS:
  - [claim_7] Laubfrosch | ist | grün (layer=G_Fact, conf=0.96, must_cite=true)
SOLVER_PROOF (Löser): result="x = 4" | invariant="Probe"
UNTOUCHABLE_SPANS: ["a \"b\"", "c"]
MISSING_ATTRIBUTES_ABSTAIN: ["Gewicht"])"));
}

TEST_F(Verbalizer, WordsASolversProseInEachTone) {
  const std::pair<PersonaDirective, std::string> cases[] = {
      {{ExecutiveCrisp}, "⚡ **Direkt-Ergebnis (Löser):** `x = 4`\n\nDie Lösung ist x = 4."},
      {{SocraticMentor},
       "Die Lösung ist x = 4.\n\n💡 **Mentor-Rückfrage (Löser):** Nachvollziehbar über Invariante `Probe` – wollen wir "
       "den nächsten Ableitungsschritt gemeinsam durchgehen?"},
      {{.tone_register = SocraticMentor, .socratic_conflict_hint = "Warum?"},
       "Die Lösung ist x = 4.\n\n🧭 **Sokratischer Impuls:** Warum?"},
      {{.tone_register = EmpatheticCompanion, .episodic_checkin_note = "Und Oma?", .empathy_celebration_note = "Toll!"},
       "🎉 Toll!\n\nDie Lösung ist x = 4.\n\n👋 **Übrigens:** Und Oma?"},
      {{.tone_register = StrictBenchmarkLock, .socratic_conflict_hint = "Warum?"}, "Die Lösung ist x = 4."}};
  for (const auto& [persona, answer] : cases) {
    // This draft is not marked as coming from a model, so the solver's prose replaces it in each
    // tone. StrictBenchmarkLock adds nothing, not even the hint that it was given.
    const auto report = run({.payload = {.solver_proof = kProof, .persona_directive = persona}, .draft = "ignoriert"});
    EXPECT_EQ(report.final_verbalized_markdown, answer);
    EXPECT_EQ(report.execution_path, "DeterministicClauseComposer (<0.5ms)");
  }
  EXPECT_EQ(state.total_duplicate_blocks_eliminated, 5);

  // Prose that brings its own emoji heading and has no separate result stays free of a second
  // heading.
  const SolverProof headed{.primary_prose_markdown_de = "🏆 Sieg"};
  EXPECT_EQ(run({.payload = {.solver_proof = headed}}).final_verbalized_markdown, "🏆 Sieg");
}

TEST_F(Verbalizer, WithoutProseStatesTheClaims) {
  const VerifiedClaim uncited{"claim_8", "Er", "wiegt", "5 g"};
  // A draft of blanks counts as none, so sentences are formed from the claims. Only the claim that
  // must be cited gets its anchor.
  EXPECT_EQ(run({.payload = {.verified_claims = {kFrog, uncited}}, .draft = " \n"}).final_verbalized_markdown,
            "Laubfrosch: ist grün [claim_7]. Er: wiegt 5 g.");

  // A blank span protects nothing. It is dropped instead of being missed in the empty answer,
  // which passes all checks.
  const VerbalizerReport nothing = run({.payload = {.untouchable_spans = {" "}}});
  EXPECT_EQ(nothing.final_verbalized_markdown, "");
  EXPECT_TRUE(nothing.audit_report.passed_all_checks);
  EXPECT_EQ(to_json(nothing.audit_report.streaming_guard_report),
            R"({"streaming_guard_active":true,"total_chunks_emitted":0,"first_third_chunks_inspected":0,)"
            R"("early_deviation_blocked_in_first_third":false,"chunks_healed_in_flight_count":0,)"
            R"("time_to_first_verified_chunk_us":4,"chunks":[]})");
}

TEST_F(Verbalizer, ReplacesADraftThatChangedAProtectedLiteral) {
  // The draft says 5 where the protected literal is "x = 4". The whole answer is replaced by the
  // solver's prose, since correcting the number alone could leave a sentence that does not fit it.
  const VerbalizerJob job{
      .payload = {.solver_proof = kProof, .untouchable_spans = {"x = 4"}, .persona_directive = {StrictBenchmarkLock}},
      .draft = "Es kommt etwa x = 5 heraus.",
      .draft_is_from_model = true,
      .model_id = "tiny"};
  const VerbalizerReport report = run(job);
  EXPECT_EQ(report.raw_draft_before_guard, job.draft);
  EXPECT_EQ(report.final_verbalized_markdown, "Die Lösung ist x = 4.");
  EXPECT_THAT(report.audit_report.self_healing_reason.value(),
              HasSubstr(R"((tiny) hat geschützte Solver-Literale ["x = 4"] verändert/ausgelassen )"
                        "(Streaming-Guard Erstes Drittel=true)"));
  // The empty line at the end is part of the format: it tells the receiver of server-sent events
  // that the event is complete.
  EXPECT_EQ(report.audit_report.streaming_guard_report.chunks.at(0).sse_event_frame,
            "event: oxel_verbalizer_chunk\n"
            "data: {\"chunk_index\":0,\"first_third\":true,\"healed\":true,\"text\":\"Die Lösung ist x = 4.\"}\n\n");

  VerbalizerJob faithful = job;
  faithful.draft = "Klar: x = 4!";
  // A model's draft that keeps the literal is used as it is, even though a solver's prose exists.
  // Three such runs and the one replaced before make four turns with one intervention, hence the
  // 25.0 below.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(run(faithful).final_verbalized_markdown, "Klar: x = 4!");
  EXPECT_EQ(state.total_self_healing_interventions, 1);
  EXPECT_EQ(
      to_json(state.self_healing_telemetry.by_model_id.at("tiny")),
      R"({"bucket_key":"tiny","total_turns":4,"self_healing_interventions":1,)"
      R"("numeric_or_span_corruptions_healed":1,"missing_claim_anchors_restored":0,"closed_world_leaks_blocked":0,)"
      R"("streaming_first_third_intercepts":1,"open_loops_throttled":0,"intervention_rate_pct":25.0})");
}

TEST_F(Verbalizer, AppendsAnAnchorThatTheDraftLeftOut) {
  const VerbalizerReport report = run({.payload = {.verified_claims = {kFrog}}, .draft = "Er ist grün."});
  EXPECT_EQ(report.final_verbalized_markdown, "Er ist grün. [claim_7]");
  EXPECT_EQ(report.execution_path, "ClosedWorldSlmVerbalizer (DeterministicNative) + Stream & PostGuard");
  // The anchor is listed as restored and as preserved, because the second list describes the final
  // text. A small repair like this is no fallback, but the telemetry still counts it as an
  // intervention.
  EXPECT_THAT(report.audit_report.missing_anchors_restored, ElementsAre("claim_7"));
  EXPECT_THAT(report.audit_report.preserved_anchors, ElementsAre("claim_7"));
  EXPECT_FALSE(report.audit_report.self_healing_fallback_triggered);
  EXPECT_EQ(state.self_healing_telemetry.total_interventions, 1);
}

TEST_F(Verbalizer, AsksAtMostOneQuestionInThreeAnswersAndLeavesNoLeadInBehind) {
  // Two real questions compete here; the blank candidate is ignored.
  VerbalizerJob job{.payload = {.persona_directive = {.tone_register = EmpatheticCompanion,
                                                      .episodic_checkin_note = "Und Oma?",
                                                      .additional_open_loop_candidates = {"Und Opa?", " "}}},
                    .draft = "Gern.\n\nÜbrigens: Und Oma? Und Opa?"};
  Texts answers;
  for (int i = 0; i < 4; ++i) answers.push_back(run(job).final_verbalized_markdown);
  // The first answer keeps one question, the next two fall into the pause, and the fourth may ask
  // again. When both questions go, "Übrigens:" goes with them.
  EXPECT_THAT(answers, ElementsAre("Gern.\n\nÜbrigens: Und Oma?", "Gern.", "Gern.", "Gern.\n\nÜbrigens: Und Oma?"));
  // One question is removed in the first and fourth run, both in the second and third, which makes
  // 6. Removing them is no healing, so the interventions stay at 0.
  EXPECT_EQ(state.self_healing_telemetry.total_open_loops_throttled, 1 + 2 + 2 + 1);
  EXPECT_EQ(state.self_healing_telemetry.total_interventions, 0);

  // Each call is another run and moves the pause forward. These are runs five to seven: five lies
  // in the pause, six names the tone although the pause still lasts, and seven may ask again but
  // has one question too many.
  const auto reason = [&] { return run(job).audit_report.open_loop_governance.suppression_reason.value(); };
  EXPECT_THAT(reason(), HasSubstr("Cooldown aktiv (Mindestabstand 2 Turns"));
  job.payload.persona_directive.tone_register = SocraticMentor;
  EXPECT_THAT(reason(), HasSubstr("Register SocraticMentor unterdrückt"));
  job.payload.persona_directive.tone_register = EmpatheticCompanion;
  EXPECT_THAT(reason(), HasSubstr("PER_RESPONSE=1 aktiv: 1 überschüssige"));
}

TEST_F(Verbalizer, RunsTheInstructionGuardOnlyWhenTheQuestionCallsForIt) {
  // Without a trigger in the question the report stays empty. The mention of closed-world counts
  // in capitals too, and so does naming a claim.
  EXPECT_FALSE(run({.payload = {.user_query = "Wie geht es dir?"}, .draft = "Gut."}).ifeval_guard_report);
  EXPECT_TRUE(run({.payload = {.user_query = "Bitte CLOSED-WORLD"}, .draft = "Gut."}).ifeval_guard_report);

  const VerbalizerReport report =
      run({.payload = {.user_query = "Nenne claim_1."}, .draft = "Ja [claim_1] [claim_2]."});
  EXPECT_THAT(report.final_verbalized_markdown, Not(HasSubstr("claim_2")));
  EXPECT_THAT(report.audit_report.hallucinated_anchors_stripped, ElementsAre("claim_2"));
  // The draft contained a foreign anchor, so integrity stays broken even though the final text no
  // longer has it.
  EXPECT_FALSE(report.audit_report.anchor_integrity_100_pct);
  EXPECT_EQ(guard.total_inspections, 2);
  EXPECT_EQ(state.self_healing_telemetry.by_tone_register.at("ExecutiveCrisp").closed_world_leaks_blocked, 1);
}

TEST(StreamingGuard, CutsAtClauseEndsOnceEighteenBytesHaveGathered) {
  // "Ja." is too short to stand alone, so the first cut comes after the next clause. "Nur siebzehn
  // Byt." has 17 bytes, one too few, and therefore runs on to the next line end. The remainder is
  // emitted whatever its length.
  EXPECT_THAT(split_verbalizer_chunks("  Ja. Genau achtzehn! Nur siebzehn Byt.\nNoch eine lange Zeile \n Rest "),
              ElementsAre("Ja. Genau achtzehn!", "Nur siebzehn Byt.\nNoch eine lange Zeile", "Rest"));
  EXPECT_THAT(split_verbalizer_chunks(" \n\u00a0"), IsEmpty());
}

TEST(StreamingGuard, ASpanThatIsMissingAltogetherHealsOnlyTheFirstThird) {
  const std::string sentence = "Das ist ein ganzer Satz. ";
  // The draft lacks 42, which the checked text contains. Of three chunks, two belong to the first
  // third and are healed; the last passes, since a span that is missing everywhere cannot be
  // blamed on it. The blanks around the span are trimmed.
  const StreamingGuardReport report = guard_stream(repeat(sentence, 3), repeat(sentence, 3) + "42", {" 42 "});
  EXPECT_EQ(report.first_third_chunks_inspected, 2);
  EXPECT_EQ(report.chunks_healed_in_flight_count, 2);
  EXPECT_THAT(report.chunks.at(1).healed_spans, ElementsAre("42"));
  EXPECT_FALSE(report.chunks.at(2).chunk_healed_in_flight);
}

TEST(StreamingGuard, TheReportOfAHugeDraftStaysSmall) {
  const std::string result = repeat("x", 100'000);
  // Each of the 20,000 chunks is healed, and listing the 100,000-byte span with every one would
  // take about 2 GB. The counters therefore cover all chunks, while the listed ones are limited by
  // size.
  const StreamingGuardReport report = guard_stream(repeat("Das ist ein ganzer Satz. ", 20'000), result, {result});
  EXPECT_EQ(report.chunks_healed_in_flight_count, 20'000);
  EXPECT_LT(to_json(report).size(), 2 * kMaxListedChunkBytes);
}

}  // namespace
}  // namespace oxel::testing
