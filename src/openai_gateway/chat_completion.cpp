/*
 * Wraps a finished chat turn as an OpenAI chat completion and writes it either as one JSON object
 * or as an event stream. `complete_chat_call` first amends the audit entry that the turn left
 * behind, then builds the reply from that entry and the turn, so both tell the same story.
 * `response_format_of` and `tool_to_call` read the request's options, whose results reach the
 * reply through `ChatCall`. A blocked call takes a separate path through `record_blocked_call`,
 * which counts and audits it without building a reply. Nothing here locks the manager state that
 * it changes.
 */
#include "openai_gateway/chat_completion.h"

namespace oxel {
namespace {

constexpr const char* kLocalVaultFactLabel = "G_Fact_Local_Vault";

std::uint32_t count_tokens(std::string_view text) {
  // Three words count as 6 tokens. A text without words still counts as 2, because the word count
  // is raised to at least 1.
  return saturating_cast<std::uint32_t>(2 * std::max<std::size_t>(1, count_words(text)));
}

ChatCompletionUsage usage_of(std::string_view prompt, std::string_view answer) {
  const std::uint32_t prompt_tokens = count_tokens(prompt);
  const std::uint32_t completion_tokens = count_tokens(answer);
  return {prompt_tokens, completion_tokens, prompt_tokens + completion_tokens};
}

/// Hands the prompt to the tool that the call chose.
std::vector<OpenAIToolCall> audited_tool_call(const ChatCall& call) {
  if (!call.tool_to_call) return {};
  // The arguments travel as JSON text inside a string, not as a nested object, so they are
  // serialized here and escaped again with the reply.
  const Json arguments = {{"audited_by", "Oxel_MCP_Audit_Gateway"}, {"query", call.prompt}};
  return {{.id = "call_oxel_mcp_audited_01",
           .type = "function",
           .function = {.name = *call.tool_to_call, .arguments = to_json(arguments)}}};
}

ChatCompletionChoice choice_of(const ChatCall& call, const std::string& answer) {
  // In JSON mode the content is still a string: the answer `yes` becomes the text
  // `{"answer":"yes"}`. A reply that calls a tool keeps its content as well.
  ChatCompletionChoice choice{.message = {.content = call.json_object ? to_json(Json{{"answer", answer}}) : answer,
                                          .tool_calls = audited_tool_call(call)}};
  // The finish reason must agree with the tool calls, since clients decide by it whether to run a
  // tool or to show the text.
  if (!choice.message.tool_calls.empty()) choice.finish_reason = FinishReason::ToolCalls;
  return choice;
}

/// Returns the entry as amended, which says who answered and how long the turn took.
OpenAiAuditEntry amend_turn_entry(AuditTrail& trail, AuditTicket ticket, const ChatCall& call) {
  // The turn runs without the lock, so other requests may have pushed entries meanwhile. After 50
  // of them this one is gone, and the reply is built without it.
  OpenAiAuditEntry* const entry = trail.find(ticket);
  if (!entry) return {.answering_container = kLocalVaultFactLabel};
  entry->endpoint = kChatCompletionsPath;
  entry->caller_app = call.caller_app;
  entry->model_requested = call.request.model;
  // A copy, so the reply does not depend on how long the entry stays on the trail.
  return *entry;
}

/// The router's plan, told as what happened: a model's text is a synthesis, and an answer that no model wrote is no
/// synthesis, however the router expected it to be answered.
EntropyOutputMode output_mode_of(const EntropyRoutingReport& routing, bool worded_by_model) {
  if (worded_by_model) return EntropyOutputMode::Mode3DeepSynthesisVerbalizer;
  // Only a planned synthesis is rewritten, to `Mode1TransactionalCardOnly`; the router's other
  // modes pass through unchanged.
  return routing.output_mode == EntropyOutputMode::Mode3DeepSynthesisVerbalizer
             ? EntropyOutputMode::Mode1TransactionalCardOnly
             : routing.output_mode;
}

// Takes the turn by value because its cards, assets, widgets and habit are moved into the block.
OxelSovereignBlock sovereign_block(CompletedTurn turn, const OpenAiAuditEntry& entry, DeviceFormFactor device) {
  EntropyRoutingReport& routing = turn.routing;
  // The provenance text doubles as the flag for a model's wording. `audit_chat_turn` writes the
  // same constant, so both places must keep using it; a differing text would turn
  // `zero_llm_fast_path` on.
  const bool worded_by_model = entry.provenance_source == kModelWordedProvenance;
  // A computed answer overrides the router's decision, which was made before it was known who
  // would answer.
  const RoutingDecision decision = turn.computed ? RoutingDecision::DirectFastPath : routing.decision;
  return {.answering_container = entry.answering_container,
          .output_mode = std::string(variant_name(output_mode_of(routing, worded_by_model))),
          .routing_decision = std::string(variant_name(decision)),
          .shannon_entropy_bits = routing.shannon_entropy_bits,
          .zero_llm_fast_path = !worded_by_model,
          .latency_ms = entry.latency_ms,
          .provenance_source = fmt::format("{} verifizierte Faktenknoten (G_Fact / .kaac)", turn.matched_node_count),
          .phase1_decision_cards = std::move(routing.phase1_decision_cards),
          .overflow_decision_cards = std::move(routing.overflow_decision_cards),
          .vault_gallery_assets = std::move(routing.vault_gallery_assets),
          .standardized_news_cards = std::move(routing.standardized_news_cards),
          .device_form_factor = device,
          .ui_widgets = std::move(turn.widgets),
          .active_user_habit = std::move(turn.habit_id)};
}

// The kind selects which members `emit_json` writes; the id, object, creation time and model are
// the same in all chunks of a reply.
enum class ChunkKind { Content, Finish, Usage };

/// One event of a streamed completion.
struct ChatCompletionChunk {
  // Only a reference, so a chunk must not outlive its response. `chat_completion_events`
  // serializes each chunk in the expression that creates it.
  const ChatCompletionResponse& response;
  ChunkKind kind;
};

void emit_delta(JsonSink& sink, const ChatCompletionMessage& message) {
  sink.begin_object();
  sink.member("role", "assistant");
  sink.member("content", message.content);
  if (!message.tool_calls.empty()) {
    sink.key("tool_calls");
    sink.begin_array();
    for (std::size_t index = 0; index < message.tool_calls.size(); ++index) {
      const OpenAIToolCall& call = message.tool_calls[index];
      sink.begin_object();
      // Streamed tool calls carry their position, by which clients put the pieces of a call
      // together. The message of an unstreamed reply has no such member, hence the separate
      // writer.
      sink.member("index", std::uint64_t{index});
      sink.fields(call);
      sink.end_object();
    }
    sink.end_array();
  }
  sink.end_object();
}

void emit_json(JsonSink& sink, const ChatCompletionChunk& chunk) {
  const ChatCompletionResponse& response = chunk.response;
  sink.begin_object();
  sink.member("id", response.id);
  sink.member("object", "chat.completion.chunk");
  sink.member("created", response.created);
  sink.member("model", response.model);
  sink.key("choices");
  sink.begin_array();
  for (const ChatCompletionChoice& choice : response.choices) {
    // Leaves before the first choice is opened, so the usage chunk has an empty `choices` array,
    // as the streaming format expects.
    if (chunk.kind == ChunkKind::Usage) break;
    sink.begin_object();
    sink.member("index", choice.index);
    sink.key("delta");
    if (chunk.kind == ChunkKind::Content) {
      emit_delta(sink, choice.message);
      // An explicit null tells the client that this choice is not finished; the reason follows in
      // the next chunk.
      sink.member("finish_reason", nullptr);
    } else {
      // The finish chunk adds no content, but its `delta` must still be an object.
      sink.begin_object();
      sink.end_object();
      sink.member("finish_reason", choice.finish_reason);
    }
    sink.end_object();
  }
  sink.end_array();
  // The block is sent once, with the content, and the usage only in its own chunk.
  if (chunk.kind == ChunkKind::Content) sink.member("oxel_sovereign", response.oxel_sovereign);
  if (chunk.kind == ChunkKind::Usage) sink.member("usage", response.usage);
  sink.end_object();
}

}  // namespace

std::string chat_completion_events(const ChatCompletionResponse& response, bool include_usage) {
  std::string events;
  // A blank line ends an event and only the start of the data gets the prefix, so the data must be
  // a single line.
  const auto add = [&](std::string_view data) { events.append("data: ").append(data).append("\n\n"); };
  add(to_json(ChatCompletionChunk{response, ChunkKind::Content}));
  add(to_json(ChatCompletionChunk{response, ChunkKind::Finish}));
  if (include_usage) add(to_json(ChatCompletionChunk{response, ChunkKind::Usage}));
  // The end mark is plain text, not JSON; clients compare it before parsing.
  add("[DONE]");
  return events;
}

void emit_json(JsonSink& sink, const ChatCompletionMessage& message) {
  sink.begin_object();
  sink.member("role", "assistant");
  sink.member("content", message.content);
  if (!message.tool_calls.empty()) sink.member("tool_calls", message.tool_calls);
  sink.end_object();
}

ResponseFormat response_format_of(JsonView format) {
  if (!format.given()) return ResponseFormat::Text;
  // Both `"json_object"` and `{"type": "json_object"}` are understood. An object without a textual
  // type leaves this empty, which equals neither name below and so gives `Unsupported`, as
  // `json_schema` does.
  const std::optional<std::string> type = format.is_object() ? format["type"].text() : format.text();
  if (type == "text") return ResponseFormat::Text;
  return type == "json_object" ? ResponseFormat::JsonObject : ResponseFormat::Unsupported;
}

std::optional<std::string> tool_to_call(const OpenAIChatCompletionRequest& request, JsonView tool_choice) {
  const auto& tools = request.tools;
  if (!tools || tools->empty()) return std::nullopt;
  // Without this stop, an agent that returns a tool's result would be asked to call a tool again,
  // without end.
  if (!request.messages.empty() && request.messages.back().role == "tool") return std::nullopt;
  if (tool_choice.text() == "none") return std::nullopt;
  if (tool_choice.is_object()) {
    // If the name is missing, this is empty and matches no tool, so no call is made rather than
    // the first tool being chosen.
    const std::optional<std::string> named = tool_choice["function"]["name"].text();
    for (const OpenAIToolDefinition& tool : *tools)
      if (tool.function.name == named) return named;
    return std::nullopt;
  }
  // Reached when `tool_choice` is absent or is a text other than "none", such as "auto" or
  // "required".
  return tools->front().function.name;
}

ChatCompletionResponse complete_chat_call(ManagerSuiteState& manager, const ChatCall& call, CompletedTurn turn) {
  ++manager.total_openai_requests;
  const OpenAiAuditEntry entry = amend_turn_entry(manager.audit_trail, turn.audit_ticket, call);
  const ChatCompletionUsage usage = usage_of(call.prompt, turn.answer);
  // The initializers run in order, so the choice copies the answer before `turn` is moved into the
  // last one. Keep `sovereign_block` after every other use of `turn`.
  return {.id = fmt::format("chatcmpl-oxel-{}", kFixedClockEpochSec + usage.prompt_tokens),
          .model = call.request.model,
          .choices = {choice_of(call, turn.answer)},
          .usage = usage,
          .oxel_sovereign = sovereign_block(std::move(turn), entry, manager.device_form_factor)};
}

void record_blocked_call(ManagerSuiteState& manager, const ChatCall& call, std::string_view reason) {
  constexpr std::size_t kPreviewLength = 90;
  ++manager.total_governance_blocks;
  AuditTrail& trail = manager.audit_trail;
  // No turn ran, so there is no ticket to amend later and the entry must be complete at once. The
  // reason for the block takes the place of the provenance.
  trail.push_audit_entry({.entry_id = fmt::format("audit_block_{}", trail.entries().size() + 1),
                          .timestamp_epoch_sec = kFixedClockEpochSec,
                          .caller_app = call.caller_app,
                          .endpoint = std::string(kChatCompletionsPath),
                          .model_requested = call.request.model,
                          .query_preview = std::string(first_chars(call.prompt, kPreviewLength)),
                          .answering_container = "GOVERNANCE_GUARDRAIL",
                          .output_mode = "BLOCKED_403_FORBIDDEN",
                          .latency_ms = 1,
                          .provenance_source = std::string(reason),
                          .governance_status = GovernanceStatus::BlockedByGovernanceProfile});
}

}  // namespace oxel
