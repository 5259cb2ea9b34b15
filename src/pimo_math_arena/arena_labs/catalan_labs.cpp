#include "pimo_math_arena/arena_labs/subject_labs.h"

namespace oxel {

const PictureSet& catalan_labs() {
  static const PictureSet labs("catalan");
  return labs;
}

}  // namespace oxel
