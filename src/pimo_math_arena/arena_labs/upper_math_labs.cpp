#include "pimo_math_arena/arena_labs/subject_labs.h"

namespace oxel {

const PictureSet& upper_math_labs() {
  static const PictureSet labs("upper_math");
  return labs;
}

}  // namespace oxel
