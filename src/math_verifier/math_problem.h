#pragma once

/// What the verifier's modes share: the problem as posed, and the reports they start from.

#include <optional>
#include <string>

#include "math_verifier/evaluator.h"
#include "math_verifier/math_report.h"
#include "support/clock.h"

namespace oxel {

struct MathProblem {
  std::string expression;
  std::string target;
  std::optional<FormulaCatalogEntry> formula;
  /// The bindings in SI units, and a worded line for each.
  BoundQuantities environment;
  Texts binding_lines;
  Stopwatch stopwatch;
};

/// Names the problem and the time that it has taken so far.
MathReport start_math_report(const MathProblem& problem, std::string action);

/// The outcome of a failure that proves a contradiction. A given latency stands in for the measured one.
MathReport build_contradiction_report(const MathProblem& problem, std::string action, const std::string& diagnosis,
                                      std::optional<std::uint64_t> latency_us = {});

/// The outcome of any failure: a contradiction only when the diagnosis proves one (inconsistent dimensions, a
/// division by zero, an equation without solution); otherwise it says that the problem was not solved, as for an
/// equation of a degree beyond the solver or a value that could not be read.
MathReport build_failure_report(const MathProblem& problem, std::string action, const std::string& diagnosis);

}  // namespace oxel
