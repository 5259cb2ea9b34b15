#pragma once

/// What the widgets of maths grades 1 to 7 compute.

#include "pimo_math_arena/arena_pictures/picture_set.h"

namespace oxel {

Derivations grade1_widgets();

}  // namespace oxel
