/*
 * Finds the handler for a method and path, and turns what goes wrong on the way into a reply.
 * `route_request` wraps `dispatch`, which looks up the route, checks the size of the body, parses
 * it and only then runs the handler. A refusal is worded by the first error form whose prefix fits
 * the path. Mounting writes the maps without a lock and routing reads them, so all mounting must
 * be over before threads start to route.
 */
#include "routing/router.h"

#include <algorithm>
#include <stdexcept>

#include "support/environment.h"
#include "support/text.h"

namespace oxel {
namespace {

std::string route_key(std::string_view method, std::string_view path) { return fmt::format("{} {}", method, path); }

/// What a document costs to parse depends on the number of its values far more than on its length.
constexpr std::size_t kMaxDocumentValues = 500'000;

/// Without parsing: each value but the outermost follows a comma or an opening bracket.
std::size_t estimate_value_count(std::string_view json) {
  // The outermost value is not counted: `[1,2]` gives 2, one for the bracket and one for the
  // comma.
  std::size_t count = 0;
  bool in_text = false;
  for (std::size_t index = 0; index < json.size(); ++index) {
    const char c = json[index];
    // Skips the escaped character, so that `\"` does not end the text. After a backslash at the
    // very end the index passes the size, and the loop stops.
    if (c == '\\') ++index;
    if (c == '"') in_text = !in_text;
    if (!in_text && (c == ',' || c == '[' || c == '{')) ++count;
  }
  return count;
}

Result<void> check_size(std::string_view body, bool takes_documents) {
  if (body.size() > kMaxOrdinaryBodyBytes && !takes_documents) return fail(too_large_text(kMaxOrdinaryBodyBytes));
  // Two bytes make a value, so a body of ordinary size can hold more than a document may; each counts one byte.
  if (body.size() > kMaxDocumentValues && estimate_value_count(body) > kMaxDocumentValues)
    return fail("Die Anfrage enthält mehr als {} Werte.", kMaxDocumentValues);
  return {};
}

}  // namespace

void Router::get(std::string_view path, Handler handler) { add("GET", path, {std::move(handler)}); }
void Router::post(std::string_view path, Handler handler) { add("POST", path, {std::move(handler)}); }

void Router::post(std::string_view path, MalformedBody malformed_body, Handler handler) {
  add("POST", path, {std::move(handler), malformed_body});
}

// The route must be mounted first: `at` throws `std::out_of_range` for a key that is not there.
void Router::allow_documents(std::string_view path) { exact_.at(route_key("POST", path)).takes_documents = true; }

void Router::get_prefix(std::string_view prefix, Handler handler) {
  // Unlike `add`, mounting the same prefix again replaces the earlier handler. The method is part
  // of the key, so a POST does not match here.
  by_prefix_[route_key("GET", prefix)] = {std::move(handler)};
}

void Router::use_error_form(std::string_view prefix, ErrorForm form) { error_forms_.emplace_back(prefix, form); }

ErrorForm Router::error_form(std::string_view target) const {
  // Forms are tried in the order they were registered, so a longer prefix has to be registered
  // before a shorter one that covers it.
  for (const auto& [prefix, form] : error_forms_)
    if (target.starts_with(prefix)) return form;
  return error_reply;
}

void Router::add(std::string_view method, std::string_view path, Route route) {
  // `emplace` leaves an existing entry alone and reports false, so a second mount cannot silently
  // replace the first.
  if (!exact_.emplace(route_key(method, path), std::move(route)).second)
    throw std::logic_error(route_key(method, path) + " is mounted twice");
}

const Router::Route* Router::find(std::string_view method, std::string_view path) const {
  const std::string key = route_key(method, path);
  // An exact route wins over a prefix. The prefixes are sorted, so of two nested ones the shorter
  // is met first and takes the path. The pointer stays valid because map entries do not move.
  if (const auto found = exact_.find(key); found != exact_.end()) return &found->second;
  for (const auto& [prefix, route] : by_prefix_)
    if (key.starts_with(prefix)) return &route;
  return nullptr;
}

AppShellResponse Router::refuse_unrouted(std::string_view method, std::string_view path) const {
  const auto own_form =
      std::ranges::find_if(error_forms_, [&](const auto& entry) { return path.starts_with(entry.first); });
  if (own_form == error_forms_.end()) return not_found_reply(path);
  // Asks whether the path would have been found under the other method, prefix routes included. A
  // POST to a path mounted only for GET thus gets 405, and a path that neither method knows falls
  // through to 404.
  for (const std::string_view other : {"GET", "POST"})
    if (other != method && find(other, path))
      return own_form->second(fmt::format("Die Methode {} ist für {} nicht erlaubt, nur {}.", method, path, other),
                              405);
  return own_form->second(fmt::format("Den Pfad {} {} gibt es nicht.", method, path), 404);
}

AppShellResponse Router::route_request(std::string_view method, std::string_view target, std::string body,
                                       std::optional<std::string> authorization) const {
  try {
    return dispatch(method, target, std::move(body), std::move(authorization));
  } catch (const std::exception& exception) {
    return internal_fault(method, target, exception.what());
  } catch (...) {
    return internal_fault(method, target, "an exception of unknown type");
  }
}

AppShellResponse Router::dispatch(std::string_view method, std::string_view target, std::string body,
                                  std::optional<std::string> authorization) const {
  // Without a "?" the whole target is the path and the query is empty; "/a?b=1" gives "/a" and
  // "b=1". Both are views into `target`, hence the copies made for the request below.
  const auto [path, query] = split_once(target, "?").value_or(std::pair(target, std::string_view()));
  const Route* route = find(method, path);
  if (route == nullptr) return refuse_unrouted(method, path);
  const ErrorForm refuse = error_form(path);
  // Comes before parsing, so that an oversized body costs no more than a scan of its characters.
  if (const Result<void> size = check_size(body, route->takes_documents); !size) return refuse(size.error(), 413);

  std::optional<Json> json = parse_json(body);
  // An empty body is let through even where malformed ones are refused; the handler then gets a
  // null `body_json`.
  if (!json && !body.empty() && route->malformed_body == MalformedBody::IsRefused)
    return refuse("Der Inhalt der Anfrage ist kein gültiges JSON.", 400);
  return route->handler({std::string(method), std::string(path), std::string(query), std::move(authorization),
                         std::move(body), json ? std::move(*json) : Json()});
}

AppShellResponse Router::internal_fault(std::string_view method, std::string_view target,
                                        std::string_view detail) const {
  // The query is left out of the log: it may hold what the user typed.
  const std::string_view path = target.substr(0, target.find('?'));
  warn(fmt::format("{} {} failed: {}", method, path, detail));
  // The client gets the fixed text only; `detail` goes no further than the log.
  return error_form(target)(kInternalFaultText, status_of(ErrorKind::Internal));
}

std::vector<std::string> Router::routes() const {
  std::vector<std::string> keys;
  for (const auto& [key, route] : exact_) keys.push_back(key);
  return keys;
}

}  // namespace oxel
