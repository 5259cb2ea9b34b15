#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "halvo_bridge/gateway_client.h"
#include "halvo_bridge/query_resolution.h"

namespace oxel {

struct CompiledGraphAnswer {
  std::string answer_markdown;
  /// Names the address that answered.
  std::string endpoint_label;
};

/// A German answer out of the text chunks, facts and neighbouring concepts that the gateway has on the resolved
/// entities. The first address that brings anything decides. Nothing for small talk, and when no address does.
std::optional<CompiledGraphAnswer> compile_graph_answer(std::string_view query, const GraphResolveResult& resolution,
                                                        GatewayClient& gateway);

}  // namespace oxel
