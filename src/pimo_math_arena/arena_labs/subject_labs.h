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

inline PimoWidgetRender render_geography_lab(std::string_view kind, const PimoWidgetParams& params) {
  return geography_labs().render(kind, params);
}
inline PimoWidgetRender render_biology_lab(std::string_view kind, const PimoWidgetParams& params) {
  return biology_labs().render(kind, params);
}
inline PimoWidgetRender render_chemistry_lab(std::string_view kind, const PimoWidgetParams& params) {
  return chemistry_labs().render(kind, params);
}
inline PimoWidgetRender render_catalan_lab(std::string_view kind, const PimoWidgetParams& params) {
  return catalan_labs().render(kind, params);
}
inline PimoWidgetRender render_latin_lab(std::string_view kind, const PimoWidgetParams& params) {
  return latin_labs().render(kind, params);
}
inline PimoWidgetRender render_german_lab(std::string_view kind, const PimoWidgetParams& params) {
  return german_labs().render(kind, params);
}
inline PimoWidgetRender render_upper_math_lab(std::string_view kind, const PimoWidgetParams& params) {
  return upper_math_labs().render(kind, params);
}

}  // namespace oxel
