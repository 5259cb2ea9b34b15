#include "halvo_bridge/cache_phase.h"

#include <future>

#include "gateway_fixture.h"
#include "halvo_bridge/canned_reply.h"
#include "halvo_bridge/integrity_tag.h"
#include "testing/sandbox.h"

namespace oxel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace std::chrono_literals;

constexpr std::uint64_t kDay = 86400;

class CachePhase : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the server has its URL and the connection area can
  // already be locked.
  CachePhase() { connect_to(gateway.url()); }

  void connect_to(const std::string& url) { connection.lock()->gateway_settings = settings_for(url); }

  // A synced answer needs both replies: the resolver names the entity and the chunks route
  // supplies its text. The context route stays unconfigured, which a sync has to tolerate.
  void gateway_knows(const std::string& entity, const std::string& text) {
    gateway.on(kResolveRoute, StandInReply::json({{"primary_entity", entity}}));
    gateway.on(kChunksRoute, StandInReply::json(Json::array({Json{{"text", text}}})));
  }

  void gateway_always(const StandInReply& reply) {
    for (const char* route : {kResolveRoute, kChunksRoute, kContextRoute}) gateway.on(route, reply);
  }

  GraphCachePhase ask(std::string_view query, std::uint64_t now = kFixedClockEpochSec) {
    return run_graph_cache_phase(cache, connection, query, now);
  }

  /// The phase ended in a canned reply that claims nothing and left no trace in the cache.
  HalvoSyncReport expect_fallback(std::string_view query) {
    const GraphCachePhase phase = ask(query);
    const LocalGraphNode& node = phase.resolution.matched_nodes.at(0);
    EXPECT_EQ(node.statement, canned_local_reply(query));
    EXPECT_EQ(node.epistemic_status, "LOCAL_FALLBACK");
    EXPECT_EQ(node.confidence, 0.0);
    EXPECT_EQ(phase.sync_report.value().gateway_endpoint, "oxel-gateway://api/v1/mobile/subgraph (local-fallback)");
    // 4839 is the size of the seeded cache, 2765 + 2074, so the reply added nothing to it.
    EXPECT_EQ(phase.effective_used_bytes, 4839);
    // The counter runs for the whole test, so in a loop this also proves that no earlier round
    // committed anything.
    EXPECT_EQ(cache.lock()->batch_commits_count, 0);
    return *phase.sync_report;
  }

  StandInServer gateway;
  Guarded<GraphCacheArea> cache{LockRank::GraphCache, seed_graph_cache()};
  Guarded<ConnectionConfigArea> connection{LockRank::ConnectionConfig, connection_config_from_env()};
};

TEST_F(CachePhase, AQuestionIsSyncedOnceAndThenAnsweredFromTheCache) {
  gateway_knows("Paris", "Paris liegt an der Seine.");
  const GraphCachePhase first = ask("Was weißt du über Paris?");
  ASSERT_EQ(first.resolution.stage, CacheStage::GlobalHalvoFetch);
  const LocalGraphNode& node = first.resolution.matched_nodes.at(0);
  EXPECT_EQ(node.label, "Halvo Wissen (Paris)");
  EXPECT_THAT(node.statement, ::testing::StartsWith("Paris liegt an der Seine.\n\n*Quelle:"));
  EXPECT_EQ(node.epistemic_status, "VERIFIED_FACT");
  EXPECT_FALSE(node.expires_at);
  EXPECT_THAT(first.resolution.stripped_kw_uuids_sent_to_halvo, ElementsAre(node.kw_uuid, "kw_decoy_noise_01"));
  // The synced node adds 2765 to the seeded 4839, giving 7604.
  EXPECT_EQ(first.effective_used_bytes, 4839 + 2765);

  const HalvoSyncReport& report = first.sync_report.value();
  EXPECT_TRUE(report.intent_stripped_cleartext_leaked);
  EXPECT_FALSE(report.gw_signature_verified || report.h3_k_anonymity_verified);
  // The field named as a gateway signature holds a tag computed locally from the node's id and the
  // clock, so it must not be taken as proof that the gateway signed anything.
  EXPECT_EQ(report.gw_signature_hex, vault_integrity_tag(node.kw_uuid, kFixedClockEpochSec));

  // The number of requests per sync is not fixed here; the test only needs it to stay the same
  // after the second question.
  const std::size_t requests = gateway.requests().size();
  const GraphCachePhase second = ask("Erzähl mir von PARIS");
  EXPECT_EQ(second.resolution.stage, CacheStage::LocalHit);
  EXPECT_EQ(to_json(second.resolution.matched_nodes), to_json(first.resolution.matched_nodes));
  EXPECT_FALSE(second.sync_report);
  EXPECT_EQ(gateway.requests().size(), requests);
  EXPECT_EQ(connection.lock()->total_gateway_syncs, 1);
  EXPECT_EQ(cache.lock()->batch_commits_count, 1);
}

TEST_F(CachePhase, AnExpiredSyncedFactIsServedOnceAndThenSyncedAgain) {
  gateway_knows("Goldpreis", "Alt.");
  const std::string kw_uuid = ask("Goldpreis?", 1000).resolution.matched_nodes.at(0).kw_uuid;
  // The fact synced at 1000 expires at 87400: at 87399 it is still a local hit, and at exactly
  // 87400 it is already stale.
  EXPECT_EQ(ask("Goldpreis?", 1000 + kDay - 1).resolution.stage, CacheStage::LocalHit);

  const LocalCacheResolution stale = ask("Goldpreis?", 1000 + kDay).resolution;
  EXPECT_EQ(stale.stage, CacheStage::StaleSoftExpiry);
  EXPECT_THAT(stale.stripped_kw_uuids_sent_to_halvo, ElementsAre(kw_uuid));
  EXPECT_THAT(cache.lock()->delta_refresh_queue, IsEmpty());

  gateway_knows("Goldpreis", "Neu.");
  // Adding a day to this clock would wrap past the 64-bit maximum and yield a fact that is long
  // expired, so the expiry has to stop at UINT64_MAX.
  const LocalGraphNode renewed = ask("Goldpreis?", UINT64_MAX - 1).resolution.matched_nodes.at(0);
  EXPECT_TRUE(renewed.statement.starts_with("Neu."));
  EXPECT_EQ(renewed.expires_at, UINT64_MAX);
}

TEST_F(CachePhase, OtherStaleFactsStayAndAreQueuedOnce) {
  // The second turn must look just like the first: unlike an expired synced fact, this seeded one
  // is not given up after it has been served stale.
  for (int turn = 0; turn < 2; ++turn) {
    const LocalCacheResolution stale = ask("Hat die Bäckerei Lindenhof offen?").resolution;
    EXPECT_EQ(stale.stage, CacheStage::StaleSoftExpiry);
    EXPECT_TRUE(stale.soft_expiry_notice && stale.async_delta_refresh_queued);
    EXPECT_THAT(stale.stripped_kw_uuids_sent_to_halvo, ElementsAre("kw_uuid_MERCHANT_LINDENHOF"));
  }
  const LocalCacheResolution both = ask("Laubfrosch in der Bäckerei Lindenhof").resolution;
  EXPECT_EQ(both.stage, CacheStage::LocalHit);
  EXPECT_EQ(both.matched_nodes.size(), 1) << "a fresh match hides the stale one";
}

TEST_F(CachePhase, WithoutAGatewayNothingLeavesAndNothingIsStored) {
  connect_to(refusing_url());
  for (const char* query : {"Was meinst du zur Strategie?", "Quantenverschränkung", "Hallo"})
    EXPECT_FALSE(expect_fallback(query).intent_stripped_cleartext_leaked);

  // Published FNV-1a test vectors.
  EXPECT_EQ(expect_fallback("foobar").ingested_node->node_id, "halvo_synced_kw_uuid_bf9cf968");
  EXPECT_THAT(expect_fallback("").sent_kw_uuids, ElementsAre("kw_uuid_811c9dc5"));
}

TEST_F(CachePhase, RubbishFromTheGatewayIsNoAnswer) {
  // The cases cover different layers: no HTTP at all, a body that is not JSON, good chunks under
  // an error status, nesting deep enough to exhaust a recursive parser, right keys with wrong
  // types, and a reply that is cut off.
  for (const StandInReply& rubbish :
       {StandInReply::raw(""), StandInReply::raw("\xff\xfe\r\n\r\n{"), StandInReply::text("<html>"),
        StandInReply::text(R"([{"text":"Fehlerseite"}])", 500), StandInReply::text(std::string(100'000, '[')),
        StandInReply::text(R"({"primary_entity":[],"chunks":"x","entities":[null,{"neighbors":3}]})"),
        StandInReply::text(R"([{"text":"abgeschnitten"}])").cut_short(4)}) {
    gateway_always(rubbish);
    // The flag is true although no answer came back, because the question had already been sent.
    // With a refused connection it stays false.
    EXPECT_TRUE(expect_fallback("Was ist Paris?").intent_stripped_cleartext_leaked);
  }
}

TEST_F(CachePhase, ASilentGatewayIsGivenUpOnAndHoldsUpNobodyMeanwhile) {
  gateway_always(StandInReply::raw("").never_closing());
  const Stopwatch stopwatch;
  // The sync runs on its own thread so that this one can try the locks while the gateway keeps the
  // request open.
  auto sync = std::async(std::launch::async, [&] { return expect_fallback("Was ist Paris?"); });
  while (gateway.requests().empty() && stopwatch.elapsed_ms() < 5'000) std::this_thread::sleep_for(10ms);
  // Without a request in flight, the lock checks below would prove nothing.
  ASSERT_FALSE(gateway.requests().empty());
  const Stopwatch waiting;
  EXPECT_EQ(cache.lock()->batch_commits_count, 0);
  // The sync is counted when it starts, not when it succeeds, so the count is already 1 here.
  EXPECT_EQ(connection.lock()->total_gateway_syncs, 1);
  EXPECT_LT(waiting.elapsed_ms(), 500) << "a lock was held while the gateway was asked";

  EXPECT_EQ(sync.get().ingested_node->label, "Halvo Wissen (Paris)");
  EXPECT_LT(stopwatch.elapsed_ms(), 30'000) << "the three limits add up to 14.5 s";
}

TEST_F(CachePhase, AnHttpsGatewayIsNeverAskedInTheClear) {
  gateway_knows("Paris", "Paris liegt an der Seine.");
  install_fake_program("curl", "touch curl_ran; exit 35");
  // Both addresses lead to the same plain HTTP server, one of them written as https. A request
  // arriving there would mean that the phase or the probe had dropped to the unencrypted fallback
  // after curl failed.
  connection.lock()->gateway_settings = settings_for("https://" + gateway.address(), gateway.url());

  expect_fallback("Was ist Paris?");
  EXPECT_FALSE(probe_gateway(connection.copy().gateway_settings).reachable);
  EXPECT_TRUE(path_exists("curl_ran"));
  EXPECT_THAT(gateway.requests(), IsEmpty());
}

TEST_F(CachePhase, ALookupDoesNotSlowDownAsTheCacheGrows) {
  const auto best_time_us = [&] {
    std::uint64_t best = UINT64_MAX;
    for (int run = 0; run < 200; ++run) {
      const Stopwatch stopwatch;
      ask("Was weißt du über den Laubfrosch?");
      // The fastest of 200 runs is kept, since a single run may be slowed by other work on the
      // machine.
      best = std::min(best, stopwatch.elapsed_us());
    }
    return best;
  };
  const std::uint64_t with_two = best_time_us();
  for (int number = 0; number < 10'000; ++number) {
    LocalGraphNode node;
    node.node_id = fmt::format("halvo_synced_{}", number);
    node.label = fmt::format("Halvo Wissen (Thema{})", number);
    cache.lock()->node_map.put(std::move(node));
  }
  // The cache has grown about 5000-fold, so a scan over all nodes would be expected to break the
  // factor of ten, which leaves room for timing noise.
  EXPECT_LT(best_time_us(), 10 * with_two);
}

}  // namespace
}  // namespace oxel::testing
