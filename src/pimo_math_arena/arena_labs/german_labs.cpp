/*
 * Supplies the German set, made from its name without derivations.
 */
#include "pimo_math_arena/arena_labs/subject_labs.h"

namespace oxel {

const PictureSet& german_labs() {
  static const PictureSet labs("german");
  return labs;
}

}  // namespace oxel
