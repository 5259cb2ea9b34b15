#include "routing/router.h"

#include <stdexcept>

#include "support/text.h"

namespace oxel {
namespace {

std::string route_key(std::string_view method, std::string_view path) { return fmt::format("{} {}", method, path); }

}  // namespace

void Router::get(std::string_view path, Handler handler) { add("GET", path, {std::move(handler)}); }
void Router::post(std::string_view path, Handler handler) { add("POST", path, {std::move(handler)}); }

void Router::post(std::string_view path, MalformedBody malformed_body, Handler handler) {
  add("POST", path, {std::move(handler), malformed_body});
}

void Router::get_prefix(std::string_view prefix, Handler handler) {
  by_prefix_[route_key("GET", prefix)] = {std::move(handler)};
}

void Router::add(std::string_view method, std::string_view path, Route route) {
  if (!exact_.emplace(route_key(method, path), std::move(route)).second)
    throw std::logic_error(route_key(method, path) + " is mounted twice");
}

const Router::Route* Router::find(std::string_view method, std::string_view path) const {
  const std::string key = route_key(method, path);
  if (const auto found = exact_.find(key); found != exact_.end()) return &found->second;
  for (const auto& [prefix, route] : by_prefix_)
    if (key.starts_with(prefix)) return &route;
  return nullptr;
}

AppShellResponse Router::route_request(std::string_view method, std::string_view target, std::string body,
                                       std::optional<std::string> authorization) const try {
  const auto [path, query] = split_once(target, "?").value_or(std::pair(target, std::string_view()));
  const Route* route = find(method, path);
  if (route == nullptr) return not_found_reply(path);

  std::optional<Json> json = parse_json(body);
  if (!json && !body.empty() && route->malformed_body == MalformedBody::IsRefused)
    return error_reply("Der Inhalt der Anfrage ist kein gültiges JSON.");
  return route->handler({std::string(method), std::string(path), std::string(query), std::move(authorization),
                         std::move(body), json ? std::move(*json) : Json()});
} catch (const std::exception& exception) {
  return error_reply(fmt::format("Die Anfrage konnte nicht bearbeitet werden: {}", exception.what()));
} catch (...) {
  return error_reply("Die Anfrage konnte nicht bearbeitet werden.");
}

std::vector<std::string> Router::routes() const {
  std::vector<std::string> keys;
  for (const auto& [key, route] : exact_) keys.push_back(key);
  return keys;
}

}  // namespace oxel
