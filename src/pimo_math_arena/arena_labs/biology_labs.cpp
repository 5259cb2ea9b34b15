#include "pimo_math_arena/arena_labs/subject_labs.h"

namespace oxel {

const PictureSet& biology_labs() {
  static const PictureSet labs("biology");
  return labs;
}

}  // namespace oxel
