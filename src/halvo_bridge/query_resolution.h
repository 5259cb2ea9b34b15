#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "halvo_bridge/gateway_client.h"
#include "support/json_view.h"
#include "support/text.h"

namespace oxel {

/// A term as it was typed, and as the resolver took it to be meant.
struct ResolverCorrection {
  std::string original;
  std::string corrected;
};

/// What a question is about.
struct GraphResolveResult {
  /// Empty only for a question without words.
  std::string primary_entity;
  /// The entities to expand from, the primary one among them.
  Texts candidate_hubs;
  std::optional<ResolverCorrection> typo_correction;
  /// A Markdown line on why this entity was chosen over others.
  std::optional<std::string> disambiguation_note;
  /// A second entity that the answer should cover too.
  std::optional<std::string> secondary_hub;
};

/// Nothing unless the reply names a primary entity; all else in it is optional.
std::optional<GraphResolveResult> parse_resolve_response(JsonView reply);

/// Asks the local resolver script if there is one, then the gateway's addresses, and at last guesses from the words.
GraphResolveResult resolve_graph_query(std::string_view query, GatewayClient& gateway);

}  // namespace oxel
