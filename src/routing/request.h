#pragma once

#include <optional>
#include <string>

#include "support/json_view.h"

namespace oxel {

/// One request as a handler sees it, whether it came over a socket or from the command line.
struct Request {
  std::string method;
  std::string path;
  /// What followed the first "?", not decoded.
  std::string query;
  std::optional<std::string> authorization;
  std::string body_text;
  /// `body_text` parsed; null when it is empty or not JSON.
  Json body_json;

  /// Every member of a body that is no object is absent, and so takes its default.
  JsonView body() const { return body_json; }
};

}  // namespace oxel
