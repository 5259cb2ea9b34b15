#pragma once

/// The three kinds of model server. Each call blocks for at most a few exchanges and keeps no state. Messages are sent
/// as they are given; hiding personal data is the caller's job.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "llm_verbalizer/llm_config.h"
#include "policy/chat_prompt.h"
#include "support/result.h"
#include "support/text.h"

namespace oxel {

using ChatMessages = std::span<const ChatMessage>;

struct ModelReply {
  /// Trimmed.
  std::string text;
  /// The model that the server names, or else the one that was asked for.
  std::string model;
  /// Who answered and where, for display.
  std::string provider;
  std::string endpoint;
};

/// When the model is not installed, asks the first one that is.
Result<ModelReply> call_ollama_chat(const LlmProviderConfig& config, ChatMessages messages);

Result<ModelReply> call_openai_compatible_chat(const LlmProviderConfig& config, ChatMessages messages);

/// What a gateway without a model can still work on: the user's question and the deterministic answer to it.
struct GatewayTurnContext {
  std::string query;
  std::string draft;
};

struct GatewayModelCall {
  /// The gateway's own credential; the model's key only travels in the body.
  std::string gateway_key;
  /// An OpenAI-compatible server for the gateway to use; see `upstream_hint`.
  std::optional<std::string> upstream;
  GatewayTurnContext context;
};

/// When the gateway has no model of its own, calls the upstream server directly, or else settles for the draft.
Result<ModelReply> call_halvo_gateway_llm(const LlmProviderConfig& config, ChatMessages messages,
                                          const GatewayModelCall& call);

/// The OpenAI-compatible endpoint, unless it is blank, a well-known local default or the gateway itself.
std::optional<std::string> upstream_hint(const LlmProviderConfig& config);

/// The URL that each backend posts to, for display.
std::string ollama_chat_url(const LlmProviderConfig& config);
std::string openai_chat_url(const LlmProviderConfig& config);
std::string gateway_llm_url(const LlmProviderConfig& config);

/// The models that a server offers; nothing when it cannot be reached or does not answer in JSON.
std::optional<Texts> list_ollama_models(const LlmProviderConfig& config);
std::optional<Texts> list_openai_models(const LlmProviderConfig& config);

/// Whether the gateway has a model behind it; nothing when it cannot be reached or does not answer in JSON.
std::optional<bool> gateway_has_model(const LlmProviderConfig& config, std::string_view gateway_key);

}  // namespace oxel
