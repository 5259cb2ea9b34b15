/*
 * Tests and probes the configured model routes and turns the outcomes into reports that can be
 * shown as they are. A verification sends one short test message through the same backend calls
 * that the program uses for chat, by way of run_test, which times the call and fills the report
 * for success and failure alike. The automatic mode chains these tests and ends with the built-in
 * synthesizer's report. A probe asks for model lists and gateway status instead, and derives a
 * recommended route from what it found. Settings are taken by value or as const, so the test
 * values stay in local copies.
 */
#include "llm_verbalizer/diagnostics.h"

#include "llm_verbalizer/backends.h"
#include "llm_verbalizer/deterministic_answer.h"
#include "llm_verbalizer/texts.h"
#include "support/clock.h"

namespace oxel {
namespace {

using enum LlmProvider;

constexpr double kTestTemperature = 0.1;
constexpr std::uint64_t kTestMaxTokens = 64;
// Replaces the configured timeout for the Ollama attempt in the automatic sequence, which comes
// after the other attempts have already used up time.
constexpr std::uint64_t kLastResortTimeoutMs = 2500;

/// `ask` is handed the test message; `url` is where it sends it.
LlmVerifyReport run_test(const LlmProviderConfig& config, LlmProvider provider, std::string url, auto ask) {
  const Stopwatch stopwatch;
  const std::array messages{ChatMessage{ChatRole::User, kVerbalizerTexts.text("test_instruction")}};
  const Result<ModelReply> outcome = ask(config, messages);
  // A failed call has no reply to describe, so the configured model, the provider and the intended
  // URL stand in, with an empty sample text. A successful reply reports its own values, which may
  // differ: the gateway backend, for one, rewrites provider and endpoint when it went to the
  // upstream directly.
  const ModelReply shown =
      outcome.value_or(ModelReply{.model = config.model_id, .provider = json_name(provider), .endpoint = url});
  return {.verified = outcome.has_value(),
          .provider_tested = shown.provider,
          .endpoint_tested = shown.endpoint,
          .model_used = shown.model,
          .latency_ms = stopwatch.elapsed_ms(),
          .sample_reply = shown.text,
          .error = outcome ? std::nullopt : std::optional(outcome.error())};
}

LlmVerifyReport test_ollama(const LlmProviderConfig& config) {
  return run_test(config, LocalOllama, ollama_chat_url(config), call_ollama_chat);
}

LlmVerifyReport test_openai(const LlmProviderConfig& config) {
  return run_test(config, OpenAiCompatible, openai_chat_url(config), call_openai_compatible_chat);
}

LlmVerifyReport test_gateway(const LlmProviderConfig& config, std::string_view gateway_key) {
  // The lambda below holds this by reference. That works because run_test calls it before
  // returning, while the local is still alive; an ask that was kept for later would need its own
  // copy.
  const GatewayModelCall call{
      .gateway_key = std::string(gateway_key),
      .upstream = upstream_hint(config),
      .context = {kVerbalizerTexts.text("test_gateway_query"), kVerbalizerTexts.text("test_gateway_draft")}};
  return run_test(config, HalvoGatewayProxy, gateway_llm_url(config),
                  [&call](const auto& settings, ChatMessages messages) {
                    // The gateway call needs a third argument, so this lambda adapts it to the
                    // two-argument form in which run_test invokes each backend.
                    return call_halvo_gateway_llm(settings, messages, call);
                  });
}

/// No model answered, so nothing is verified: the built-in synthesizer writes the answers, and the report says so.
LlmVerifyReport synthesizer_report(std::string_view reply_key) {
  return {.verified = false,
          .provider_tested = json_name(DeterministicNative),
          .endpoint_tested = std::string(kSynthesizerEndpoint),
          .model_used = std::string(kSynthesizerModel),
          .sample_reply = kVerbalizerTexts.text(reply_key),
          .error = kVerbalizerTexts.text("test_no_model")};
}

// Stops at the first provider that answers, so a later server is contacted only after the earlier
// ones failed or were skipped. A gateway or OpenAI-compatible success is returned with the latency
// of its own call.
LlmVerifyReport test_in_turn(LlmProviderConfig config, std::string_view gateway_key) {
  const Stopwatch stopwatch;
  if (LlmVerifyReport report = test_gateway(config, gateway_key); report.verified) return report;
  if (!is_blank(config.api_key) || config.openai_compat_endpoint != kDefaultOpenAiEndpoint)
    if (LlmVerifyReport report = test_openai(config); report.verified) return report;

  config.timeout_ms = kLastResortTimeoutMs;
  LlmVerifyReport report = test_ollama(config);
  if (!report.verified) report = synthesizer_report("test_reply_offline");
  report.provider_tested.insert(0, "Auto -> ");
  // Overwrites the latency of the single test with that of the whole sequence, so the time spent
  // on failed attempts shows. The synthesizer's report would otherwise keep its default of 0.
  report.latency_ms = stopwatch.elapsed_ms();
  return report;
}

// Picks the first usable route in a fixed order of preference. The cloud flag has to be tested
// before mere reachability: it can be true only when the gateway also answered, so the other order
// would hide it.
std::string recommend_route(const LlmProbeReport& probe, const std::string& configured_model) {
  const auto with_model = [&](LlmProvider provider, const Texts& models) {
    // A server may answer with an empty model list. The configured model is named then; otherwise
    // the first one listed is, whether or not it is the configured one.
    return fmt::format("{} ({})", variant_name(provider), models.empty() ? configured_model : models.front());
  };
  if (probe.halvo_proxy_cloud_configured) return "HalvoGatewayProxy (Gateway Server/Remote LLM)";
  if (probe.halvo_proxy_reachable) return "HalvoGatewayProxy (Gateway Unified Engine + Graph)";
  if (probe.openai_compat_reachable) return with_model(OpenAiCompatible, probe.openai_compat_models);
  if (probe.ollama_reachable) return with_model(LocalOllama, probe.ollama_models);
  return "DeterministicNative (Offline Safe Mode)";
}

}  // namespace

// The low temperature and the limit of 64 tokens keep the test reply short and steady. Both are
// set on the copy before the switch, so they hold for every provider tested.
LlmVerifyReport verify_llm_provider(LlmProviderConfig config, std::string_view gateway_key) {
  config.temperature = kTestTemperature;
  config.max_completion_tokens = kTestMaxTokens;
  switch (config.provider) {
    case Auto: return test_in_turn(config, gateway_key);
    case LocalOllama: return test_ollama(config);
    case OpenAiCompatible: return test_openai(config);
    case HalvoGatewayProxy: return test_gateway(config, gateway_key);
    case DeterministicNative: break;
  }
  return synthesizer_report("test_reply_deterministic");
}

LlmProbeReport probe_llm_servers(const LlmProviderConfig& config, std::string_view gateway_key) {
  const Stopwatch stopwatch;
  const std::optional<Texts> ollama = list_ollama_models(config);
  const std::optional<Texts> openai = list_openai_models(config);
  // Carries three states: no value when the gateway did not answer, false when it answered without
  // a model, true when it has one. The report splits them into the reachable and the cloud flag.
  const std::optional<bool> gateway = gateway_has_model(config, gateway_key);
  LlmProbeReport report{.ollama_reachable = ollama.has_value(),
                        .ollama_endpoint = config.ollama_endpoint,
                        .ollama_models = ollama.value_or(Texts()),
                        .openai_compat_reachable = openai.has_value(),
                        .openai_compat_endpoint = config.openai_compat_endpoint,
                        .openai_compat_models = openai.value_or(Texts()),
                        .halvo_proxy_reachable = gateway.has_value(),
                        .halvo_proxy_endpoint = config.halvo_proxy_endpoint,
                        .halvo_proxy_cloud_configured = gateway.value_or(false),
                        .probe_latency_ms = stopwatch.elapsed_ms()};
  // Has to follow the construction of the report, because the recommendation reads its finished
  // flags and model lists.
  report.recommended_active_route = recommend_route(report, config.model_id);
  return report;
}

}  // namespace oxel
