/*
 * Holds a chat with a server that speaks the OpenAI chat protocol and lists its models. Both
 * requests go through the same server description, which adds the bearer header when there is a
 * key. A chat fails with the server's own message when the exchange fails, and with a fixed one
 * when the first choice holds no text.
 */
#include "http/url.h"
#include "llm_verbalizer/backends.h"
#include "llm_verbalizer/model_server.h"

namespace oxel {
namespace {

constexpr std::string_view kChatPath = "/v1/chat/completions";

ModelServer openai_server(const LlmProviderConfig& config, std::string_view api_key) {
  ModelServer server{.name = "OpenAI", .base_url = config.openai_compat_endpoint};
  // Without a key no header is sent at all, so servers that need none get no empty bearer token.
  if (!api_key.empty()) server.headers = {fmt::format("Authorization: Bearer {}", api_key)};
  return server;
}

}  // namespace

Result<ModelReply> call_openai_compatible_chat(const LlmProviderConfig& config, ChatMessages messages) {
  Json request = chat_request(config.model_id, messages);
  request.update(
      {{"temperature", config.temperature}, {"max_tokens", config.max_completion_tokens}, {"stream", false}});
  // Trimming turns a key of mere blanks into an empty one, which then sends no header.
  const auto outcome = openai_server(config, trim(config.api_key)).post(kChatPath, request, config.timeout_ms);
  if (!outcome) return fail(outcome.error().message);

  const JsonView reply = *outcome;
  std::string text = answer_text(reply["choices"].at(0)["message"]["content"]);
  if (text.empty()) return fail("Empty choices[0].message.content in OpenAI response");
  // The configured model is reported when the reply does not name one.
  return ModelReply{std::move(text), reply["model"].text_or(config.model_id), "OpenAiCompatible",
                    openai_chat_url(config)};
}

std::string openai_chat_url(const LlmProviderConfig& config) {
  return join_endpoint_url(config.openai_compat_endpoint, kChatPath);
}

std::optional<Texts> list_openai_models(const LlmProviderConfig& config) {
  const std::optional<Json> list = openai_server(config, config.api_key).get("/v1/models");
  if (!list) return std::nullopt;
  return texts_named(JsonView(*list)["data"], "id");
}

}  // namespace oxel
