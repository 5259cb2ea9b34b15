#pragma once

#include <string>

#include "support/describe.h"

namespace oxel {

/// Where the knowledge-graph gateway is, and how to authenticate to it.
struct GatewayConnectionConfig {
  std::string gateway_url;
  std::string fallback_url;
  std::string api_key;
  std::string config_source;
  bool auto_sync_llm_proxy = true;
  std::string compiled_default_url;
};
BOOST_DESCRIBE_STRUCT(GatewayConnectionConfig, (),
                      (gateway_url, fallback_url, api_key, config_source, auto_sync_llm_proxy, compiled_default_url))

}  // namespace oxel
