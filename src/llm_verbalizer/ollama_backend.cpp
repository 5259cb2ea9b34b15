/*
 * Holds a chat with an Ollama server and lists the models installed there. A call goes out with
 * the configured model first; only when the server answers 404 are the installed models listed and
 * the chat sent once more with the first of them. The name tried last travels on to the parsing,
 * which reports it when the reply names no model.
 */
#include "llm_verbalizer/backends.h"
#include "llm_verbalizer/model_server.h"

namespace oxel {
namespace {

constexpr std::string_view kChatPath = "/api/chat";
constexpr std::uint16_t kModelNotInstalled = 404;

ModelServer ollama_server(const LlmProviderConfig& config) {
  return {.name = "Ollama", .base_url = config.ollama_endpoint};
}

auto post_chat(const LlmProviderConfig& config, std::string_view model, ChatMessages messages) {
  Json request = chat_request(model, messages);
  request.update({{"stream", false}, {"keep_alive", "30s"}, {"options", {{"temperature", config.temperature}}}});
  return ollama_server(config).post(kChatPath, request, config.timeout_ms);
}

Result<ModelReply> parse_ollama_reply(JsonView reply, std::string_view requested_model,
                                      const LlmProviderConfig& config) {
  // The top-level `response` counts only when the message content is no text at all.
  std::string text = answer_text(reply["message"]["content"], reply["response"]);
  if (text.empty()) return fail("Empty content in Ollama response");
  return ModelReply{std::move(text), reply["model"].text_or(requested_model), "LocalOllama", ollama_chat_url(config)};
}

}  // namespace

Result<ModelReply> call_ollama_chat(const LlmProviderConfig& config, ChatMessages messages) {
  std::string model = config.model_id;
  auto outcome = post_chat(config, model, messages);
  // A failure with another status is not retried. If the listing fails or is empty, `outcome`
  // still holds the first error, which is then reported.
  if (!outcome && outcome.error().status == kModelNotInstalled) {
    if (const auto installed = list_ollama_models(config); installed && !installed->empty()) {
      model = installed->front();
      outcome = post_chat(config, model, messages);
    }
  }
  if (!outcome) return fail(outcome.error().message);
  return parse_ollama_reply(*outcome, model, config);
}

std::string ollama_chat_url(const LlmProviderConfig& config) {
  // The path brings its own slash, so a base that ends in one would otherwise give "//api/chat".
  return std::string(without_trailing_slashes(config.ollama_endpoint)).append(kChatPath);
}

std::optional<Texts> list_ollama_models(const LlmProviderConfig& config) {
  const std::optional<Json> tags = ollama_server(config).get("/api/tags");
  // No value means that the server gave no usable answer; an empty list means that it answered
  // without naming a model.
  if (!tags) return std::nullopt;
  return texts_named(JsonView(*tags)["models"], "name");
}

}  // namespace oxel
