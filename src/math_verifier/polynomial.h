#pragma once

/// The values that the verifier computes with: a·x² + b·x + c in the target variable x. Every coefficient has a
/// dimension of its own, because that of x is known only once the whole equation has been read.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "math_verifier/si_units.h"

namespace oxel {

/// A coefficient below this counts as zero.
inline constexpr double kNegligibleCoefficient = 1e-11;

struct BoundQuantity {
  /// In SI units.
  double value = 0;
  SiDimension dimension{};
};

struct DimensionedPolynomial {
  /// By power of the target variable. An absent term has no dimension, which a term of "0 m" does have.
  std::array<std::optional<BoundQuantity>, 3> terms;

  static DimensionedPolynomial constant(BoundQuantity quantity) { return {{quantity}}; }
  static DimensionedPolynomial target_variable() { return {{std::nullopt, BoundQuantity{1}}}; }

  BoundQuantity term(std::size_t power) const { return terms[power].value_or(BoundQuantity{}); }
  double a() const { return term(2).value; }
  double b() const { return term(1).value; }
  double c() const { return term(0).value; }

  int degree() const { return std::abs(a()) > kNegligibleCoefficient ? 2 : std::abs(b()) > kNegligibleCoefficient; }
  bool is_constant() const { return std::abs(a()) < kNegligibleCoefficient && std::abs(b()) < kNegligibleCoefficient; }
  bool is_finite() const { return std::isfinite(a()) && std::isfinite(b()) && std::isfinite(c()); }
  double at(double x) const { return a() * x * x + b() * x + c(); }
};

DimensionedPolynomial negated(DimensionedPolynomial value);

/// Like terms must have like dimensions; a bare number takes on the dimension of what it is added to.
Result<DimensionedPolynomial> add_with_dimension_check(DimensionedPolynomial left, const DimensionedPolynomial& right);
Result<DimensionedPolynomial> multiply_polynomials(const DimensionedPolynomial& left,
                                                   const DimensionedPolynomial& right);
/// The divisor must be constant and not zero.
Result<DimensionedPolynomial> divide_polynomials(DimensionedPolynomial dividend, const DimensionedPolynomial& divisor);
/// The exponent must be constant, and 0, 1 or 2 unless the base is constant too.
Result<DimensionedPolynomial> raise_polynomial(const DimensionedPolynomial& base,
                                               const DimensionedPolynomial& exponent);

/// The dimension of a power or root of a constant. What has no whole one, such as the root of a length, is a bare
/// number.
Result<SiDimension> dimension_of_constant_power(const SiDimension& base, double power);

/// The dimension of the target variable under which all terms of `difference` agree; nothing when there is none.
std::optional<SiDimension> fitting_target_dimension(const DimensionedPolynomial& difference);

/// "1·x^2 - 7·x + 12"
std::string format_polynomial(const DimensionedPolynomial& value, std::string_view variable);

}  // namespace oxel
