/*
 * Reduces a list of chat messages to one prompt and checks a prompt against the governance rules.
 * `compose_chat_prompt` uses the instructions and one further message, so earlier user and
 * assistant turns do not reach the prompt. Contents of any JSON shape pass through `content_text`,
 * which makes them plain text.
 */
#include "openai_gateway/chat_request.h"

#include <ranges>

#include "support/assets.h"
#include "support/json_view.h"

namespace oxel {
namespace {

struct GovernanceRule {
  // Must be lower case in the asset, because only the prompt is lowered before the search.
  std::string trigger;
  std::string reason;
};
BOOST_DESCRIBE_STRUCT(GovernanceRule, (), (trigger, reason))

std::optional<std::string> part_text(JsonView part) {
  if (auto text = part["text"].text()) return text;
  const JsonView image = part["image_url"];
  // Accepts both `{"url": "..."}` and a bare string.
  const std::optional<std::string> url = (image.is_object() ? image["url"] : image).text();
  if (!url) return std::nullopt;
  return fmt::format("[Multimodal Image Upload: {}]", *url);
}

std::string content_text(JsonView content) {
  if (!content.given()) return "";
  if (auto text = content.text()) return std::move(*text);
  // Content that is neither text nor a list is kept as its JSON text.
  if (!content.is_array()) return to_json(content.json());
  Texts lines;
  for (const Json& part : content.elements())
    if (auto text = part_text(part)) lines.push_back(std::move(*text));
  return join(lines, "\n");
}

std::string trimmed_text(const OpenAIChatMessage& message) { return std::string(trim(content_text(message.content))); }

std::string join_instruction_messages(const std::vector<OpenAIChatMessage>& messages) {
  Texts instructions;
  for (const OpenAIChatMessage& message : messages)
    if (is_one_of(message.role, {"system", "developer"})) instructions.push_back(trimmed_text(message));
  // Blank instructions are dropped, so that they leave no empty lines and no separator before the
  // user's text.
  std::erase(instructions, "");
  return join(instructions, "\n");
}

std::string last_user_text(const std::vector<OpenAIChatMessage>& messages) {
  for (const OpenAIChatMessage& message : std::views::reverse(messages))
    if (message.role == "user") return trimmed_text(message);
  return messages.empty() ? "" : trimmed_text(messages.back());
}

}  // namespace

OpenAIChatCompletionRequest parse_chat_completion_request(const Json& body) {
  return from_value<OpenAIChatCompletionRequest>(body).value_or(OpenAIChatCompletionRequest());
}

std::string compose_chat_prompt(const std::vector<OpenAIChatMessage>& messages) {
  const std::string instructions = join_instruction_messages(messages);
  return instructions + (instructions.empty() ? "" : "\n\n") + last_user_text(messages);
}

std::optional<std::string> governance_guard(std::string_view prompt) {
  // Read once, on the first call; later changes to the asset need a restart. The first matching
  // rule gives the reason.
  static const auto rules = read_asset<std::vector<GovernanceRule>>("openai_gateway/governance_rules.json");
  const std::string lower = to_lower(prompt);
  for (const auto& [trigger, reason] : rules)
    if (lower.contains(trigger)) return reason;
  return std::nullopt;
}

}  // namespace oxel
