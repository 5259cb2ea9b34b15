/*
 * Does the arithmetic on polynomials of at most degree two while checking dimensions term by term.
 * Sums, products and quotients either give a new polynomial or fail with a German diagnosis. The
 * dimension of x stays open during all this; fitting_target_dimension derives it at the end from
 * the coefficients of the finished difference.
 */
#include "math_verifier/polynomial.h"

#include "math_engine_v2/notation.h"
#include "math_verifier/texts.h"

namespace oxel {
namespace {

// An absent term starts as a dimensionless 0 and so takes on the addend's dimension: nothing plus
// 3 m is 3 m. On failure the term keeps its old value.
Result<void> add_to_term(std::optional<BoundQuantity>& term, const BoundQuantity& addend) {
  const BoundQuantity before = term.value_or(BoundQuantity{});
  const auto dimension = dimension_of_sum(before.dimension, addend.dimension);
  if (!dimension) {
    const DimensionName first = si_dimension_labels(before.dimension), second = si_dimension_labels(addend.dimension);
    return fail(kMathVerifierTexts.fill("incompatible_sum", first.quantity_de, first.unit_symbol,
                                        format_dimension_label(before.dimension), second.quantity_de,
                                        second.unit_symbol, format_dimension_label(addend.dimension)));
  }
  term = BoundQuantity{before.value + addend.value, *dimension};
  return {};
}

Result<DimensionedPolynomial> raise_constant(const BoundQuantity& base, double power) {
  // (4 m²)^0.5 becomes 2 m, but (9 m)^0.5 becomes a bare 3, as half a metre exponent is not whole.
  OXEL_ASSIGN(const SiDimension dimension, dimension_of_constant_power(base.dimension, power));
  return DimensionedPolynomial::constant({std::pow(base.value, power), dimension});
}

Result<DimensionedPolynomial> raise_to_integer_power(const DimensionedPolynomial& base, double power) {
  // Comes before any look at the base, so 0^0 gives 1, and the power 0 drops the dimension.
  if (power == 0) return DimensionedPolynomial::constant({1});
  if (power == 1) return base;
  if (power == 2) return multiply_polynomials(base, base);
  // Reached only for whole powers other than 0, 1 and 2, such as 2^3 or 2^-1; with x in the base
  // they would leave the quadratic range.
  if (base.is_constant()) return raise_constant(base.term(0), power);
  return fail("Potenz ^{} auf freier Variable übersteigt quadratischen Grad 2.", format_number(power));
}

/// The dimension of x under which `higher`·x^`distance` and `lower` agree.
std::optional<SiDimension> dimension_between(const BoundQuantity& lower, const BoundQuantity& higher, int distance) {
  // Divides lower by higher and takes the root of the distance. With 20 m below and 5 m/s² two
  // powers above, the quotient is s² and x is in s.
  const auto quotient = combine_dimensions(lower.dimension, higher.dimension, -1);
  if (!quotient || !has_whole_power(*quotient, 1.0 / distance)) return std::nullopt;
  return *scale_dimension(*quotient, 1.0 / distance);
}

}  // namespace

DimensionedPolynomial negated(DimensionedPolynomial value) {
  // Absent terms stay absent, so negating does not create a zero term.
  for (auto& term : value.terms)
    if (term) term->value = -term->value;
  return value;
}

Result<DimensionedPolynomial> add_with_dimension_check(DimensionedPolynomial left, const DimensionedPolynomial& right) {
  // Compares equal powers only. 2·x + 3 m passes here, as the dimension of x is not yet known.
  for (std::size_t power = 0; power < left.terms.size(); ++power)
    if (right.terms[power]) OXEL_TRY(add_to_term(left.terms[power], *right.terms[power]));
  return left;
}

Result<DimensionedPolynomial> multiply_polynomials(const DimensionedPolynomial& left,
                                                   const DimensionedPolynomial& right) {
  // Has to come first, because the loop below collects only the powers 0 to 2 and would silently
  // drop a higher one.
  if (left.degree() + right.degree() > 2) return fail(kMathVerifierTexts.text("degree_too_high"));
  DimensionedPolynomial product;
  for (std::size_t power = 0; power < product.terms.size(); ++power) {
    for (std::size_t right_power = 0; right_power <= power; ++right_power) {
      // The two powers add up to `power`. In (x + 1)·(x + 2) the power 1 collects 1·2 and then
      // 1·1, which gives 3·x.
      const auto &first = left.terms[power - right_power], &second = right.terms[right_power];
      if (!first || !second) continue;
      OXEL_ASSIGN(const SiDimension dimension, combine_dimensions(first->dimension, second->dimension, 1));
      OXEL_TRY(add_to_term(product.terms[power], {first->value * second->value, dimension}));
    }
  }
  return product;
}

Result<DimensionedPolynomial> divide_polynomials(DimensionedPolynomial dividend, const DimensionedPolynomial& divisor) {
  if (!divisor.is_constant()) return fail(kMathVerifierTexts.text("variable_divisor"));
  // This limit is narrower than kNegligibleCoefficient: a divisor of 5e-12 is still divided by,
  // one of 5e-13 counts as zero.
  if (std::abs(divisor.c()) < 1e-12) return fail(kMathVerifierTexts.text("division_by_zero"));
  for (auto& term : dividend.terms) {
    if (!term) continue;
    term->value /= divisor.c();
    OXEL_ASSIGN(term->dimension, combine_dimensions(term->dimension, divisor.term(0).dimension, -1));
  }
  return dividend;
}

Result<DimensionedPolynomial> raise_polynomial(const DimensionedPolynomial& base,
                                               const DimensionedPolynomial& exponent) {
  if (!exponent.is_constant()) return fail("Variable im Exponenten erfordert logarithmische Auflösung.");
  // Absorbs rounding in a computed exponent: 1.9999999999 is within 1e-9 of 2 and squares the
  // base.
  const double whole = std::round(exponent.c());
  if (std::abs(exponent.c() - whole) < 1e-9) return raise_to_integer_power(base, whole);
  if (base.is_constant()) return raise_constant(base.term(0), exponent.c());
  return fail("Nicht-ganzzahliger Exponent auf freier Variable.");
}

Result<SiDimension> dimension_of_constant_power(const SiDimension& base, double power) {
  return has_whole_power(base, power) ? scale_dimension(base, power) : SiDimension{};
}

std::optional<SiDimension> fitting_target_dimension(const DimensionedPolynomial& difference) {
  // A bare zero fits every dimension, and so says nothing.
  const auto says_something = [](const BoundQuantity& term) {
    // "0 m" still counts because of its dimension; only a zero without one is passed over.
    return term.value != 0 || !is_dimensionless(term.dimension);
  };
  const BoundQuantity a = difference.term(2), b = difference.term(1), c = difference.term(0);
  if (says_something(a) && says_something(b)) {
    const auto dimension = dimension_between(b, a, 1);
    // With 1·x² + 5 m·x + 6 m², the first two terms give x in m, and 6 m² over 5 m confirms it. A
    // constant without a dimension is not held against the result.
    const bool constant_agrees = is_dimensionless(c.dimension) || dimension == dimension_between(c, b, 1);
    return constant_agrees ? dimension : std::nullopt;
  }
  // Without a linear term only x² is known, so the dimension is halved; an odd one, as in x² = 3
  // m, has no fit.
  if (says_something(c) && says_something(a)) return dimension_between(c, a, 2);
  if (says_something(c) && says_something(b)) return dimension_between(c, b, 1);
  // Fewer than two telling terms leave nothing to compare, as in 3·x = 0. That is a dimensionless
  // x, not a conflict, so it must differ from nullopt.
  return SiDimension{};
}

std::string format_polynomial(const DimensionedPolynomial& value, std::string_view variable) {
  Texts terms;
  if (std::abs(value.a()) > 1e-9) terms.push_back(fmt::format("{}·{}^2", format_number(value.a()), variable));
  if (std::abs(value.b()) > 1e-9) terms.push_back(fmt::format("{}·{}", format_number(value.b()), variable));
  // A polynomial whose terms are all negligible still prints its constant, so the text is never
  // empty.
  if (std::abs(value.c()) > 1e-9 || terms.empty()) terms.push_back(format_number(value.c()));
  // Turns "2·x + -3" into "2·x - 3"; a minus at the very start is left as it is.
  return replace_all(join(terms, " + "), "+ -", "- ");
}

}  // namespace oxel
