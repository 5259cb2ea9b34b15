#pragma once

/// What the widgets of maths grades 1 to 7 compute.

#include "pimo_math_arena/arena_pictures/picture_set.h"

namespace oxel {

Derivations grade1_widgets();
Derivations grade2_widgets();
Derivations grade3_widgets();
Derivations grade4_widgets();
Derivations grade5_widgets();
Derivations grade6_widgets();
Derivations grade7_widgets();

}  // namespace oxel
