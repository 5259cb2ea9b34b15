#pragma once

/// Checks a learner's transformation, such as "2*x + 6 = 14 => 2*x = 8 => x = 4".

#include <string_view>

#include "math_verifier/math_problem.h"

namespace oxel {

/// The pieces between "=>", trimmed and without empty ones; failing that, those between ";" as they stand.
Texts split_chain_steps(std::string_view expression);

/// Solves each of at least two steps and names the first that changes the solutions. Fails only when a step cannot be
/// solved; a broken chain is a complete report that is not valid.
Result<MathReport> verify_step_chain(const MathProblem& problem, const Texts& steps);

}  // namespace oxel
