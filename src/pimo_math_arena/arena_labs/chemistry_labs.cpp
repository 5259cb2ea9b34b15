#include "pimo_math_arena/arena_labs/subject_labs.h"

namespace oxel {

const PictureSet& chemistry_labs() {
  static const PictureSet labs("chemistry");
  return labs;
}

}  // namespace oxel
