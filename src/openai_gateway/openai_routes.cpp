#include "openai_gateway/model_list.h"
#include "openai_gateway/routes.h"

namespace oxel {
namespace {

/// The error form that OpenAI clients turn into their own exceptions.
AppShellResponse openai_error(std::uint16_t status, std::string_view type, std::string_view code,
                              std::string_view message, Json details = Json::object()) {
  details.update({{"code", code}, {"message", message}, {"type", type}});
  return json_response(status, {{"error", details}});
}

/// A request that the server or the router turns away before it reaches a handler.
AppShellResponse openai_refusal(std::string_view message, std::uint16_t status) {
  if (status == 403) return openai_error(status, "permission_error", "forbidden", message);
  const std::string_view code = status == 413   ? "request_too_large"
                                : status == 408 ? "request_timeout"
                                : status == 404 ? "unknown_url"
                                : status == 405 ? "method_not_allowed"
                                                : "invalid_request";
  return openai_error(status, "invalid_request_error", code, message);
}

std::optional<std::string> json_fault(const Request& request) {
  if (!request.body_json.is_null() || parse_json(request.body_text)) return std::nullopt;
  const Result<Json> reread = read_json<Json>(request.body_text);
  return reread ? "invalid value" : reread.error();
}

/// The header, or for clients that cannot set one, the body. The first that is there counts, even when it is wrong.
std::optional<std::string> authorization_of(const Request& request) {
  if (request.authorization) return request.authorization;
  if (auto value = request.body()["authorization"].text()) return value;
  if (const auto key = request.body()["api_key"].text()) return "Bearer " + *key;
  return std::nullopt;
}

AppShellResponse refusal_reply(const KeyRefusal& refusal) {
  return refusal.lacks_scope ? openai_error(403, "permission_error", "insufficient_scope", refusal.message)
                             : openai_error(401, "authentication_error", "invalid_api_key", refusal.message);
}

AppShellResponse answer_chat(const Request& request, GuardedView<ManagerSuiteState> manager,
                             const ChatTurnRunner& run_turn) {
  if (const auto fault = json_fault(request))
    return openai_error(400, "invalid_request_error", "invalid_json",
                        "Invalid OpenAI chat/completions JSON body: " + *fault);
  const auto caller = check_chat_api_key(manager.lock()->scoped_api_keys, authorization_of(request));
  if (!caller) return refusal_reply(caller.error());

  ChatCall call{.caller_app = *caller, .request = parse_chat_completion_request(request.body_json)};
  const ResponseFormat format = response_format_of(request.body()["response_format"]);
  if (format == ResponseFormat::Unsupported)
    return openai_error(400, "invalid_request_error", "unsupported_response_format",
                        "response_format: nur \"text\" und \"json_object\" werden unterstützt; json_schema und "
                        "andere Formate nicht.",
                        {{"param", "response_format"}});
  call.json_object = format == ResponseFormat::JsonObject;
  call.tool_to_call = tool_to_call(call.request, request.body()["tool_choice"]);
  call.prompt = compose_chat_prompt(call.request.messages);
  if (call.prompt.empty())
    return openai_error(400, "invalid_request_error", "empty_messages",
                        "messages array must contain at least one non-empty user message.");
  if (const auto reason = governance_guard(call.prompt)) {
    record_blocked_call(*manager.lock(), call, *reason);
    return openai_error(403, "governance_violation", "deterministic_guardrail_triggered",
                        "Action blocked by local Oxel Governance Profile: " + *reason, {{"client_app", *caller}});
  }

  Result<CompletedTurn> turn = run_turn(call.prompt);  // Takes the manager's lock itself.
  if (!turn) return openai_error(400, "invalid_request_error", "context_length_exceeded", turn.error());
  const ChatCompletionResponse completion = complete_chat_call(*manager.lock(), call, std::move(*turn));
  if (!call.request.stream.value_or(false)) return json_reply(completion);
  const bool include_usage = request.body()["stream_options"]["include_usage"].flag().value_or(false);
  return {200, std::string(kEventStreamContentType), chat_completion_events(completion, include_usage)};
}

/// The entry of the list whose id is the rest of the path, in the error form of the list's routes otherwise.
AppShellResponse answer_model(const Request& request, std::string_view prefix) {
  const std::string_view id = std::string_view(request.path).substr(prefix.size());
  for (const OpenAIModelEntry& entry : list_local_models().data)
    if (entry.id == id) return json_reply(entry);
  return openai_error(404, "invalid_request_error", "model_not_found",
                      fmt::format("The model `{}` does not exist.", id), {{"param", "model"}});
}

}  // namespace

void mount_openai_routes(Router& router, GuardedView<ManagerSuiteState> manager, ChatTurnRunner run_turn) {
  for (const std::string base : {"", "/api"}) {
    router.use_error_form(base + "/v1/", openai_refusal);
    router.get(base + "/v1/models", [](const Request&) { return json_reply(list_local_models()); });
    router.get_prefix(base + "/v1/models/", [prefix = base + "/v1/models/"](const Request& request) {
      return answer_model(request, prefix);
    });
    router.post(base + std::string(kChatCompletionsPath),
                [manager, run_turn](const Request& request) { return answer_chat(request, manager, run_turn); });
  }
}

}  // namespace oxel
