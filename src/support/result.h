#pragma once

#include <fmt/format.h>

#include <expected>
#include <string>
#include <utility>

namespace oxel {

/// A value, or the sentence that says why there is none.
template <class T>
using Result = std::expected<T, std::string>;

using Failure = std::unexpected<std::string>;

/// `return fail("No such key");` makes the error of any `Result`.
inline Failure fail(std::string message) { return Failure(std::move(message)); }

/// `return fail("Cannot read {}: {}", path, reason);`
template <class First, class... Rest>
Failure fail(fmt::format_string<First, Rest...> pattern, First&& first, Rest&&... rest) {
  return Failure(fmt::format(pattern, std::forward<First>(first), std::forward<Rest>(rest)...));
}

}  // namespace oxel

/// Hands the error of a `Result` on to the caller: `OXEL_TRY(save(path));`
#define OXEL_TRY(expression)                                                                                        \
  do {                                                                                                              \
    if (auto&& oxel_outcome = (expression); !oxel_outcome) return std::unexpected(std::move(oxel_outcome.error())); \
  } while (false)

/// Declares or assigns the value of a `Result`, or hands its error on: `OXEL_ASSIGN(auto text, read_file(path));`
#define OXEL_ASSIGN(target, expression) OXEL_ASSIGN_VIA(OXEL_PASTE(oxel_outcome_, __COUNTER__), target, expression)

#define OXEL_ASSIGN_VIA(outcome, target, expression)                \
  auto outcome = (expression);                                      \
  if (!outcome) return std::unexpected(std::move(outcome.error())); \
  target = std::move(*outcome)
#define OXEL_PASTE(a, b) OXEL_PASTE_EXPANDED(a, b)
#define OXEL_PASTE_EXPANDED(a, b) a##b
