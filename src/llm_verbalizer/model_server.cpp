/*
 * Carries JSON requests to a model server and holds small helpers for building requests and
 * reading replies. Posting reports why it failed, because callers choose fallbacks by the error;
 * getting only tells whether usable JSON came back. Both pass on the server's base URL, headers
 * and connect timeout.
 */
#include "llm_verbalizer/model_server.h"

namespace oxel {

std::expected<Json, ModelEndpointError> ModelServer::post(std::string_view path, const Json& body,
                                                          std::uint64_t timeout_ms) const {
  // A timeout too large for 32 bits is capped at 2147483647 ms; a plain narrowing cast could turn
  // it negative.
  ModelEndpointRequest request{.method = "POST",
                               .base_url = base_url,
                               .path = path,
                               .extra_headers = headers,
                               .connect_timeout = connect_timeout,
                               .read_timeout = Milliseconds(saturating_cast<std::int32_t>(timeout_ms))};
  // A conversation's body is long; a server that is known to be down need not have it written.
  if (std::optional<ModelEndpointError> error = foregone_model_error(request))
    return std::unexpected(std::move(*error));
  const std::string text = to_json(body);
  request.body = text;
  OXEL_ASSIGN(const std::string reply, llm_http_request(request));
  Result<Json> value = read_json<Json>(reply);
  // A reply that is not JSON is an error like a failed request, and the server's name tells which
  // one sent it, as in "Invalid Halvo LLM JSON: ...".
  if (!value) return std::unexpected(ModelEndpointError{fmt::format("Invalid {} JSON: {}", name, value.error())});
  return std::move(*value);
}

std::optional<Json> ModelServer::get(std::string_view path, Milliseconds timeout) const {
  const auto reply = llm_http_request({.method = "GET",
                                       .base_url = base_url,
                                       .path = path,
                                       .extra_headers = headers,
                                       .connect_timeout = connect_timeout,
                                       .read_timeout = timeout});
  // A failed request and an unreadable body both come back as no value.
  return reply ? parse_json(*reply) : std::nullopt;
}

Json chat_request(std::string_view model, ChatMessages messages) {
  return {{"model", model}, {"messages", to_value(messages)}};
}

// The second member is consulted when the first has no text. The result is trimmed, so callers can
// detect a whitespace-only answer with empty().
std::string answer_text(JsonView preferred, JsonView other) {
  return std::string(trim(preferred.text_or(other.text_or(""))));
}

Texts texts_named(JsonView list, std::string_view member) {
  Texts texts;
  // Elements without that member as text are skipped, so the result may be shorter than the list.
  for (const JsonView element : list.elements())
    if (auto text = element[member].text()) texts.push_back(std::move(*text));
  return texts;
}

std::string_view without_trailing_slashes(std::string_view url) { return url.substr(0, url.find_last_not_of('/') + 1); }

}  // namespace oxel
