#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "halvo_bridge/gateway_config.h"
#include "halvo_bridge/gateway_probe.h"

namespace oxel {

/// The `connection_config` area: where the vault and the gateway are.
struct ConnectionConfigArea {
  std::string vault_file_path;
  /// A vault that could not be loaded at start-up, until a save has moved it out of the way.
  std::optional<std::string> damaged_vault_path;
  /// A vault that the system failed to read at start-up. No save replaces it, since that would lose what it holds,
  /// until a load from it succeeds.
  std::optional<std::string> unread_vault_path;
  GatewayConnectionConfig gateway_settings;
  std::optional<GatewayProbeReport> last_probe;
  std::uint64_t total_gateway_syncs = 0;
};

/// The area at start-up. Nothing is probed or connected.
ConnectionConfigArea connection_config_from_env();

}  // namespace oxel
