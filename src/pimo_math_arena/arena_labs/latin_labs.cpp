/*
 * Supplies the Latin set, made from its name without derivations.
 */
#include "pimo_math_arena/arena_labs/subject_labs.h"

namespace oxel {

const PictureSet& latin_labs() {
  static const PictureSet labs("latin");
  return labs;
}

}  // namespace oxel
