#pragma once

/// The one place where a chat turn asks a language model for its draft.

#include <string>
#include <string_view>

#include "llm_verbalizer/deterministic_answer.h"
#include "llm_verbalizer/llm_area.h"
#include "policy/chat_prompt.h"
#include "ui_protocol/sphere.h"

namespace oxel {

struct TurnModelRequest {
  CompiledChatPrompt prompt;
  Sphere active_sphere = Sphere::InnerSelf;
  IsolationMode isolation_mode = IsolationMode::StrictSwitchMode;
  AnswerMaterial material;
  /// `gateway_settings.api_key`. Its area ranks before `llm`, so copy it before taking that lock.
  std::string gateway_key;
};

/// Tries the backends that the configured provider stands for, and ends with the deterministic answer: it never fails.
///
/// The gateway and every server that is not local get the conversation with personal data hidden, which is put back
/// into their reply. A company matter under strict isolation never goes to a remote OpenAI-compatible server, neither
/// directly nor through the gateway. A model may take its whole time limit, so hand this a copy of the settings rather
/// than hold the `llm` lock, and take the lock afterwards for `record_llm_call`.
LlmCallReport call_llm_for_turn(const LlmProviderConfig& config, const TurnModelRequest& request);

/// Counts the call and keeps its report.
void record_llm_call(LlmArea& area, const LlmCallReport& report);

/// The report of a turn whose request brought its own draft, so that no model was asked.
LlmCallReport explicit_draft_report(std::string_view draft, const CompiledChatPrompt& prompt,
                                    IsolationMode isolation_mode);

}  // namespace oxel
