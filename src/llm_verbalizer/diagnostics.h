#pragma once

/// Lets the user see whether the model settings work before relying on them. Nothing here changes any state.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "llm_verbalizer/llm_config.h"
#include "support/text.h"

namespace oxel {

struct LlmVerifyReport {
  bool verified = false;
  std::string provider_tested;
  std::string endpoint_tested;
  std::string model_used;
  std::uint64_t latency_ms = 0;
  std::string sample_reply;
  std::optional<std::string> error;
};
BOOST_DESCRIBE_STRUCT(LlmVerifyReport, (),
                      (verified, provider_tested, endpoint_tested, model_used, latency_ms, sample_reply, error))

/// Sends one fixed instruction to the provider. `Auto` tries the gateway, the OpenAI-compatible server and Ollama, and
/// is always verified, because the deterministic answer remains.
LlmVerifyReport verify_llm_provider(LlmProviderConfig config, std::string_view gateway_key);

struct LlmProbeReport {
  bool ollama_reachable = false;
  std::string ollama_endpoint;
  Texts ollama_models;
  bool openai_compat_reachable = false;
  std::string openai_compat_endpoint;
  Texts openai_compat_models;
  bool halvo_proxy_reachable = false;
  std::string halvo_proxy_endpoint;
  bool halvo_proxy_cloud_configured = false;
  std::string recommended_active_route;
  std::uint64_t probe_latency_ms = 0;
};
BOOST_DESCRIBE_STRUCT(LlmProbeReport, (),
                      (ollama_reachable, ollama_endpoint, ollama_models, openai_compat_reachable,
                       openai_compat_endpoint, openai_compat_models, halvo_proxy_reachable, halvo_proxy_endpoint,
                       halvo_proxy_cloud_configured, recommended_active_route, probe_latency_ms))

/// Asks each of the three servers whether it is there and what it offers, without running a model.
LlmProbeReport probe_llm_servers(const LlmProviderConfig& config, std::string_view gateway_key);

}  // namespace oxel
