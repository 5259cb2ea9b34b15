/*
 * Two plain records carry the outcome of one question: what the local lookup found, and what a
 * gateway sync did if one was needed. They hold data and no logic. The Boost.Describe lists repeat
 * the fields by hand, so a field missing there stays invisible to code that reflects over the
 * struct.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "halvo_bridge/graph_node.h"

namespace oxel {

BOOST_DEFINE_ENUM_CLASS(CacheStage, LocalHit, StaleSoftExpiry, GlobalHalvoFetch)
constexpr auto json_spelling(CacheStage) { return Spelling::ScreamingSnake; }

/// What the local graph cache knew about a message.
struct LocalCacheResolution {
  // A fresh resolution already reads as a local hit, so any other outcome has to set the stage
  // explicitly.
  CacheStage stage = CacheStage::LocalHit;
  double latency_ms = 0;
  std::vector<LocalGraphNode> matched_nodes;
  std::optional<std::string> soft_expiry_notice;
  bool async_delta_refresh_queued = false;
  std::vector<std::string> stripped_kw_uuids_sent_to_halvo;
};
BOOST_DESCRIBE_STRUCT(LocalCacheResolution, (),
                      (stage, latency_ms, matched_nodes, soft_expiry_notice, async_delta_refresh_queued,
                       stripped_kw_uuids_sent_to_halvo))

/// What was asked of the gateway after a cache miss, and what came of it.
struct HalvoSyncReport {
  // The verification flags start false and the counts at zero, so a report that is given up
  // half-way claims no check that did not run.
  bool triggered = false;
  std::string gateway_endpoint;
  std::string ast_query_type;
  std::vector<std::string> sent_kw_uuids;
  std::uint64_t stripped_decoys_count = 0;
  bool intent_stripped_cleartext_leaked = false;
  bool h3_k_anonymity_verified = false;
  std::uint64_t honey_triples_filtered_out = 0;
  bool gw_signature_verified = false;
  std::string gw_signature_hex;
  std::optional<LocalGraphNode> ingested_node;
  bool persisted_to_disk = false;
  std::string vault_file_path;
};
BOOST_DESCRIBE_STRUCT(HalvoSyncReport, (),
                      (triggered, gateway_endpoint, ast_query_type, sent_kw_uuids, stripped_decoys_count,
                       intent_stripped_cleartext_leaked, h3_k_anonymity_verified, honey_triples_filtered_out,
                       gw_signature_verified, gw_signature_hex, ingested_node, persisted_to_disk, vault_file_path))

}  // namespace oxel
