/*
 * Compares the start of a widget's kind with a table of subject prefixes and lets the matching
 * picture set render it. A kind that matches none goes to one set joined from seven grades.
 */
#include "pimo_math_arena/arena_widgets/visual_widget.h"

#include "pimo_math_arena/arena_labs/subject_labs.h"
#include "pimo_math_arena/arena_widgets/grade_widgets.h"

namespace oxel {
namespace {

struct SubjectRoute {
  std::string_view prefix;
  const PictureSet& (*labs)();
};

// Matching is case-sensitive: "DEU_x" reaches german_labs, "deu_x" falls through to maths. No
// prefix begins another, so the order of the rows does not matter.
constexpr SubjectRoute kSubjectRoutes[] = {
    {"k08_", upper_math_labs}, {"k09_", upper_math_labs},      {"k10_", upper_math_labs},  {"k11_", upper_math_labs},
    {"k12_", upper_math_labs}, {"english_", english_labs},     {"DEU_", german_labs},      {"german_", german_labs},
    {"LAT_", latin_labs},      {"latin_", latin_labs},         {"CAT_", catalan_labs},     {"catalan_", catalan_labs},
    {"CHE_", chemistry_labs},  {"chemistry_", chemistry_labs}, {"BIO_", biology_labs},     {"biology_", biology_labs},
    {"GEO_", geography_labs},  {"geography_", geography_labs}, {"physics_", physics_labs},
};

}  // namespace

const PictureSet& lower_math_widgets() {
  // Built once, on the first call, even when threads race for it; the returned reference stays
  // valid afterwards.
  static const PictureSet widgets("lower_math", {grade1_widgets(), grade2_widgets(), grade3_widgets(), grade4_widgets(),
                                                 grade5_widgets(), grade6_widgets(), grade7_widgets()});
  return widgets;
}

PimoWidgetRender render_visual_widget(std::string_view kind, const PimoWidgetParams& params) {
  for (const auto& [prefix, labs] : kSubjectRoutes)
    if (kind.starts_with(prefix)) return labs().render(kind, params);
  return lower_math_widgets().render(kind, params);
}

}  // namespace oxel
