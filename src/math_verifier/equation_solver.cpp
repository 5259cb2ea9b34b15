/*
 * Solves an equation by moving everything to the left and treating the difference as a·x² + b·x +
 * c = 0. Derivation keeps the three coefficients and gathers the explained steps while it solves;
 * its normal form has to be noted before solve() so that the steps read in order. Each root is
 * then put back into the two sides as they were given, not into the difference, which makes the
 * proof independent of the collecting.
 */
#include "math_verifier/equation_solver.h"

#include "math_verifier/texts.h"

namespace oxel {
namespace {

using Roots = std::vector<double>;

constexpr double kNegligible = 1e-9;
const TextCatalogue& kTexts = kMathVerifierTexts;

/// In ascending order.
Roots two_roots(double a, double b, double c, double root_of_discriminant) {
  // For x² - 10000x + 1 = 0 the roots are near 0.0001 and 9999.9999, so the small one is
  // recomputed as 1 / 9999.9999. The swap orders by magnitude, the return by value: 2 and -5 come
  // back as -5, 2. Two zero roots fail the strict comparison below, so there is no division by
  // zero.
  double small = (-b + root_of_discriminant) / (2 * a), large = (-b - root_of_discriminant) / (2 * a);
  if (std::abs(small) > std::abs(large)) std::swap(small, large);
  // Here the subtraction has cancelled most digits; the product of the roots, c/a, still has them all.
  if (std::abs(small) < 1e-3 * std::abs(large)) small = c / (a * large);
  return {std::min(small, large), std::max(small, large)};
}

/// Finds the roots of a·x² + b·x + c = 0 and writes down each step.
class Derivation {
 public:
  Derivation(const DimensionedPolynomial& difference, const std::string& variable)
      : a_(difference.a()),
        b_(difference.b()),
        c_(difference.c()),
        variable_(variable),
        normal_form_(format_polynomial(difference, variable) + " = 0") {}

  void reduce_to_normal_form(const std::string& equation, const std::string& left, const std::string& right) {
    const std::string collected = left + " = " + right;
    note(kTexts.text("collect_label"), equation, collected, kTexts.fill("collect", left, right));
    note(kTexts.text("normal_form_label"), collected, normal_form_,
         kTexts.fill("normal_form", variable_, format_number(a_), format_number(b_), format_number(c_)));
  }

  // A coefficient near zero counts as absent, which keeps it out of the divisor. With a and b both
  // gone only c decides: x + 1 = x + 3 leaves c = -2 and has no solution, while c = 0 holds for
  // every x.
  Result<Roots> solve() {
    if (std::abs(a_) >= kNegligibleCoefficient) return solve_quadratic();
    if (std::abs(b_) >= kNegligibleCoefficient) return solve_linear();
    return fail(std::abs(c_) < kNegligible ? kTexts.text("identity") : kTexts.fill("no_solution", format_number(c_)));
  }

  // Moves the steps out, so it may be called only on a Derivation that is finished with.
  std::vector<DerivationStep> steps() && { return std::move(steps_); }

 private:
  void note(std::string label, std::string before, std::string after, std::string explanation) {
    steps_.push_back(
        {steps_.size() + 1, std::move(label), std::move(before), std::move(after), std::move(explanation)});
  }

  Roots solve_linear() {
    // 2x - 6 = 0 gives 6 / 2 = 3.
    const double root = -c_ / b_;
    const std::string b = format_number(b_), x = format_number(root);
    note(kTexts.fill("isolate_label", b), normal_form_, variable_ + " = " + x,
         kTexts.fill("isolate", b, variable_, format_number(-c_), b, variable_, x));
    return {root};
  }

  Result<Roots> solve_quadratic() {
    const double discriminant = b_ * b_ - 4 * a_ * c_;
    // Squaring a coefficient such as 1e200 overflows to infinity, so this has to come before the
    // square root.
    if (!std::isfinite(discriminant)) return fail(kTexts.text("not_finite"));
    const std::string a = format_number(a_), b = format_number(b_), c = format_number(c_);
    const std::string delta = format_number(discriminant);
    note(kTexts.text("discriminant_label"), normal_form_, kTexts.fill("discriminant_equation", b, a, c, delta),
         kTexts.fill("discriminant", a, b, c, delta));

    // Rounding can push a discriminant that is really zero below it, the further the larger b is.
    // For b = 1e6 the allowance is about 9e-4, so -1e-4 still counts as a double root and not as a
    // missing one.
    const double rounding_noise = 4 * std::numeric_limits<double>::epsilon() * b_ * b_;
    if (discriminant < -std::max(kNegligible, rounding_noise)) return fail(kTexts.fill("negative_discriminant", delta));
    return discriminant <= kNegligible ? solve_double_root() : solve_two_roots(std::sqrt(discriminant));
  }

  Roots solve_double_root() {
    const double root = -b_ / (2 * a_);
    const std::string x = format_number(root);
    note(kTexts.text("double_root_label"), normal_form_, variable_ + " = " + x,
         kTexts.fill("double_root", variable_, format_number(-b_), format_number(2 * a_), x));
    return {root};
  }

  Roots solve_two_roots(double root_of_discriminant) {
    Roots roots = two_roots(a_, b_, c_, root_of_discriminant);
    const std::string first = format_number(roots[0]), second = format_number(roots[1]);
    note(kTexts.text("two_roots_label"), normal_form_, fmt::format("{0}₁ = {1}, {0}₂ = {2}", variable_, first, second),
         kTexts.fill("two_roots", format_number(root_of_discriminant), variable_, first, variable_, second));
    return roots;
  }

  double a_, b_, c_;
  std::string variable_;
  std::string normal_form_;
  std::vector<DerivationStep> steps_;
};

// The tolerance is relative to the larger side: 1e-7 for sides up to 1, but 0.1 for sides of a
// million.
ReverseProof substitute(const DimensionedPolynomial& left, const DimensionedPolynomial& right,
                        const std::string& variable, double root) {
  const double lhs = left.at(root), rhs = right.at(root), delta = std::abs(lhs - rhs);
  return {.variable = variable,
          .root_value = root,
          .lhs_evaluated = lhs,
          .rhs_evaluated = rhs,
          .abs_delta = delta,
          .verified = delta < 1e-7 * std::max({1.0, std::abs(lhs), std::abs(rhs)})};
}

}  // namespace

Result<PolynomialSolution> solve_polynomial_equation(const DimensionedPolynomial& left,
                                                     const DimensionedPolynomial& right, const std::string& variable,
                                                     const std::string& equation_text) {
  // Subtracting is also the first dimension check; sides that cannot be added end here with its
  // error.
  OXEL_ASSIGN(const DimensionedPolynomial difference, add_with_dimension_check(left, negated(right)));
  if (!difference.is_finite()) return fail(kTexts.text("not_finite"));
  const auto dimension = fitting_target_dimension(difference);
  if (!dimension) return fail(kTexts.fill("no_dimension_fits", variable));

  Derivation derivation(difference, variable);
  derivation.reduce_to_normal_form(equation_text, format_polynomial(left, variable),
                                   format_polynomial(right, variable));
  PolynomialSolution solution{.dimension = *dimension};
  OXEL_ASSIGN(solution.roots, derivation.solve());
  solution.steps = std::move(derivation).steps();
  for (double& root : solution.roots) {
    if (!std::isfinite(root)) return fail(kTexts.text("not_finite"));
    // With c = 0 the linear formula divides -0 by b; -0 equals 0, so the assignment drops the sign
    // before the root is substituted.
    if (root == 0) root = 0;  // Not -0.
    solution.proofs.push_back(substitute(left, right, variable, root));
  }
  return solution;
}

// solve_polynomial_equation succeeds even when a proof is not verified, so a caller that relies on
// the roots has to ask here as well.
std::optional<std::string> unconfirmed_root_diagnosis(const PolynomialSolution& solution) {
  for (const ReverseProof& proof : solution.proofs)
    if (!proof.verified)
      return kTexts.fill("unconfirmed", proof.variable, format_number(proof.root_value), proof.abs_delta);
  return std::nullopt;
}

}  // namespace oxel
