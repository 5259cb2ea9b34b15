#pragma once

/// What the backends share: JSON exchanges with one server, and reading an answer out of a reply.

#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "http/model_client.h"
#include "llm_verbalizer/backends.h"
#include "support/json_view.h"

namespace oxel {

struct ModelServer {
  /// As in "Invalid Ollama JSON".
  std::string_view name;
  std::string base_url;
  Texts headers;
  /// Short, so that a server that is not running is passed over quickly.
  Milliseconds connect_timeout{180};

  std::expected<Json, ModelEndpointError> post(std::string_view path, const Json& body, std::uint64_t timeout_ms) const;
  std::optional<Json> get(std::string_view path, Milliseconds timeout = Milliseconds(600)) const;
};

/// The members that every backend's chat request has.
Json chat_request(std::string_view model, ChatMessages messages);

/// `preferred` if it is a text, and otherwise `other`; trimmed, and empty when neither is one.
std::string answer_text(JsonView preferred, JsonView other = {});

/// The text `member` of each element of `list` that has one.
Texts texts_named(JsonView list, std::string_view member);

std::string_view without_trailing_slashes(std::string_view url);

}  // namespace oxel
