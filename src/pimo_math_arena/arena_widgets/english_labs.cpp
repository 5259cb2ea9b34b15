/*
 * Builds the english picture set, which has no derivations, once.
 */
#include "pimo_math_arena/arena_widgets/visual_widget.h"

namespace oxel {

const PictureSet& english_labs() {
  static const PictureSet labs("english");
  return labs;
}

}  // namespace oxel
