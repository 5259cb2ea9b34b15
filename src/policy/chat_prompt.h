#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/describe.h"

namespace oxel {

/// Who speaks a message to the language model: the instructions, the person, or the model itself.
BOOST_DEFINE_ENUM_CLASS(ChatRole, System, User, Assistant)
constexpr auto json_spelling(ChatRole) { return Spelling::Snake; }

struct ChatMessage {
  ChatRole role{};
  std::string content;
};
BOOST_DESCRIBE_STRUCT(ChatMessage, (), (role, content))

/// What a turn sends to the language model: the system text, some history and last the user's message.
struct CompiledChatPrompt {
  std::vector<ChatMessage> messages;
  std::uint64_t estimated_prompt_tokens = 0;
  std::uint64_t token_budget = 0;
  std::uint64_t injected_context_lines = 0;
  std::uint64_t injected_hard_rules = 0;
  bool socratic_objection = false;
  bool episodic_note = false;
};

}  // namespace oxel
