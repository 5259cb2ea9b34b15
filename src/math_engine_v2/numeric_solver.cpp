#include "math_engine_v2/numeric_solver.h"

#include "support/numbers.h"

// The Monte-Carlo analysis seeds itself with the bits of a solution, so the order of the operations here is observable.

namespace oxel {
namespace {

constexpr int kMaxSecantPasses = 80;

/// The equation at one trial value of the target.
struct Trial {
  double x = 0;
  double residual = 0;
  /// The larger side, by magnitude.
  double scale = 0;
  bool clamped = false;

  /// Between large sides, what rounding leaves over counts as zero too.
  bool balances_within(double tolerance) const {
    return !clamped && std::isfinite(x) && std::abs(residual) < std::max(tolerance, 1e-14 * scale);
  }
};

class TrialRunner {
 public:
  TrialRunner(const FormulaEquation& equation, const std::string& target, FormulaValues values)
      : equation_(equation), values_(std::move(values)), target_value_(values_[target]) {}

  Result<Trial> evaluate_equation_sides(double x) {
    target_value_ = x;
    OXEL_ASSIGN(const FormulaValue left, evaluate_formula_expression(equation_.left, values_));
    OXEL_ASSIGN(const FormulaValue right, evaluate_formula_expression(equation_.right, values_));
    return Trial{.x = x,
                 .residual = left.number - right.number,
                 .scale = std::max(std::abs(left.number), std::abs(right.number)),
                 .clamped = left.clamped || right.clamped};
  }

  /// NaN where the equation cannot be evaluated, which fails every test of a probe.
  double residual_at(double x) {
    const auto trial = evaluate_equation_sides(x);
    return trial ? trial->residual : NAN;
  }

 private:
  const FormulaEquation& equation_;
  FormulaValues values_;
  double& target_value_;
};

/// A probe's candidate must also do far better than the points it came from, or any equation of tiny terms would pass.
std::optional<Trial> confirm(TrialRunner& trials, double x, double tolerance, double probed_residual) {
  const auto trial = trials.evaluate_equation_sides(x);
  if (!trial || !trial->balances_within(std::min(tolerance, 1e-6 * probed_residual))) return std::nullopt;
  return *trial;
}

/// For residuals of the form a·x + b.
std::optional<Trial> probe_linear(TrialRunner& trials) {
  const double r1 = trials.residual_at(1), r2 = trials.residual_at(2), r3 = trials.residual_at(3);
  const double slope = r2 - r1;
  if (!(std::abs(slope) > 1e-12 && std::abs(slope - (r3 - r2)) < 1e-9)) return std::nullopt;
  return confirm(trials, 1 - r1 / slope, 1e-7, std::abs(r1) + std::abs(r2));
}

/// For residuals of the form a/x + b.
std::optional<Trial> probe_reciprocal(TrialRunner& trials) {
  const double r1 = trials.residual_at(1), r2 = trials.residual_at(2), r4 = trials.residual_at(4);
  const double b = 2 * r2 - r1;
  if (!(std::abs(r2 - r4) > 1e-15 && std::abs((r1 - r2) - 2 * (r2 - r4)) < 1e-7 && std::abs(b) > 1e-15))
    return std::nullopt;
  return confirm(trials, -2 * (r1 - r2) / b, 1e-6, std::abs(r1) + std::abs(r2));
}

/// A small residual alone proves nothing: 1/x has one far out, and an equation without the target has it everywhere.
bool has_converged(const Trial& previous, const Trial& current, double tolerance) {
  const bool hit = current.residual == 0 && previous.residual != 0;
  const bool steps_have_shrunk = std::abs(current.x - previous.x) <= 1e-6 * std::max(1.0, std::abs(current.x));
  return current.balances_within(tolerance) && (hit || steps_have_shrunk);
}

Result<Trial> iterate_secant(TrialRunner& trials, const FormulaEquation& equation, const std::string& target) {
  const bool stays_positive = equation.text.contains('^');
  OXEL_ASSIGN(Trial previous, trials.evaluate_equation_sides(1));
  OXEL_ASSIGN(Trial current, trials.evaluate_equation_sides(2));
  for (int pass = 0; pass < kMaxSecantPasses; ++pass) {
    if (has_converged(previous, current, 1e-10)) return current;
    const double rise = current.residual - previous.residual;
    double next = current.x + 0.5;
    if (!(std::abs(rise) < 1e-14)) {
      next = current.x - (current.x - previous.x) * current.residual / rise;
      if (next <= 0 && stays_positive) next = std::max(current.x * 0.5, 1e-6);
      previous = current;
    }
    OXEL_ASSIGN(current, trials.evaluate_equation_sides(next));
  }
  if (has_converged(previous, current, 1e-5)) return current;
  return fail("Konnte Gleichung '{}' nicht nach '{}' auflösen (Residuum {}).", equation.text, target,
              plain_number(current.residual));
}

}  // namespace

Result<NumericSolution> solve_numeric_for_variable(const FormulaEquation& equation, const std::string& target,
                                                   FormulaValues values) {
  TrialRunner trials(equation, target, std::move(values));
  std::optional<Trial> root = probe_linear(trials);
  if (!root) root = probe_reciprocal(trials);
  if (!root) {
    OXEL_ASSIGN(root, iterate_secant(trials, equation, target));
  }
  return NumericSolution{root->x, root->residual};
}

}  // namespace oxel
