#pragma once

/// What the labs of maths grades 8 to 12 compute, by field.

#include "pimo_math_arena/arena_pictures/picture_set.h"

namespace oxel {

/// Slopes and products that are no further from zero than this count as zero.
inline constexpr double kLabTolerance = 0.000001;

/// Terms, equations, powers and counting.
Derivations algebra_lab_derivations();
/// Functions, their derivatives and their integrals.
Derivations analysis_lab_derivations();
/// Figures, solids, trigonometry and vectors.
Derivations geometry_lab_derivations();

}  // namespace oxel
