#include "pimo_math_arena/arena_labs/subject_labs.h"

namespace oxel {

const PictureSet& geography_labs() {
  static const PictureSet labs("geography");
  return labs;
}

}  // namespace oxel
