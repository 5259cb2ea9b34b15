#pragma once

/// A chat turn's result in the form that OpenAI clients read, and what it leaves in the manager suite.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "openai_gateway/chat_request.h"
#include "openai_gateway/manager_suite.h"
#include "support/json_view.h"
#include "ui_protocol/widget.h"

namespace oxel {

inline constexpr std::string_view kChatCompletionsPath = "/v1/chat/completions";

/// What a completion needs of a chat turn.
struct CompletedTurn {
  std::string answer;
  std::vector<UiWidget> widgets;
  std::uint64_t matched_node_count = 0;
  EntropyRoutingReport routing;
  std::optional<std::string> habit_id;
  /// What `audit_chat_turn` returned in this turn.
  AuditTicket audit_ticket = AuditTicket::None;
  /// An engine computed the answer, whatever the router expected.
  bool computed = false;
};

/// Runs turn number 1 on the fixed clock, without a draft. Called with no lock held; fails for too long a prompt.
using ChatTurnRunner = std::function<Result<CompletedTurn>(const std::string& prompt)>;

/// A request whose key was accepted.
struct ChatCall {
  std::string caller_app;
  OpenAIChatCompletionRequest request;
  std::string prompt;
  /// The offered tool that the reply calls, audited, with the prompt; see `tool_to_call`.
  std::optional<std::string> tool_to_call;
  /// The caller asked for a JSON object; the content is then `{"answer": ...}`.
  bool json_object = false;
};

enum class ResponseFormat { Text, JsonObject, Unsupported };

/// The member `response_format` of a request: absent or "text", "json_object", or anything else.
ResponseFormat response_format_of(JsonView format);

/// The tool that a reply calls, so that an agent's loop of calls ends: none when no tool is offered, when
/// `tool_choice` is "none", when the last message is a tool's result (the reply is then text), or when `tool_choice`
/// names a function that is not offered; the named function when it is; else the first offered.
std::optional<std::string> tool_to_call(const OpenAIChatCompletionRequest& request, JsonView tool_choice);

struct ChatCompletionMessage {
  std::string content;
  /// Not written at all when empty.
  std::vector<OpenAIToolCall> tool_calls;
};
void emit_json(JsonSink& sink, const ChatCompletionMessage& message);

/// Why the model stopped: its answer is complete, or it asks for tools to be called.
BOOST_DEFINE_ENUM_CLASS(FinishReason, Stop, ToolCalls)
constexpr auto json_spelling(FinishReason) { return Spelling::Snake; }

struct ChatCompletionChoice {
  std::uint64_t index = 0;
  ChatCompletionMessage message;
  FinishReason finish_reason = FinishReason::Stop;
};
BOOST_DESCRIBE_STRUCT(ChatCompletionChoice, (), (index, message, finish_reason))

/// Estimated as two tokens a word.
struct ChatCompletionUsage {
  std::uint32_t prompt_tokens = 0;
  std::uint32_t completion_tokens = 0;
  std::uint32_t total_tokens = 0;
};
BOOST_DESCRIBE_STRUCT(ChatCompletionUsage, (), (prompt_tokens, completion_tokens, total_tokens))

/// What clients that know this program can show beyond the text.
struct OxelSovereignBlock {
  std::string answering_container;
  std::string output_mode;
  std::string routing_decision;
  double shannon_entropy_bits = 0;
  /// No language model wrote the text.
  bool zero_llm_fast_path = false;
  /// The measured time of the turn, as on the audit trail.
  std::uint64_t latency_ms = 0;
  std::string provenance_source;
  std::vector<DisambiguationChip> phase1_decision_cards;
  std::vector<DisambiguationChip> overflow_decision_cards;
  std::vector<VaultGalleryAsset> vault_gallery_assets;
  std::vector<StandardizedNewsCard> standardized_news_cards;
  DeviceFormFactor device_form_factor = DeviceFormFactor::DesktopSplitPane;
  std::vector<UiWidget> ui_widgets;
  std::optional<std::string> active_user_habit;
};
BOOST_DESCRIBE_STRUCT(OxelSovereignBlock, (),
                      (answering_container, output_mode, routing_decision, shannon_entropy_bits, zero_llm_fast_path,
                       latency_ms, provenance_source, phase1_decision_cards, overflow_decision_cards,
                       vault_gallery_assets, standardized_news_cards, device_form_factor, ui_widgets,
                       active_user_habit))

struct ChatCompletionResponse {
  std::string id;
  std::string object = "chat.completion";
  std::uint64_t created = kFixedClockEpochSec;
  std::string model;
  std::vector<ChatCompletionChoice> choices;
  ChatCompletionUsage usage;
  OxelSovereignBlock oxel_sovereign;
};
BOOST_DESCRIBE_STRUCT(ChatCompletionResponse, (), (id, object, created, model, choices, usage, oxel_sovereign))

/// The same completion as an event stream, for clients that ask for one: a chunk with the role, the whole content and
/// the `oxel_sovereign` block, a chunk with the finish reason, with `include_usage` a chunk with the usage, and then
/// the end mark. Each event is a "data: " line and an empty line.
std::string chat_completion_events(const ChatCompletionResponse& response, bool include_usage);

inline constexpr std::string_view kEventStreamContentType = "text/event-stream; charset=utf-8";

/// Counts the call, puts its caller and model into the audit entry of its turn, and wraps the turn's result.
ChatCompletionResponse complete_chat_call(ManagerSuiteState& manager, const ChatCall& call, CompletedTurn turn);

/// Counts and audits a call that the governance guard has stopped.
void record_blocked_call(ManagerSuiteState& manager, const ChatCall& call, std::string_view reason);

}  // namespace oxel
