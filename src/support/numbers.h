#pragma once

/// Arithmetic that stays defined for every input, and numbers to and from text.

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace oxel {

/// Truncates toward zero; what lies beyond `To` becomes its nearest limit, and NaN becomes 0.
template <std::integral To, std::floating_point From>
constexpr To saturating_cast(From value) {
  using Limits = std::numeric_limits<To>;
  if (value != value) return 0;
  if (value <= static_cast<From>(Limits::min())) return Limits::min();
  if (value >= static_cast<From>(Limits::max())) return Limits::max();
  return static_cast<To>(value);
}

template <std::integral To, std::integral From>
constexpr To saturating_cast(From value) {
  using Limits = std::numeric_limits<To>;
  if (std::cmp_less(value, Limits::min())) return Limits::min();
  if (std::cmp_greater(value, Limits::max())) return Limits::max();
  return static_cast<To>(value);
}

constexpr std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) { return a + b < a ? UINT64_MAX : a + b; }
constexpr std::uint64_t saturating_sub(std::uint64_t a, std::uint64_t b) { return a > b ? a - b : 0; }
constexpr std::uint64_t saturating_mul(std::uint64_t a, std::uint64_t b) {
  return b != 0 && a > UINT64_MAX / b ? UINT64_MAX : a * b;
}

/// A finite number as d.ddd × 10^exponent: the sign ("-" or nothing), the digits without the point, the exponent.
struct DecimalDigits {
  std::string sign;
  std::string digits;
  int exponent = 0;

  std::string positional() const;
  std::string scientific() const;
};

/// The shortest digits that read back as the finite `value`: 0.1 is "1" × 10^-1, not the binary fraction below it.
DecimalDigits shortest_decimal(double value);

/// Rounds half away from zero: `round_to(2.25, 1)` is 2.3.
double round_to(double value, int decimals);

/// The shortest digits that read back as `value`, never with an exponent: "2", "0.0000001", "-0", "inf", "NaN".
std::string plain_number(double value);

/// Exactly `decimals` places, an exact tie going to the even digit: "0.12" for 0.125; also "inf" and "NaN".
std::string fixed_number(double value, int decimals);

/// Scientific notation with a bare exponent: "1.2e-7", "3.0e8".
std::string scientific_number(double value, int decimals);

/// The shortest digits, recognisable as a real: "2.0", "0.94", "1e-7", "1e16". `value` must be finite.
std::string json_number(double value);

/// The double that prints like `value`: 0.94 for 0.94f, where a cast would give 0.9399999976158142.
double widen(float value);

/// The whole of `text` as an integer with an optional sign; nothing when it is not one or does not fit.
template <std::integral T>
std::optional<T> parse_integer(std::string_view text, int base = 10) {
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// The whole of `text` as a real: "+1.5", ".5", "1e3", "inf", "nan". Too large is infinite, too small is zero.
std::optional<double> parse_real(std::string_view text);

}  // namespace oxel
