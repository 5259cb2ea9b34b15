/*
 * Follows an external answer from its text to the stored nodes: it is cut into sentences, each is
 * judged as a claim, and the accepted ones enter the graph cache under ids made from the time and
 * their position. The tests post to the handoff route, then look into the fixture's cache to see
 * what was kept.
 */
#include "entropy_fixture.h"
#include "halvo_bridge/raas_gate.h"

namespace oxel::testing {
namespace {

constexpr const char* kRoute = "/api/entropy/raas-handoff";

Json answer(const std::string& text, std::uint64_t now = 258) {
  return {{"query", "Frage"}, {"provider", "Dienst"}, {"raw_external_response", text}, {"now_epoch_sec", now}};
}

// A piece needs at least 15 bytes, so "Genau 14 Bytes" is dropped and "Genau 15 Bytes!" stays, as
// do no remains of "z.B.". The exclamation mark does not cut; the line break after it does.
TEST(ClaimSentences, AreCutAtStopsButNotInsideNumbers) {
  EXPECT_THAT(
      split_claim_sentences(".Es kostet 12.500 Euro. Genau 14 Bytes;Genau 15 Bytes!\n z.B. so, wie im Jahr 2026."),
      ::testing::ElementsAre("Es kostet 12.500 Euro", "Genau 15 Bytes!", "so, wie im Jahr 2026"));
}

TEST_F(EntropyRoutes, TheDemonstrationMeetsEveryHurdle) {
  const Json report = post_text(router, kRoute, "");
  const Json& claims = report["evaluated_claims"];
  EXPECT_EQ(column(claims, "assigned_trust_weight"), "[0.62,0.0,0.0,0.0,0.62]");
  EXPECT_EQ(column(claims, "conflicting_local_node_id"),
            R"([null,"fact_pv_balkon_800w","node_fact_laubfrosch",null,null])");
  EXPECT_EQ(claims[1]["status"], "QUARANTINED_CONTRADICTION_WITH_LOCAL_FACT");
  EXPECT_EQ(claims[3]["claim_class"], "SPECULATIVE_FILLER");
  // The suffix is the claim's position in the answer, so the three refused claims leave a gap
  // between 1 and 5.
  EXPECT_EQ(to_json(report["ingested_vault_node_ids"]),
            R"(["node_raas_ext_1800000000_1","node_raas_ext_1800000000_5"])");
  EXPECT_EQ(report["graph_poisoning_prevented"], true);

  const Json shown = get(router, "/api/entropy/state");
  EXPECT_EQ(shown["last_raas_report"], report);
  EXPECT_EQ(shown["total_raas_claims_ingested"], 2);
  EXPECT_EQ(shown["total_raas_contradictions_blocked"], 2);
  EXPECT_EQ(cache.lock()->node_map.size(), 4);
}

TEST_F(EntropyRoutes, NothingIsStoredThatTheUserDidNotSend) {
  EXPECT_TRUE(post_text(router, kRoute, "{kaputt", 400).contains("error"));
  // Only an empty body brings the demonstration; an object without an answer yields no claims.
  for (const char* body : {R"({"query":"Meine Frage"})", R"({"raw_external_response":null})"})
    EXPECT_EQ(post_text(router, kRoute, body)["hurdle1_claims_extracted"], 0);

  // One sentence too many refuses the whole answer instead of cutting it short.
  post(router, kRoute, answer(repeat("Ein ganzer Satz hier. ", kMaxClaimsPerHandoff + 1)), 400);
  post(router, kRoute, {{"query", std::string(5000, 'x')}, {"raw_external_response", "Ein ganzer Satz hier"}}, 400);
  EXPECT_EQ(cache.lock()->node_map.size(), 2);
  EXPECT_EQ(cache.lock()->batch_commits_count, 0);
}

TEST_F(EntropyRoutes, AClaimIsSealedAndNeverOverwritesAnother) {
  // Every call sends one claim with the same time, so all compete for the id ending in 258_1. A
  // different claim takes the next free suffix, while a repeated one finds its own node again.
  const auto stored_id = [&](const char* claim) {
    return post(router, kRoute, answer(claim))["ingested_vault_node_ids"][0];
  };
  EXPECT_EQ(stored_id("Der Zug kostet 12.500 Euro."), "node_raas_ext_258_1");
  EXPECT_EQ(stored_id("Eine zweite Aussage."), "node_raas_ext_258_1_2");
  EXPECT_EQ(stored_id("Eine dritte Aussage."), "node_raas_ext_258_1_3");
  EXPECT_EQ(stored_id("Eine zweite Aussage."), "node_raas_ext_258_1_2");

  // The node is copied because the lock is released at the end of this statement.
  const LocalGraphNode node = *cache.lock()->node_map.find("node_raas_ext_258_1");
  EXPECT_EQ(node.statement,
            "Der Zug kostet 12.500 Euro [Provenance: EXTERNAL_AI_SYNTHESIS • Provider: Dienst • "
            "Hash: blake3_raas_634b0b5f541bb5c2 • MaxTrust: 0.62]");
  EXPECT_EQ(node.expires_at, 258 + 604800);

  // Adding 604800 here would wrap around to 604799, long past, so the expiry stays at the maximum.
  const std::string late = post(router, kRoute, answer("Am Ende der Zeit.", UINT64_MAX))["ingested_vault_node_ids"][0];
  EXPECT_EQ(cache.lock()->node_map.find(late)->expires_at, UINT64_MAX);
}

TEST_F(EntropyRoutes, OnlyVerifiedFactsCannotBeDenied) {
  for (const auto& [name, status, confidence] :
       {std::tuple{"Rathaus", "G_Fact", 0.95}, {"Museum", "G_Fact", 0.9}, {"Theater", "VERIFIED_FACT", 0.99}}) {
    LocalGraphNode node;
    node.node_id = node.label = name;
    node.epistemic_status = status;
    node.confidence = confidence;
    cache.lock()->node_map.put(node);
  }
  // Denying a fact is blocked for G_Fact at 0.95, but not at 0.9 nor under another status. The
  // last claim names its conflict yet is rejected as filler first, so it is missing from the count
  // of blocked ones.
  const Json report = post(
      router, kRoute,
      answer("Das Rathaus existiert nicht. Das Museum existiert nicht. "
             "Das Theater existiert nicht. Das Rathaus existiert noch. Vielleicht gilt: Rathaus 2 existiert nicht."));
  const Json& claims = report["evaluated_claims"];
  EXPECT_EQ(column(claims, "conflicting_local_node_id"), R"(["Rathaus",null,null,null,"Rathaus"])");
  EXPECT_EQ(claims[4]["status"], "REJECTED_SUBJECTIVE_OR_FILLER");
  EXPECT_EQ(claims[4]["claim_class"], "QUANTITATIVE_ASSERTION");
  EXPECT_EQ(report["hurdle2_contradictions_blocked"], 1);
}

}  // namespace
}  // namespace oxel::testing
