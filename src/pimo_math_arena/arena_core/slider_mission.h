#pragma once

#include "pimo_math_arena/arena_catalogue/catalogue.h"
#include "pimo_math_arena/arena_exercises/exercise.h"

namespace oxel {

/// Whether the exercise asks for a fraction on the picture's sliders and they show another; an equal fraction will do.
/// Only the fraction missions ("<module>_wm_<variant>") ask for that, and only where their module has those sliders.
/// The targets of every other exercise are just the values that its picture starts with.
bool sliders_miss_target(const PimoExercise& exercise, const PimoModules& modules, const PimoWidgetParams& sliders);

}  // namespace oxel
