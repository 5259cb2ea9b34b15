#pragma once

#include "math_verifier/math_problem.h"

namespace oxel {

/// Solves one equation with worded steps. An expression without "=" is read as "target = expression".
Result<MathReport> solve_single_equation(const MathProblem& problem);

/// Lets the formula engine solve the problem and propagate the tolerances in its `bindings`.
Result<MathReport> solve_with_tolerances(const MathProblem& problem, const SymbolTexts& bindings);

/// Lets the formula engine solve an equation whose right side divides by the target, which is no polynomial.
/// Nothing for any other equation, and when the engine finds no solution.
std::optional<MathReport> solve_by_inversion(const MathProblem& problem, const SymbolTexts& bindings);

}  // namespace oxel
