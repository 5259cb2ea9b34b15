#pragma once

/// A chat-completions request, and the one prompt that a chat turn is given for it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "openai_gateway/audit_trail.h"
#include "support/json_reader.h"

namespace oxel {

struct OpenAIToolCallFunction {
  std::string name;
  /// JSON text.
  std::string arguments;
};
BOOST_DESCRIBE_STRUCT(OpenAIToolCallFunction, (), (name, arguments))

struct OpenAIToolCall {
  std::string id;
  std::string type;
  OpenAIToolCallFunction function;
};
BOOST_DESCRIBE_STRUCT(OpenAIToolCall, (), (id, type, function))

struct OpenAIToolFunction {
  std::string name;
  std::optional<std::string> description;
  std::optional<Json> parameters;

  static constexpr std::array kDefaulted{"description", "parameters"};
};
BOOST_DESCRIBE_STRUCT(OpenAIToolFunction, (), (name, description, parameters))

struct OpenAIToolDefinition {
  std::string type = "function";
  OpenAIToolFunction function;

  static constexpr std::array kDefaulted{"type"};
};
BOOST_DESCRIBE_STRUCT(OpenAIToolDefinition, (), (type, function))

struct OpenAIChatMessage {
  std::string role;
  /// Usually a text, or a list of text and image parts.
  Json content;
  std::optional<std::vector<OpenAIToolCall>> tool_calls;

  static constexpr std::array kDefaulted{"content", "tool_calls"};
};
BOOST_DESCRIBE_STRUCT(OpenAIChatMessage, (), (role, content, tool_calls))

/// `temperature` and `max_tokens` are checked and have no effect; `stream` asks for the reply as an event stream.
struct OpenAIChatCompletionRequest {
  std::string model{kDefaultChatModel};
  std::vector<OpenAIChatMessage> messages;
  std::optional<double> temperature;
  std::optional<std::uint32_t> max_tokens;
  std::optional<bool> stream;
  std::optional<std::vector<OpenAIToolDefinition>> tools;

  static constexpr std::array kDefaulted{"model", "temperature", "max_tokens", "stream", "tools"};
};
BOOST_DESCRIBE_STRUCT(OpenAIChatCompletionRequest, (), (model, messages, temperature, max_tokens, stream, tools))

/// A body that breaks the rules anywhere reads as a request without messages.
OpenAIChatCompletionRequest parse_chat_completion_request(const Json& body);

/// The system and developer messages, an empty line, and the last user message (without one, the last message).
std::string compose_chat_prompt(const std::vector<OpenAIChatMessage>& messages);

/// Why `prompt` must not be answered, if it holds a trigger of `assets/openai_gateway/governance_rules.json`.
std::optional<std::string> governance_guard(std::string_view prompt);

}  // namespace oxel
