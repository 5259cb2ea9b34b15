#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "support/describe.h"
#include "ui_protocol/sphere.h"

namespace oxel {

/// How fast a fact goes stale.
BOOST_DEFINE_ENUM_CLASS(VolatilityClass, StaticInvariable, SemiStableDomain, VolatileStream)
constexpr auto json_spelling(VolatilityClass) { return Spelling::ScreamingSnake; }

/// One cached fact.
struct LocalGraphNode {
  std::string node_id;
  std::string kw_uuid;
  std::string label;
  std::string statement;
  VolatilityClass volatility = VolatilityClass::StaticInvariable;
  std::optional<std::uint64_t> expires_at;
  VaultSlice vault_slice = VaultSlice::PrivateVault;
  std::string epistemic_status;
  double confidence = 0;
  std::uint64_t raw_bytes = 0;
};
BOOST_DESCRIBE_STRUCT(LocalGraphNode, (),
                      (node_id, kw_uuid, label, statement, volatility, expires_at, vault_slice, epistemic_status,
                       confidence, raw_bytes))

/// The `epistemic_status` of a canned reply that stands in for an answer of the gateway.
inline constexpr std::string_view kLocalFallbackStatus = "LOCAL_FALLBACK";

/// Such a node is reported but never stored, and must not be counted or used as a fact.
inline bool is_local_fallback(const LocalGraphNode& node) { return node.epistemic_status == kLocalFallbackStatus; }

}  // namespace oxel
