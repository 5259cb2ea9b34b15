/*
 * Builds the model settings from built-in defaults, environment variables and a stored vault. A
 * fresh configuration takes the first variable set from a list of names for each setting. Adopting
 * stored settings replaces the configuration as a whole and then applies the environment once
 * more, but with narrower lists of names, so general variables fill in defaults without displacing
 * what was stored.
 */
#include "llm_verbalizer/llm_config.h"

#include "halvo_bridge/gateway_config.h"
#include "support/environment.h"
#include "support/text.h"

namespace oxel {
namespace {

using VariableNames = std::initializer_list<const char*>;

/// A blank variable keeps the default, and also hides the variables behind it.
void take_from_env(std::string& setting, VariableNames names) {
  if (auto value = first_variable(names); value && !is_blank(*value)) setting = std::move(*value);
}

LlmProvider provider_from_env() {
  const std::string slug = to_lower(env_var("OXEL_LLM_PROVIDER").value_or(""));
  // These names are understood only in the environment variable; parse_provider_slug on its own
  // turns "gateway" into Auto. An unset variable becomes an empty slug and ends as Auto as well.
  if (is_one_of(slug, {"gateway", "gateway_llm", "gateway_proxy"})) return LlmProvider::HalvoGatewayProxy;
  return parse_provider_slug(slug);
}

// Copies a setting only if one of its own variables is set. The general names, such as
// OXEL_LLM_ENDPOINT or OPENAI_API_KEY, are absent from these lists on purpose of precedence: they
// must not replace a stored value.
void apply_env_overrides(LlmProviderConfig& config) {
  const LlmProviderConfig from_env = default_llm_config_from_env();
  const auto take_if_set = [&](auto LlmProviderConfig::*setting, VariableNames names) {
    if (first_variable(names)) config.*setting = from_env.*setting;
  };
  take_if_set(&LlmProviderConfig::provider, {"OXEL_LLM_PROVIDER"});
  take_if_set(&LlmProviderConfig::ollama_endpoint, {"OXEL_OLLAMA_ENDPOINT"});
  take_if_set(&LlmProviderConfig::halvo_proxy_endpoint, {"OXEL_HALVO_PROXY_ENDPOINT", "OXEL_GATEWAY_URL"});
  take_if_set(&LlmProviderConfig::model_id, {"OXEL_LLM_MODEL"});
  take_if_set(&LlmProviderConfig::api_key, {"OXEL_LLM_API_KEY"});
  if (env_var("OXEL_OPENAI_ENDPOINT")) {
    // The second call overwrites the first, so OXEL_OPENAI_COMPAT_ENDPOINT wins when both hold a
    // value, the same precedence as in default_llm_config_from_env.
    take_from_env(config.openai_compat_endpoint, {"OXEL_OPENAI_ENDPOINT"});
    take_from_env(config.openai_compat_endpoint, {"OXEL_OPENAI_COMPAT_ENDPOINT"});
  }
}

}  // namespace

LlmProviderConfig LlmProviderConfig::json_defaults() { return default_llm_config_from_env(); }

// Within each list the earlier name takes precedence, so the program's own key variable comes
// before those shared with other tools.
LlmProviderConfig default_llm_config_from_env() {
  LlmProviderConfig config;
  config.provider = provider_from_env();
  take_from_env(config.ollama_endpoint, {"OXEL_OLLAMA_ENDPOINT", "OXEL_LLM_ENDPOINT"});
  take_from_env(config.openai_compat_endpoint, {"OXEL_OPENAI_COMPAT_ENDPOINT", "OXEL_OPENAI_ENDPOINT"});
  take_from_env(config.halvo_proxy_endpoint, {"OXEL_HALVO_PROXY_ENDPOINT", "OXEL_GATEWAY_URL", "OXEL_HALVO_API_ADDR"});
  take_from_env(config.model_id, {"OXEL_LLM_MODEL"});
  take_from_env(config.api_key, {"OXEL_LLM_API_KEY", "OPENAI_API_KEY", "GEMINI_API_KEY", "DASHSCOPE_API_KEY"});
  const std::string timeout = env_var("OXEL_LLM_TIMEOUT_MS").value_or("");
  // An unset or unreadable timeout keeps the default: "abc" leaves 15000 ms.
  config.timeout_ms = parse_integer<std::uint64_t>(timeout).value_or(config.timeout_ms);
  return config;
}

void adopt_stored_llm_settings(LlmProviderConfig& config, LlmProviderConfig stored) {
  // Has to run before the move below, while config still holds the current values that replace the
  // rejected ones.
  for (const auto setting : {&LlmProviderConfig::ollama_endpoint, &LlmProviderConfig::openai_compat_endpoint,
                             &LlmProviderConfig::halvo_proxy_endpoint, &LlmProviderConfig::api_key})
    if (has_control_char(stored.*setting)) stored.*setting = config.*setting;
  config = std::move(stored);
  // Comes last, so that explicitly set variables win over the vault.
  apply_env_overrides(config);
}

void set_model_key(LlmProviderConfig& config, std::string_view api_key) {
  // A key with a control character is dropped without an error, and the previous key stays in use.
  if (!has_control_char(api_key)) config.api_key = api_key;
}

Json llm_config_to_value(LlmProviderConfig config) {
  // Masks the key in the by-value copy, so the caller's settings keep the real one.
  config.api_key = masked_key(config.api_key);
  return to_value(config);
}

LlmProvider parse_provider_slug(std::string_view slug) {
  const std::string name = to_lower(slug);
  if (is_one_of(name, {"ollama", "localollama", "local_ollama"})) return LlmProvider::LocalOllama;
  // Different servers and services share one entry because they are all reached through the
  // OpenAI-style chat call; the endpoint setting tells them apart.
  if (is_one_of(name, {"openai", "openai_compat", "openaicompatible", "vllm", "qwen", "groq", "gemini", "llamacpp",
                       "deepseek", "openrouter"}))
    return LlmProvider::OpenAiCompatible;
  if (is_one_of(name, {"cloud", "proxy", "halvo_proxy", "halvogatewayproxy"})) return LlmProvider::HalvoGatewayProxy;
  if (is_one_of(name, {"deterministic", "native", "deterministicnative", "offline"}))
    return LlmProvider::DeterministicNative;
  return LlmProvider::Auto;
}

}  // namespace oxel
