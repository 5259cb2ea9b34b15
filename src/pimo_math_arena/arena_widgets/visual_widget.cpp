#include "pimo_math_arena/arena_widgets/visual_widget.h"

#include "pimo_math_arena/arena_labs/subject_labs.h"
#include "pimo_math_arena/arena_widgets/grade_widgets.h"

namespace oxel {
namespace {

PimoWidgetRender render_english_lab(std::string_view kind, const PimoWidgetParams& params) {
  return english_labs().render(kind, params);
}

PimoWidgetRender render_physics_lab(std::string_view kind, const PimoWidgetParams& params) {
  return physics_labs().render(kind, params);
}

struct SubjectRoute {
  std::string_view prefix;
  PimoWidgetRender (*render)(std::string_view kind, const PimoWidgetParams& params);
};

constexpr SubjectRoute kSubjectRoutes[] = {
    {"k08_", render_upper_math_lab},  {"k09_", render_upper_math_lab},      {"k10_", render_upper_math_lab},
    {"k11_", render_upper_math_lab},  {"k12_", render_upper_math_lab},      {"english_", render_english_lab},
    {"DEU_", render_german_lab},      {"german_", render_german_lab},       {"LAT_", render_latin_lab},
    {"latin_", render_latin_lab},     {"CAT_", render_catalan_lab},         {"catalan_", render_catalan_lab},
    {"CHE_", render_chemistry_lab},   {"chemistry_", render_chemistry_lab}, {"BIO_", render_biology_lab},
    {"biology_", render_biology_lab}, {"GEO_", render_geography_lab},       {"geography_", render_geography_lab},
    {"physics_", render_physics_lab},
};

}  // namespace

const PictureSet& lower_math_widgets() {
  static const PictureSet widgets("lower_math", {grade1_widgets(), grade2_widgets(), grade3_widgets(), grade4_widgets(),
                                                 grade5_widgets(), grade6_widgets(), grade7_widgets()});
  return widgets;
}

PimoWidgetRender render_visual_widget(std::string_view kind, const PimoWidgetParams& params) {
  for (const auto& [prefix, render] : kSubjectRoutes)
    if (kind.starts_with(prefix)) return render(kind, params);
  return lower_math_widgets().render(kind, params);
}

}  // namespace oxel
