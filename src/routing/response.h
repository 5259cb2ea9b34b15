#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "support/json.h"
#include "support/result.h"

namespace oxel {

struct AppShellResponse {
  std::uint16_t status = 200;
  std::string content_type;
  std::string body;
};

inline constexpr std::string_view kJsonContentType = "application/json; charset=utf-8";

/// A record in field order, or a `Json` in key order; compact.
template <class T = Json>
AppShellResponse json_response(std::uint16_t status, const T& value) {
  return {status, std::string(kJsonContentType), to_json(value)};
}

/// `{"error": message}`
AppShellResponse error_reply(std::string_view message, std::uint16_t status = 400);

/// Whose a failure is: the client's (400 invalid, 404 not found) or the server's (500 failed, 507 the disk is full).
std::uint16_t status_of(ErrorKind kind);

/// `{"error": sentence}` with the status of the error's kind. A template, so that a plain text still takes the one
/// above.
template <std::same_as<Error> Failed>
AppShellResponse error_reply(const Failed& error) {
  return error_reply(error, status_of(error.kind()));
}

/// The refusal of a body longer than `max_bytes`, whether the limit is the server's or a route's own: "Die Anfrage ist
/// größer als 2 MiB." With status 413.
std::string too_large_text(std::size_t max_bytes);

/// What a path without a route is answered with.
AppShellResponse not_found_reply(std::string_view path);

template <class T = Json>
AppShellResponse json_reply(const T& value) {
  return json_response(200, value);
}

/// The value with status 200, or the error with the status of its kind.
template <class T>
AppShellResponse json_reply(const Result<T>& result) {
  return result ? json_reply(*result) : error_reply(result.error());
}

}  // namespace oxel
