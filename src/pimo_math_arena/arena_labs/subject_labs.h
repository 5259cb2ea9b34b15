#pragma once

/// The labs of the subjects. Each set is read when it is first asked for.

#include "pimo_math_arena/arena_pictures/picture_set.h"

namespace oxel {

const PictureSet& geography_labs();
const PictureSet& biology_labs();
const PictureSet& chemistry_labs();
const PictureSet& catalan_labs();
const PictureSet& latin_labs();
const PictureSet& german_labs();
/// Maths grades 8 to 12.
const PictureSet& upper_math_labs();

}  // namespace oxel
