#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "support/json_reader.h"

namespace oxel {

BOOST_DEFINE_ENUM_CLASS(LlmProvider, Auto, LocalOllama, OpenAiCompatible, HalvoGatewayProxy, DeterministicNative)

inline constexpr std::string_view kDefaultOpenAiEndpoint = "http://127.0.0.1:8080";

/// How to reach a language model. In the vault every member may be missing, and then comes from the environment.
/// Endpoints and key end up in request headers, so from every source a value that holds a control character is ignored.
struct LlmProviderConfig {
  LlmProvider provider = LlmProvider::Auto;
  std::string ollama_endpoint = "http://127.0.0.1:11434";
  std::string openai_compat_endpoint{kDefaultOpenAiEndpoint};
  std::string halvo_proxy_endpoint = "http://127.0.0.1:9981";
  std::string model_id = "gemma3:4b";
  /// Empty when there is none.
  std::string api_key;
  double temperature = 0.35;
  std::uint64_t max_completion_tokens = 512;
  std::uint64_t timeout_ms = 15'000;
  bool enforce_local_in_strict_company_mode = true;
  bool scrub_pii_before_remote = true;

  bool operator==(const LlmProviderConfig&) const = default;

  static constexpr bool kAllDefaulted = true;
  static constexpr std::array kAliases{FieldAlias{"openai_endpoint", "openai_compat_endpoint"},
                                       FieldAlias{"model_name", "model_id"}};
  static LlmProviderConfig json_defaults();
};
BOOST_DESCRIBE_STRUCT(LlmProviderConfig, (),
                      (provider, ollama_endpoint, openai_compat_endpoint, halvo_proxy_endpoint, model_id, api_key,
                       temperature, max_completion_tokens, timeout_ms, enforce_local_in_strict_company_mode,
                       scrub_pii_before_remote))

/// The defaults, as far as the environment does not say otherwise.
LlmProviderConfig default_llm_config_from_env();

/// Installs the settings read from a vault, and then lets what the environment names explicitly override them.
void adopt_stored_llm_settings(LlmProviderConfig& config, LlmProviderConfig stored);

/// Takes `api_key` as it stands, unless it is ignored.
void set_model_key(LlmProviderConfig& config, std::string_view api_key);

/// The settings as a reply may show them, with the key masked.
Json llm_config_to_value(LlmProviderConfig config);

/// The provider that a request means by "ollama", "groq", "offline" and so on, in any case; otherwise `Auto`.
LlmProvider parse_provider_slug(std::string_view slug);

}  // namespace oxel
