#pragma once

#include <fmt/format.h>

#include <concepts>
#include <cstdint>
#include <expected>
#include <string>
#include <type_traits>
#include <utility>

namespace oxel {

/// What a caller may act on, beside the sentence that it reports.
enum class ErrorKind : std::uint8_t {
  /// The input, or what was read, is not what it should be.
  Invalid,
  /// There is no such file, key or entry.
  NotFound,
  /// The system refused or failed: permissions, a time limit, a file of ours that cannot be written.
  Io,
  /// The disk or the user's quota is full: the same request may succeed once there is room.
  DiskFull,
  /// A fault of the program's own, such as an exception: nothing the caller did, nor anything the caller can change.
  Internal,
};

/// The sentence that says why there is no value, and its kind. It is the sentence wherever a text is expected.
class Error : public std::string {
 public:
  Error(std::string sentence = {}, ErrorKind kind = ErrorKind::Invalid)  // NOLINT: a sentence is an error
      : std::string(std::move(sentence)), kind_(kind) {}
  Error(const char* sentence) : Error(std::string(sentence)) {}  // NOLINT

  ErrorKind kind() const { return kind_; }
  bool is_not_found() const { return kind_ == ErrorKind::NotFound; }

 private:
  ErrorKind kind_;
};

/// A value, or the error that says why there is none. A `Result` that its caller drops unread does not compile: a
/// failure that nobody looks at would pass for a success.
template <class T>
class [[nodiscard]] Result : public std::expected<T, Error> {
 public:
  using std::expected<T, Error>::expected;
  Result(std::expected<T, Error> outcome) : std::expected<T, Error>(std::move(outcome)) {}  // NOLINT: the same thing
};

using Failure = std::unexpected<Error>;

/// `return fail("No such key");` makes the error of any `Result`, of the kind `Invalid`.
inline Failure fail(std::string message) { return Failure(Error(std::move(message))); }

/// `return fail(saved.error());` hands an error on with its kind, where a plain text would be `Invalid`.
template <std::same_as<Error> Cause>
Failure fail(Cause cause) {
  return Failure(std::move(cause));
}

/// `return fail(ErrorKind::NotFound, "No such key");`
inline Failure fail(ErrorKind kind, std::string message) { return Failure(Error(std::move(message), kind)); }

namespace detail {
template <class... Arguments>
ErrorKind kind_of_cause(const Arguments&... arguments) {
  ErrorKind kind = ErrorKind::Invalid;
  bool found = false;
  const auto consider = [&](const auto& argument) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(argument)>, Error>)
      if (!found) kind = argument.kind(), found = true;
  };
  (consider(arguments), ...);
  return kind;
}
}  // namespace detail

/// `return fail("Cannot read {}: {}", path, reason);` An error among the arguments is the cause, whose kind the new
/// error keeps; without one it is `Invalid`.
template <class First, class... Rest>
Failure fail(fmt::format_string<First, Rest...> pattern, First&& first, Rest&&... rest) {
  const ErrorKind kind = detail::kind_of_cause(first, rest...);
  return Failure(Error(fmt::format(pattern, std::forward<First>(first), std::forward<Rest>(rest)...), kind));
}

}  // namespace oxel

template <>
struct fmt::formatter<oxel::Error> : fmt::formatter<std::string> {};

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
