/*
 * Routes questions and compares the results with figures worked out by hand. The TEST cases call
 * evaluate_entropy_route directly on an EntropyRouterState of their own, which gathers counters
 * and the last report from call to call, and build widgets from the reports. The TEST_F cases send
 * JSON through the router to the state held by the fixture. A cluster registered there stays until
 * the end of that test, because gtest builds a new fixture for each one.
 */
#include "entropy/evaluation.h"

#include "entropy/widgets.h"
#include "entropy_fixture.h"

namespace oxel::testing {
namespace {

using ::testing::HasSubstr;
using enum RoutingDecision;
using enum EntropyOutputMode;

// No built-in cluster answers to the default keyword, so a question with "xylo" is scored on the
// registered clusters alone.
Json cluster(const std::string& id, double weight, const Texts& keywords = {"xylo"}) {
  return to_value(CandidateGraphCluster{id, "kaac_test", id, "TEST", keywords, "Frage", "Fakt", "ziel", weight});
}

TEST(EntropyEvaluation, MatchesCalculationsByHand) {
  const struct {
    const char* query;
    // The report rounds to three decimals, so exact comparison works. In the first row the scores
    // add up to 3.62: dominant is 1 / 3.62 = 0.276, and normalized is 1.996 / log2(4) = 0.998.
    double entropy, normalized, dominant;
    RoutingDecision decision;
    EntropyOutputMode mode;
    const char* note;
  } cases[] = {
      // Scores 1, 0.92, 0.88, 0.82.
      {" PARIS ", 1.996, 0.998, 0.276, HighEntropyDisambiguation, Mode2ExplorativeDoors,
       R"(($H = 2.00\,\text{bits} \ge 1.15\,\text{bits}$, 4 Teilgraphen erkannt))"},
      // 7.2, 3.58, 3.52, 3.48; depth does not end a disambiguation.
      {"Warum Balkonkraftwerk oder Solar?", 1.917, 0.959, 0.405, HighEntropyDisambiguation, Mode2ExplorativeDoors,
       "**Top 3 Decision-Cards** (aus 4 passenden Wissens-Räumen; +1 weitere"},
      // 4.48, 1, 0.85: above the threshold, but with a clear winner.
      {"Bank Zinsen", 1.162, 0.733, 0.708, DirectFastPath, Mode1TransactionalCardOnly,
       R"($H = 1.16\,\text{bits} \ge 1.15\,\text{bits}$ • 0 % LLM)"},
      {"Docker unter Ubuntu installieren", 0, 0, 1, DirectFastPath, Mode1TransactionalCardOnly,
       R"($H = 0.00\,\text{bits} < 1.15\,\text{bits}$)"},
      {"Docker 2 3 4 5 6 7 8", 0, 0, 1, DirectFastPath, Mode1TransactionalCardOnly, R"(($p = 100\%$))"},
      {"Docker 2 3 4 5 6 7 8-9", 0, 0, 1, DirectFastPath, Mode3DeepSynthesisVerbalizer, "Cluster *„Docker Engine"},
      {"Erkläre Docker", 0, 0, 1, DirectFastPath, Mode3DeepSynthesisVerbalizer, "Synthese-Pfad Modus 3"},
      {"", 0, 0, 0, OutOfCoverageRaaSHandoff, Mode3DeepSynthesisVerbalizer, "0 lokale `.kaac`-Treffer"}};

  // One state serves all rows, so the totals after the loop depend on the number of rows and their
  // order.
  EntropyRouterState state;
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.query);
    const EntropyRoutingReport report = evaluate_entropy_route(state, expected.query);
    EXPECT_EQ(report.shannon_entropy_bits, expected.entropy);
    EXPECT_EQ(report.normalized_entropy, expected.normalized);
    EXPECT_EQ(report.dominant_probability, expected.dominant);
    EXPECT_EQ(report.decision, expected.decision);
    EXPECT_EQ(report.output_mode, expected.mode);
    // This flag is also set for the two disambiguations, while the counter checked below covers
    // just the three Mode1 rows.
    EXPECT_EQ(report.zero_llm_fast_path, expected.mode != Mode3DeepSynthesisVerbalizer);
    EXPECT_THAT(report.prose_routing_note, HasSubstr(expected.note));
  }
  EXPECT_EQ(state.total_disambiguations_triggered, 2);
  EXPECT_EQ(state.total_zero_llm_fast_paths, 3);
  EXPECT_EQ(state.total_raas_handoffs_offered, 1);
  // The empty question is the eighth one evaluated on this state, hence the 8.
  EXPECT_EQ(state.last_route_report->raas_offer->offer_id, "raas_offer_8");
}

TEST(EntropyEvaluation, FactsAndOtherEnginesPreventTheOffer) {
  EntropyRouterState state;
  std::vector<LocalGraphNode> facts(3);
  facts[0].confidence = 0.3;
  facts[1].confidence = 0.9;
  facts[2].confidence = NAN;
  // Assigning a char to a string makes it a text of one character, so the ids are "a", "b" and
  // "c".
  for (char id = 'a'; LocalGraphNode & fact : facts) fact.node_id = id++;

  // No cluster knows this word, so the facts themselves become candidates. NaN scores the same 0.6
  // as the low confidence of 0.3, and the tie leaves a before c.
  const Json candidates = to_value(evaluate_entropy_route(state, "Mohn", facts).scored_candidates);
  EXPECT_EQ(column(candidates, "cluster_id"), R"(["vault_b","vault_a","vault_c"])");
  EXPECT_EQ(column(candidates, "raw_score"), "[1.08,0.6,0.6]");
  // Where a cluster matches, the three facts add no candidates of their own.
  EXPECT_EQ(evaluate_entropy_route(state, "Docker", facts).candidate_clusters_count, 1);

  // Each round sets exactly one of the two flags, so either must do without the other and without
  // a fact.
  for (const bool geo : {true, false})
    EXPECT_THAT(evaluate_entropy_route(state, "Mohn", {}, geo, !geo).prose_routing_note,
                HasSubstr("„Lokaler Direkt-Pfad“"));
}

TEST(EntropyEvaluation, TheOfferScrubsTheHousehold) {
  EntropyRouterState state;
  const std::string query = "Jonte, Quendo, Familie Beispielhaus, Reinoldistraße 1, 441350";
  const UiWidget widget = raas_offer_widget(evaluate_entropy_route(state, query).raas_offer.value());
  EXPECT_EQ(widget.title, "Pre-Browser RaaS-Handoff (~2 Cent • 3-Hürden-Gate)");
  EXPECT_EQ(widget.items_json["query"], query);
  // The street loses its name but keeps its number. Of 441350 the first five digits are replaced
  // even inside the longer number, which leaves the 0.
  EXPECT_EQ(widget.items_json["privacy_scrubbed_preview"],
            replace_all("#, #, #, # 1, #0", "#", "[REDACTED_LOCAL_ENTITY]"));
}

TEST(EntropyEvaluation, ChipsCanBeChosenByVoice) {
  EntropyRouterState state;
  const EntropyRoutingReport report = evaluate_entropy_route(state, "Paris");
  const UiWidget widget = disambiguation_chips_widget("Paris", report.phase1_decision_cards, 1.996);
  EXPECT_EQ(widget.title, "Graph-Entropie-Weiche für „Paris“ (H = 2.00 bits)");
  EXPECT_EQ(widget.items_json.size(), 3);
  // Shortcuts lead to indexes counted from zero, so "the third" is 2. The keys are in lower case,
  // titles included.
  EXPECT_EQ(widget.voice_shortcuts.at("nimm den dritten"), 2);
  EXPECT_EQ(widget.voice_shortcuts.at("paris – prinz von troja (griechische mythologie)"), 1);
  EXPECT_EQ(widget.voice_shortcuts.at("vierte option"), 3);
}

TEST_F(EntropyRoutes, TheDefaultQuestionGetsFourChips) {
  // A query that is not a string is treated like a missing one, and the default question takes its
  // place.
  const Json report = post_text(router, "/api/entropy/evaluate", R"({"query":7})");
  const Json& chips = report["disambiguation_chips"];
  EXPECT_EQ(report["decision"], "HIGH_ENTROPY_DISAMBIGUATION");
  // These fit the scores 1, 0.92, 0.88 and 0.82: the second has 0.92 / 3.62 = 25 % of the sum, and
  // 0.92 * 80 = 73.6 gives the relevance of 74 below.
  EXPECT_EQ(column(chips, "probability_pct"), "[28,25,24,23]");
  EXPECT_EQ(column(chips, "relevance_score_pct"), "[80,74,70,66]");
  EXPECT_EQ(column(report["phase1_decision_cards"], "index"), "[0,1,2]");
  EXPECT_EQ(column(report["overflow_decision_cards"], "chip_id"), R"(["disambig_chip_4"])");
  EXPECT_EQ(chips[0]["phase2_disclosure"]["depth_summary_badge"], "Tiefe: 4 Hops | 14 Unterthemen");
  EXPECT_EQ(chips[3]["phase2_disclosure"]["top_trusted_source"]["source_uri"],
            "halvo://kaac/geo-h3-851fa383fffffff-dortmund.kaac/cluster_paris_local_bistro");
  EXPECT_EQ(column(report["standardized_news_cards"], "card_id"), R"(["news_halvo_primary_01"])");
  EXPECT_EQ(get(router, "/api/entropy/state")["last_route_report"], report);

  // Four solar clusters and three for banks make seven candidates, but chips stop at four and
  // relevance at 99.
  const Json seven = post(router, "/api/entropy/evaluate", {{"query", "Solar Bank"}});
  EXPECT_EQ(seven["candidate_clusters_count"], 7);
  EXPECT_EQ(column(seven["disambiguation_chips"], "relevance_score_pct"), "[99,99,99,99]");
  EXPECT_EQ(seven["vault_gallery_assets"].size(), 2);
}

TEST_F(EntropyRoutes, ARegisteredClusterReplacesItsNamesakeAtTheEnd) {
  EXPECT_EQ(
      router.route_request("GET", "/api/entropy/state").body,
      R"({"clusters_count":15,"entropy_threshold_bits":1.15,"last_raas_report":null,"last_route_report":null,)"
      R"("total_disambiguations_triggered":0,"total_raas_claims_ingested":0,"total_raas_contradictions_blocked":0,)"
      R"("total_raas_handoffs_offered":0,"total_routed_queries":0,"total_zero_llm_fast_paths":0})");

  EXPECT_EQ(post(router, "/api/entropy/register-cluster", cluster("neu", 1))["clusters_count"], 16);
  EXPECT_EQ(post(router, "/api/entropy/register-cluster", cluster("cluster_paris_geo_fr", 1))["clusters_count"], 16);
  // Both clusters have equal weight and keywords, so their order shows their place in the list:
  // the replaced one has moved behind "neu".
  EXPECT_EQ(column(post(router, "/api/entropy/evaluate", {{"query", "Xylophon"}})["scored_candidates"], "cluster_id"),
            R"(["neu","cluster_paris_geo_fr"])");

  EXPECT_EQ(post_text(router, "/api/entropy/register-cluster", "", 400)["error"],
            "Invalid cluster JSON: EOF while parsing a value at line 1 column 0");
  // Column 18 is the closing brace, since a field is known to be missing only once the object
  // ends.
  EXPECT_EQ(post_text(router, "/api/entropy/register-cluster", R"({"cluster_id":"x"})", 400)["error"],
            "Invalid cluster JSON: missing field `domain_kaac_id` at line 1 column 18");
}

TEST_F(EntropyRoutes, ExtremeWeightsStayDefined) {
  // Both ids are registered anew on each call, replacing the pair before, so just these two
  // compete.
  const auto evaluate_with = [&](double first, double second) {
    post(router, "/api/entropy/register-cluster", cluster("a", first, {"xylo", "xylo"}));
    post(router, "/api/entropy/register-cluster", cluster("b", second, {"xylo", "xylo"}));
    return post(router, "/api/entropy/evaluate", {{"query", "xylo"}});
  };
  // JSON has no NaN or infinity and shows null instead. Doubling 1e308 already leaves the range of
  // a double, which ends near 1.8e308.
  EXPECT_EQ(column(evaluate_with(1, 1e308)["scored_candidates"], "probability"), "[null,0.0]");
  EXPECT_EQ(column(evaluate_with(-2, 5)["scored_candidates"], "probability"), "[1.0,0.0]");
  EXPECT_EQ(evaluate_with(1e308, -1e308)["decision"], "OUT_OF_COVERAGE_RAA_S_HANDOFF");

  // Two equal candidates reach exactly 1 bit, which the usual threshold of 1.15 would not count as
  // ambiguous. The lock ends with this statement, before the requests need the state.
  state.lock()->entropy_threshold_bits = 1;
  EXPECT_EQ(column(evaluate_with(1e307, 1e307)["disambiguation_chips"], "relevance_score_pct"), "[99,99]");
}

}  // namespace
}  // namespace oxel::testing
