#pragma once

/// The client of language-model servers.

#include <expected>

#include "http/exchange.h"

namespace oxel {

struct ModelEndpointRequest {
  std::string_view method;
  /// May carry a path, also one that ends in the API version; see `join_base_path`.
  std::string_view base_url;
  std::string_view path;
  /// One header each, such as "Authorization: Bearer …"; blank ones are left out.
  Texts extra_headers;
  /// JSON text; a GET sends none.
  std::string_view body;
  Milliseconds connect_timeout;
  /// Never less than 200 ms.
  Milliseconds read_timeout;
};

struct ModelEndpointError {
  std::string message;
  /// The status with which the server declined; 0 for every other failure.
  std::uint16_t status = 0;
  bool request_written = false;
};

/// The body of a successful reply, cut down to its JSON object if it holds one.
std::expected<std::string, ModelEndpointError> llm_http_request(const ModelEndpointRequest& request);

/// The error of `llm_http_request` when it is known without an attempt (see `foregone_exchange`), so that a caller
/// need not write a body that would not be sent.
std::optional<ModelEndpointError> foregone_model_error(const ModelEndpointRequest& request);

}  // namespace oxel
