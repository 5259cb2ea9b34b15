/*
 * Gets an answer through the Halvo gateway and falls back step by step when the gateway has no
 * model behind it. The conversation is posted to the verbalize path and the reply is read into a
 * ModelReply. If the gateway reports that it has no model, or its reply turns out to be made
 * without one, the upstream server is asked directly; after that the gateway's pipeline or the
 * prepared draft supplies the text. Each fallback sets its own provider label, so reports show
 * which way an answer came.
 */
#include "halvo_bridge/gateway_config.h"
#include "llm_verbalizer/backends.h"
#include "llm_verbalizer/model_server.h"

namespace oxel {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kVerbalizePath = "/api/v1/oxel/llm-verbalize";
constexpr std::string_view kInteractPath = "/api/v1/oxel-app/interact";
// The one status that opens the fallback routes. Other failures of the verbalize call go back to
// the caller as errors.
constexpr std::uint16_t kGatewayHasNoModel = 503;

std::string base_url(const LlmProviderConfig& config) {
  return std::string(without_trailing_slashes(trim(config.halvo_proxy_endpoint)));
}

// The gateway key is sent in two forms, as an X-API-Key header and as basic authentication. It is
// separate from the model's api_key, which travels in the request body.
ModelServer gateway_server(const LlmProviderConfig& config, std::string_view key,
                           Milliseconds connect_timeout = 400ms) {
  return {.name = "Halvo LLM",
          .base_url = base_url(config),
          .headers = {fmt::format("X-API-Key: {}", key), "Authorization: Basic " + basic_auth_token(key)},
          .connect_timeout = connect_timeout};
}

Json verbalize_request(const LlmProviderConfig& config, ChatMessages messages, const GatewayModelCall& call) {
  Json request = chat_request(config.model_id, messages);
  request.update(
      {{"api_key", config.api_key}, {"temperature", config.temperature}, {"max_tokens", config.max_completion_tokens}});
  // The member is left out entirely when there is no hint, rather than sent empty.
  if (call.upstream) request["upstream_base_url"] = *call.upstream;
  return request;
}

Result<ModelReply> read_verbalized(JsonView reply, const LlmProviderConfig& config) {
  // Only an explicit false counts as a refusal. A reply without the flag compares unequal to false
  // and is judged by its text.
  if (reply["llm_generated"].flag() == false)
    return fail(reply["reason"].text_or("No external LLM configured on Halvo server"));
  std::string text = answer_text(reply["verbalized_text"], reply["content"]);
  if (text.empty()) return fail("Empty content from Halvo LLM Proxy");
  return ModelReply{.text = std::move(text),
                    .model = reply["model"].text_or(config.model_id),
                    .provider = reply["provider_used"].text_or(reply["provider"].text_or("HalvoGatewayProxy")),
                    .endpoint = gateway_llm_url(config)};
}

/// The gateway has only recited its own facts.
bool was_made_without_model(const ModelReply& reply) {
  return reply.model == "oxel-gateway-epistemic-v1" || reply.text.starts_with("Verifizierter Fakt (VolatilityClass");
}

// Returns nothing both when there is no upstream and when the upstream fails, so the caller can
// simply go on to its next fallback. The copy of the settings is redirected to the upstream, while
// the caller's endpoint stays as it was.
std::optional<ModelReply> ask_upstream(LlmProviderConfig config, ChatMessages messages, const GatewayModelCall& call) {
  if (!call.upstream) return std::nullopt;
  config.openai_compat_endpoint = *call.upstream;
  Result<ModelReply> reply = call_openai_compatible_chat(config, messages);
  if (!reply) return std::nullopt;
  reply->provider = "HalvoGatewayProxy (Remote-Upstream)";
  // Shows both hops, the gateway's URL and then the upstream's, although this request went to the
  // upstream directly.
  reply->endpoint = fmt::format("{} -> {}", gateway_llm_url(config), *call.upstream);
  return std::move(*reply);
}

/// Has the gateway's own pipeline validate the draft.
std::optional<ModelReply> ask_gateway_pipeline(const LlmProviderConfig& config, const GatewayModelCall& call) {
  const auto& [query, draft] = call.context;
  const Json request = {{"query", query}, {"draft_override", draft}, {"simulated_turn_number", 1}};
  const auto outcome = gateway_server(config, call.gateway_key).post(kInteractPath, request, config.timeout_ms);
  if (!outcome) return std::nullopt;

  const JsonView reply = *outcome;
  const std::string text =
      answer_text(reply["kapp3_reverse_validation"]["final_validated_text"], reply["summary_first_answer"]);
  // A reply without validated text or summary yields the draft that was sent, so a successful
  // request does not come back empty unless the draft itself is.
  return ModelReply{.text = text.empty() ? draft : text,
                    .model = reply["kapp4_slm_lifecycle"]["model_id"].text_or("halvo-gateway-epistemic-v1"),
                    .provider = "HalvoGatewayProxy (Gateway-Unified)",
                    .endpoint = base_url(config).append(kInteractPath)};
}

}  // namespace

// The order of attempts matters: a real model's answer is preferred to text assembled without one.
// The upstream is therefore tried first on both paths, after a 503 and after a reply that was made
// without a model.
Result<ModelReply> call_halvo_gateway_llm(const LlmProviderConfig& config, ChatMessages messages,
                                          const GatewayModelCall& call) {
  const auto outcome = gateway_server(config, call.gateway_key)
                           .post(kVerbalizePath, verbalize_request(config, messages, call), config.timeout_ms);
  if (!outcome) {
    if (outcome.error().status == kGatewayHasNoModel) {
      if (auto reply = ask_upstream(config, messages, call)) return std::move(*reply);
      if (auto reply = ask_gateway_pipeline(config, call)) return std::move(*reply);
    }
    // When the fallbacks also yield nothing, the gateway's own message is reported; theirs are
    // dropped.
    return fail(outcome.error().message);
  }

  OXEL_ASSIGN(ModelReply reply, read_verbalized(*outcome, config));
  if (!was_made_without_model(reply)) return reply;
  if (auto direct = ask_upstream(config, messages, call)) return std::move(*direct);
  // The draft was prepared for this very question, so it replaces the recited facts. Model and
  // endpoint keep the gateway's values, and with a blank draft the recited text is returned after
  // all.
  if (!is_blank(call.context.draft)) {
    reply.text = trim(call.context.draft);
    reply.provider = "HalvoGatewayProxy (Gateway-Epistemic)";
  }
  return reply;
}

// Names an upstream only if the setting points somewhere of its own. Blank values, the two local
// defaults and the gateway's own address give nothing; the last is compared without trailing
// slashes, so that the gateway is not told to forward to itself.
std::optional<std::string> upstream_hint(const LlmProviderConfig& config) {
  const std::string_view endpoint = config.openai_compat_endpoint;
  if (is_blank(endpoint) || is_one_of(endpoint, {"http://127.0.0.1:8000/v1", kDefaultOpenAiEndpoint}) ||
      without_trailing_slashes(endpoint) == without_trailing_slashes(config.halvo_proxy_endpoint))
    return std::nullopt;
  return std::string(trim(endpoint));
}

std::string gateway_llm_url(const LlmProviderConfig& config) { return base_url(config).append(kVerbalizePath); }

std::optional<bool> gateway_has_model(const LlmProviderConfig& config, std::string_view gateway_key) {
  const std::optional<Json> reply = gateway_server(config, gateway_key, 350ms).get("/api/v1/oxel/llm-status", 1200ms);
  if (!reply) return std::nullopt;
  const JsonView status = *reply;
  // upstream_configured decides whenever it is present, even as false; llm_ready is consulted only
  // in its absence. So false with a ready flag of true gives false, and a status with neither
  // gives false too.
  return status["upstream_configured"].flag().value_or(status["llm_ready"].flag().value_or(false));
}

}  // namespace oxel
