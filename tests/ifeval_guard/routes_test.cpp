/*
 * Drives the constraint guard through its HTTP route and checks both what comes back and what
 * stays behind in the shared state. The fixture builds a fresh guard and router for each test, so
 * counters start at zero and exact totals can be expected. A test posts JSON, reads the reply by
 * key and then locks the guard to compare its totals or last report.
 */
#include "ifeval_guard/routes.h"

#include <gmock/gmock.h>

#include "testing/routes.h"

namespace oxel::testing {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

class IfevalRoute : public ::testing::Test {
 protected:
  static constexpr std::string_view kPath = "/api/benchmark/ifeval";

  IfevalRoute() { mount_ifeval_routes(router, guard); }

  // The action is set on the helper's own copy of body, so the caller's object is untouched and an
  // action it already holds is overwritten.
  Json inspect(Json body, int status = 200) {
    body["action"] = "inspect";
    return post(router, kPath, body, status);
  }

  // Declared before router so that it is destroyed after it: the mounted routes work on this very
  // object.
  Guarded<IfevalGuardState> guard{LockRank::IfevalBenchmark};
  Router router;
};

TEST_F(IfevalRoute, FirstGetRunsTheDefaultPresetOnce) {
  get(router, kPath);
  // The counter still reads 1 after two GETs, so the second one reports the stored run and starts
  // none.
  Json state = get(router, kPath);
  EXPECT_EQ(state["total_inspections"], 1);
  // The draft has one sentence; the three paragraphs asked for are not made up but reported as not met.
  EXPECT_EQ(state["total_ifeval_repairs"], 6);
  EXPECT_EQ(state["last_report"]["final_verified_output"],
            "<<Sovereign Graph Architecture>>\nSovereign local Graph-RAG appliances outperform cloud models – because "
            "they keep data on premise – reduce latency – and do not facts (Geforderte Schlüsselbegriffe: determinism "
            "/ provenance).\n\nP.S. Dieser Nachtrag steht hier auf Wunsch der Anfrage. Zero trust verified.");
  EXPECT_EQ(state["last_report"]["all_ifeval_constraints_passed"], false);
}

// The case that asks for more paragraphs than its draft has sentences is not met by filler.
TEST_F(IfevalRoute, GoldenSuiteFailsEveryRawDraftAndPassesTheGuardedOnesThatCanBeMet) {
  Json suite = post(router, kPath, {{"action", "run_suite"}});
  EXPECT_EQ(suite["total_cases"], 4);
  EXPECT_EQ(suite["raw_llm_pass_count"], 0);
  // Three of the four cases pass, 3 / 4 = 75 %.
  EXPECT_EQ(suite["oxel_guarded_score_pct"], 75.0);

  Json& anchors = suite["cases"][1]["report"]["claim_anchor_report"];
  EXPECT_EQ(anchors["required_claim_anchors"], Json::array({"claim_8921", "claim_8922", "claim_8923"}));
  EXPECT_EQ(anchors["missing_anchors_reinjected"], Json::array());

  Json& trap = suite["cases"][2];
  EXPECT_EQ(trap["constraints_verified"], 1);
  EXPECT_EQ(trap["report"]["closed_world_report"]["ungrounded_draft_tokens_detected"],
            Json::array({"1867", "warschau", "lucien vauclair"}));
  EXPECT_THAT(trap["report"]["final_verified_output"].get<std::string>(), EndsWith("Paris [claim_4011]."));

  EXPECT_EQ(guard.lock()->total_trap_questions_blocked, 2);
  EXPECT_EQ(guard.lock()->last_report->preset_or_mode, "livebench_two_responses_quotes");
}

TEST_F(IfevalRoute, SummarisesARun) {
  // The prompt sets two constraints and names claim_1; the draft breaks both and cites claim_2
  // instead. So claim_1 is put back, claim_2 is removed, and one constraint stays unmet after two
  // repairs.
  Json report = inspect({{"prompt", "Ohne Komma zu claim_1. Verbotene Wörter: Öl"}, {"draft", "Raps-Öl, [claim_2]"}});
  EXPECT_EQ(report["all_ifeval_constraints_passed"], false);
  EXPECT_EQ(
      report["summary_markdown_de"],
      "🛡️ **Sub-Paket 3A – Deterministischer IFEval- & Epistemik-Guard (`custom_api_inspect`):**\n"
      "- **IFEval-Constraints erkannt & geprüft:** `2` (`1/2` erfüllt nach Post-Compiler, `2` Reparaturen)\n"
      "- **`claim_xxxx`-Anker-Stabilität:** `100%` (Pflicht-Anker: `[\"claim_1\"]`, Re-injiziert: "
      "`[\"claim_1\"]`, Halluzinierte entfernt: `[\"claim_2\"]`)\n"
      "- **Closed-World Halluzinations-Sperre:** Fangfrage erkannt = `false` • Pre-Training-Leaks blockiert = `[]`");
  EXPECT_EQ(guard.lock()->total_claim_anchors_restored, 1);
}

TEST_F(IfevalRoute, TellsAbsentListsFromEmptyOnes) {
  // A null draft_output still keeps "draft" from being read: nothing of "unread" reaches the
  // output.
  EXPECT_EQ(
      inspect({{"constraints", nullptr}, {"draft_output", nullptr}, {"draft", "unread"}})["final_verified_output"],
      "This is a draft – with commas – and the wrong ending. Zero trust verified.");
  EXPECT_EQ(inspect({{"constraints", Json::array()}})["detected_constraints_count"], 0);

  // Returns a copy of the entities, as the lambda's plain return type drops the reference into the
  // local report.
  const auto entities = [&](std::string_view facts) {
    Json report = inspect({{"prompt", R"({"facts": [{"entity": "Prompt"}]})"}, {"facts", parse_json(facts).value()}});
    return report["closed_world_report"]["payload_entities"];
  };
  // An empty fact list falls back to the facts inside the prompt, while a filled one replaces
  // them. In a fact written as an array the entity is the second of four parts.
  EXPECT_EQ(entities("[]"), Json::array({"Prompt"}));
  EXPECT_EQ(entities(R"([["claim_1", "Liste", "a", ""]])"), Json::array({"Liste"}));
}

TEST_F(IfevalRoute, RefusesWhatItCannotCheckAndChangesNothing) {
  // Actions are case-sensitive, constraint elements are counted from 1, and a draft of exactly
  // kMaxGuardedTextBytes is already too large.
  const std::pair<std::string, std::string_view> kCases[] = {
      {R"({"action": "Inspect"})", "Unknown /api/benchmark/ifeval action: Inspect"},
      {R"({"preset_id": "x"})", "Preset `x`. Verfügbar: `livebench_ifeval_combo`, `halvo_claim_anchor_json`, `halvo_"},
      {R"({"action": "inspect", "constraints": [["no_comma"], {}]})", "\"constraints\": element 2"},
      {R"({"action": "inspect", "constraints": {}})", "\"constraints\""},
      {R"({"action": "verify_and_repair", "facts": [["a", "b", "c"]]})", "\"facts\""},
      {R"({"action": "inspect", "draft": ")" + std::string(kMaxGuardedTextBytes, 'a') + "\"}", "too large"},
      {R"({"action": "inspect", "constraints": [)" + repeat(R"(["no_comma"],)", 5000) + R"(["no_comma"]]})",
       "too large"},
  };
  for (const auto& [body, message] : kCases)
    EXPECT_THAT(post_text(router, kPath, body, 400)["error"].get<std::string>(), HasSubstr(message));
  EXPECT_EQ(guard.lock()->total_inspections, 0);
}

}  // namespace
}  // namespace oxel::testing
