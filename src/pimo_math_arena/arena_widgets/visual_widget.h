#pragma once

#include <string_view>

#include "pimo_math_arena/arena_pictures/picture_set.h"

namespace oxel {

/// The picture and summary of any module's `visual_widget_kind`. The kind's first bytes choose the subject; a kind of
/// no subject gives the set matcher of grade 1. Pure, and safe on any thread.
PimoWidgetRender render_visual_widget(std::string_view kind, const PimoWidgetParams& params);

/// Maths grades 1 to 7.
const PictureSet& lower_math_widgets();
const PictureSet& english_labs();
const PictureSet& physics_labs();

}  // namespace oxel
