/*
 * Joins the algebra, analysis and geometry derivations into one picture set, built on the first
 * call and kept afterwards.
 */
#include "pimo_math_arena/arena_labs/subject_labs.h"
#include "pimo_math_arena/arena_labs/upper_math_derivations.h"

namespace oxel {

const PictureSet& upper_math_labs() {
  static const PictureSet labs("upper_math",
                               {algebra_lab_derivations(), analysis_lab_derivations(), geometry_lab_derivations()});
  return labs;
}

}  // namespace oxel
