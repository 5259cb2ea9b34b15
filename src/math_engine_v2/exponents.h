#pragma once

/// A physical dimension as the exponents of its base units. The verifier counts four base units and the formula engine
/// eight; the arithmetic is the same. An exponent that would leave −128…127 is an error, never a wrapped value.

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "support/result.h"
#include "support/text.h"

namespace oxel {

/// In the order m, kg, s, A, K, mol, cd, EUR.
template <std::size_t N>
using Exponents = std::array<std::int8_t, N>;

/// What a dimension is called.
struct DimensionName {
  std::string unit_symbol;
  std::string quantity_de;
};

template <std::size_t N>
bool is_dimensionless(const Exponents<N>& dimension) {
  return dimension == Exponents<N>{};
}

/// The dimension of `left · right^power`, which must be whole (see `has_whole_power`).
template <std::size_t N>
Result<Exponents<N>> combine_dimensions(Exponents<N> left, const Exponents<N>& right, double power) {
  for (std::size_t base = 0; base < N; ++base) {
    const double exponent = std::round(left[base] + right[base] * power);
    if (!(exponent >= INT8_MIN && exponent <= INT8_MAX))
      return fail("Ein Dimensions-Exponent liegt außerhalb des Bereichs von -128 bis 127.");
    left[base] = static_cast<std::int8_t>(exponent);
  }
  return left;
}

/// Whether raising to `power` leaves whole exponents: m² has a square root, m has none.
template <std::size_t N>
bool has_whole_power(const Exponents<N>& dimension, double power) {
  return std::ranges::all_of(
      dimension, [power](int exponent) { return std::abs(exponent * power - std::round(exponent * power)) < 1e-9; });
}

template <std::size_t N>
Result<Exponents<N>> scale_dimension(const Exponents<N>& dimension, double power) {
  return combine_dimensions(Exponents<N>{}, dimension, power);
}

/// The dimension of a sum, in which a bare number takes on that of the other operand; nothing when they clash.
template <std::size_t N>
std::optional<Exponents<N>> dimension_of_sum(const Exponents<N>& left, const Exponents<N>& right) {
  if (is_dimensionless(left)) return right;
  if (is_dimensionless(right) || left == right) return left;
  return std::nullopt;
}

/// "[m·s^-2]", or "[1]".
template <std::size_t N>
std::string format_base_unit(const Exponents<N>& dimension) {
  constexpr std::array kSymbols{"m", "kg", "s", "A", "K", "mol", "cd", "EUR"};
  Texts factors;
  for (std::size_t base = 0; base < N; ++base) {
    if (dimension[base] == 1)
      factors.emplace_back(kSymbols[base]);
    else if (dimension[base] != 0)
      factors.push_back(fmt::format("{}^{}", kSymbols[base], int{dimension[base]}));
  }
  return fmt::format("[{}]", factors.empty() ? "1" : join(factors, "·"));
}

}  // namespace oxel
