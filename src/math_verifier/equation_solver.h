#pragma once

#include <string>
#include <vector>

#include "math_verifier/math_report.h"
#include "math_verifier/polynomial.h"

namespace oxel {

struct PolynomialSolution {
  /// One or two, finite and in ascending order.
  std::vector<double> roots;
  std::vector<DerivationStep> steps;
  /// Of the roots.
  SiDimension dimension{};
  /// One for each root, with the unit left empty.
  std::vector<ReverseProof> proofs;
};

/// Solves `left` = `right` in closed form, explains how, and puts every root back in. The first step starts from
/// `equation_text`. Fails when the dimensions contradict each other, and when there is no root or no end of them.
Result<PolynomialSolution> solve_polynomial_equation(const DimensionedPolynomial& left,
                                                     const DimensionedPolynomial& right, const std::string& variable,
                                                     const std::string& equation_text);

/// The diagnosis for the first root that substitution does not confirm, if there is one.
std::optional<std::string> unconfirmed_root_diagnosis(const PolynomialSolution& solution);

}  // namespace oxel
