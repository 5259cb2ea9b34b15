#include "pimo_math_arena/arena_widgets/visual_widget.h"

namespace oxel {

const PictureSet& physics_labs() {
  static const PictureSet labs("physics");
  return labs;
}

}  // namespace oxel
