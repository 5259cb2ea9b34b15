#pragma once

#include <cstdint>
#include <string>

#include "halvo_bridge/gateway_config.h"

namespace oxel {

struct GatewayProbeReport {
  /// An address answered with a 2xx status.
  bool reachable = false;
  std::string configured_gateway_url;
  GatewayConfigSource config_source = GatewayConfigSource::DefaultLocal;
  std::string compiled_default_url;
  std::string active_endpoint_used;
  bool tcp_connected = false;
  /// Status and latency are those of the last reply; 0 when there was none.
  std::uint16_t http_status_code = 0;
  std::uint64_t latency_ms = 0;
  std::string status_message;
};
BOOST_DESCRIBE_STRUCT(GatewayProbeReport, (),
                      (reachable, configured_gateway_url, config_source, compiled_default_url, active_endpoint_used,
                       tcp_connected, http_status_code, latency_ms, status_message))

/// Asks the gateway's addresses for their health until one is well. A failure is a report like any other.
GatewayProbeReport probe_gateway(const GatewayConnectionConfig& settings);

}  // namespace oxel
