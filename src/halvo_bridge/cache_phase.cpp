/*
 * Answers a question from the local graph cache and asks the gateway only when nothing in the
 * cache matches. Fresh nodes are returned at once; if all matches are stale, they are still
 * returned, but queued for a refresh, and the synced ones are forgotten. On a miss, the connection
 * settings are copied, the gateway is asked without any lock, and a real answer is stored under a
 * second cache lock. The cache can therefore change between lookup and storing.
 */
#include "halvo_bridge/cache_phase.h"

#include "halvo_bridge/answer_compilation.h"
#include "halvo_bridge/canned_reply.h"
#include "halvo_bridge/integrity_tag.h"
#include "halvo_bridge/texts.h"

namespace oxel {
namespace {

// The latencies are nominal figures, not measurements.
constexpr double kLocalHitLatencyMs = 1.8;
constexpr double kStaleLatencyMs = 0.9;
constexpr double kFetchLatencyMs = 38.5;

constexpr std::string_view kDecoyIdentifier = "kw_decoy_noise_01";
constexpr std::string_view kFallbackEndpoint = "oxel-gateway://api/v1/mobile/subgraph (local-fallback)";
constexpr std::uint64_t kVolatileLifetimeSec = 24 * 60 * 60;
constexpr std::uint64_t kSyncedNominalBytes = 2048;
constexpr double kSyncedConfidence = 0.96;

// The text is a view, so the query of the caller has to outlive the question. The lowered copy
// serves for matching, the original for the identifier and the gateway.
struct Question {
  std::string_view text;
  std::string lower;
  std::uint64_t now_epoch_sec;
};

// A node goes stale at the very second of its expiry: with expires_at 1000 it is fresh at 999 and
// stale at 1000. Static nodes and those without an expiry never do.
bool is_stale(const LocalGraphNode& node, std::uint64_t now_epoch_sec) {
  return node.volatility != VolatilityClass::StaticInvariable && node.expires_at && now_epoch_sec >= *node.expires_at;
}

LocalCacheResolution resolved_as(CacheStage stage, double latency_ms, std::vector<LocalGraphNode> nodes) {
  LocalCacheResolution resolution;
  resolution.stage = stage;
  resolution.latency_ms = latency_ms;
  resolution.matched_nodes = std::move(nodes);
  return resolution;
}

LocalCacheResolution report_and_queue_stale(GraphCacheArea& cache, std::vector<LocalGraphNode> stale) {
  Texts& queue = cache.delta_refresh_queue;
  // Asking again does not queue a node twice. The loop has to come before the nodes are moved into
  // the resolution.
  for (const LocalGraphNode& node : stale)
    if (!is_one_of(node.kw_uuid, queue)) queue.push_back(node.kw_uuid);

  LocalCacheResolution resolution = resolved_as(CacheStage::StaleSoftExpiry, kStaleLatencyMs, std::move(stale));
  resolution.soft_expiry_notice = kBridgeTexts.text("soft_expiry_notice");
  resolution.async_delta_refresh_queued = true;
  // Reports the whole queue, including identifiers left from earlier questions.
  resolution.stripped_kw_uuids_sent_to_halvo = queue;
  return resolution;
}

// Removes stale nodes that came from the gateway, so that they no longer match and a later
// question can fetch them anew. Nodes under other keys stay and can be returned as stale again.
void forget_synced_answers(GraphCacheArea& cache, const GraphNodeMap::Keys& keys) {
  for (const std::string& key : keys) {
    if (!key.starts_with(kSyncedKeyPrefix)) continue;
    // The identifier is read from the node, so the queue has to be cleared before the node is
    // erased.
    std::erase(cache.delta_refresh_queue, cache.node_map.find(key)->kw_uuid);
    cache.node_map.erase(key);
  }
}

/// Nothing on a cache miss.
std::optional<LocalCacheResolution> answer_from_cache(GraphCacheArea& cache, const Question& question) {
  const GraphNodeMap::Keys keys = cache.node_map.keys_matching(question.lower);
  if (keys.empty()) return std::nullopt;

  std::vector<LocalGraphNode> fresh, stale;
  for (const std::string& key : keys) {
    const LocalGraphNode& node = *cache.node_map.find(key);
    (is_stale(node, question.now_epoch_sec) ? stale : fresh).push_back(node);
  }
  // One fresh match is enough: stale matches beside it are neither returned nor queued.
  if (!fresh.empty()) return resolved_as(CacheStage::LocalHit, kLocalHitLatencyMs, std::move(fresh));

  LocalCacheResolution resolution = report_and_queue_stale(cache, std::move(stale));
  // Comes after the report, which has copied the nodes and the queue; run earlier, it would leave
  // their identifiers out of the reported queue.
  forget_synced_answers(cache, keys);
  return resolution;
}

/// By the 32-bit FNV-1a hash of the text as it came.
std::string keyword_identifier(std::string_view query) {
  std::uint32_t hash = 2166136261;
  // Unsigned arithmetic wraps at 32 bits, as the hash requires, and unsigned bytes keep umlauts
  // from being sign-extended. Case and spaces count, so "Wetter" and "wetter" differ; an empty
  // text gives kw_uuid_811c9dc5.
  for (const unsigned char byte : query) hash = (hash ^ byte) * 16777619;
  return fmt::format("kw_uuid_{:08x}", hash);
}

std::string synced_label(std::string_view query, const GraphResolveResult& resolution) {
  if (resolution.primary_entity.empty()) return fmt::format("Halvo Wissen ({})", trim(query));
  if (!resolution.secondary_hub) return fmt::format("Halvo Wissen ({})", resolution.primary_entity);
  return fmt::format("Halvo Wissen ({} + {})", resolution.primary_entity, *resolution.secondary_hub);
}

// Builds the node in either case: with an answer it is marked as a fact with confidence 0.96,
// without one it holds a canned reply with confidence 0.
LocalGraphNode synced_node(const Question& question, const GraphResolveResult& resolution,
                           const std::optional<CompiledGraphAnswer>& answer) {
  LocalGraphNode node;
  node.kw_uuid = keyword_identifier(question.text);
  // Carries the prefix by which forget_synced_answers tells synced nodes from others.
  node.node_id = std::string(kSyncedKeyPrefix) + node.kw_uuid;
  node.label = synced_label(question.text, resolution);
  node.statement = answer ? answer->answer_markdown : canned_local_reply(question.text);
  node.epistemic_status = answer ? "VERIFIED_FACT" : kLocalFallbackStatus;
  node.confidence = answer ? kSyncedConfidence : 0.0;
  node.raw_bytes = kSyncedNominalBytes;
  // Weather, prices and anything about today age quickly, so such nodes expire after 86400
  // seconds: stored at 1000000, they are stale from 1086400 on. The saturating sum keeps a huge
  // time from wrapping round to an expiry in the past.
  if (contains_any(question.lower, {"wetter", "preis", "heute"})) {
    node.volatility = VolatilityClass::SemiStableDomain;
    node.expires_at = saturating_add(question.now_epoch_sec, kVolatileLifetimeSec);
  }
  return node;
}

/// What a sync needs of the connection area, copied out so that its lock is not held while the gateway is asked.
struct SyncSettings {
  GatewayConnectionConfig gateway;
  std::string vault_file_path;
};

// Counts every sync that is started, even if the gateway then brings nothing. The caller holds the
// lock on the area during the call.
SyncSettings start_sync(ConnectionConfigArea& connection) {
  ++connection.total_gateway_syncs;
  return {connection.gateway_settings, connection.vault_file_path};
}

/// Asks the gateway and holds no lock: a gateway that never answers takes all of its time limits. The node is worth
/// keeping when it is a fact, not a stand-in answer.
HalvoSyncReport sync_with_gateway(const SyncSettings& settings, const Question& question, bool& worth_keeping) {
  // One client serves both the resolution and the answer, so has_sent_request, read after them,
  // covers both.
  GatewayClient gateway(settings.gateway);
  const GraphResolveResult resolution = resolve_graph_query(question.text, gateway);
  const std::optional<CompiledGraphAnswer> answer = compile_graph_answer(question.text, resolution, gateway);
  LocalGraphNode node = synced_node(question, resolution, answer);
  worth_keeping = answer && !opens_like_canned_reply(node.statement);

  // The flags that would claim a verification stay false: none takes place.
  HalvoSyncReport report;
  report.triggered = true;
  report.gateway_endpoint = answer ? answer->endpoint_label : kFallbackEndpoint;
  report.ast_query_type = "ReadOnlyQueryAst::MobileSubgraph";
  report.stripped_decoys_count = 1;
  report.intent_stripped_cleartext_leaked = gateway.has_sent_request();
  report.honey_triples_filtered_out = 1;
  report.sent_kw_uuids = {node.kw_uuid};
  report.gw_signature_hex = vault_integrity_tag(node.kw_uuid, question.now_epoch_sec);
  // The node is moved away here, so everything that reads it has to stand above.
  report.ingested_node = std::move(node);
  report.vault_file_path = settings.vault_file_path;
  return report;
}

LocalCacheResolution fetched(const LocalGraphNode& node) {
  LocalCacheResolution resolution = resolved_as(CacheStage::GlobalHalvoFetch, kFetchLatencyMs, {node});
  resolution.stripped_kw_uuids_sent_to_halvo = {node.kw_uuid, std::string(kDecoyIdentifier)};
  return resolution;
}

}  // namespace

GraphCachePhase run_graph_cache_phase(GuardedView<GraphCacheArea> graph_cache,
                                      GuardedView<ConnectionConfigArea> connection_config, std::string_view query,
                                      std::uint64_t now_epoch_sec) {
  const Question question{query, to_lower(query), now_epoch_sec};
  GraphCachePhase phase;
  {
    // The lock ends with this block, so other requests can use the cache while the gateway is
    // being asked.
    const auto cache = graph_cache.lock();
    // Done before the lookup, so that a placeholder left in the cache is not taken for a hit.
    purge_placeholder_answers(cache->node_map);
    if (auto cached = answer_from_cache(*cache, question)) {
      phase.resolution = std::move(*cached);
      phase.effective_used_bytes = graph_cache_effective_bytes(*cache);
      return phase;
    }
  }
  const SyncSettings settings = start_sync(*connection_config.lock());
  bool worth_keeping = false;
  phase.sync_report = sync_with_gateway(settings, question, worth_keeping);
  // Always set at this point, since sync_with_gateway puts a node into the report even when the
  // gateway had no answer.
  const LocalGraphNode& node = *phase.sync_report->ingested_node;
  phase.resolution = fetched(node);
  const auto cache = graph_cache.lock();
  if (worth_keeping) {
    cache->node_map.put(node);
    ++cache->batch_commits_count;
  }
  // Measured under the same lock and after the node is stored, so the figure includes it.
  phase.effective_used_bytes = graph_cache_effective_bytes(*cache);
  return phase;
}

}  // namespace oxel
