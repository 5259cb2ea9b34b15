/*
 * Checks which subject answers for a kind, by comparing the routed result with that subject's own
 * fallback picture, and then runs the shared soundness sweep over three subjects.
 */
#include "pimo_math_arena/arena_widgets/visual_widget.h"

#include "pimo_math_arena/arena_labs/subject_labs.h"
#include "pimo_math_arena/picture_sweep.h"

namespace oxel::testing {
namespace {

// Case, underscore and blanks all count: "DEU_" reaches the German labs, but "Deu_" and "german"
// end at the grade widgets, as does a kind with a blank behind it.
TEST(VisualWidget, RoutesByExactPrefixAndFallsBack) {
  const std::vector<std::pair<const PictureSet*, Texts>> cases = {
      {&upper_math_labs(), {"k08_", "k09_x", "k10_m01", "k11_", "k12_"}},
      {&english_labs(), {"english_", "english_he_she_it_magnet "}},
      {&german_labs(), {"DEU_", "german_x"}},
      {&latin_labs(), {"LAT_", "latin_"}},
      {&catalan_labs(), {"CAT_", "catalan_"}},
      {&chemistry_labs(), {"CHE_", "chemistry_"}},
      {&biology_labs(), {"BIO_", "biology_"}},
      {&geography_labs(), {"GEO_map_scale_contour_lab", "geography_"}},
      {&physics_labs(), {"physics_"}},
      {&lower_math_widgets(), {"", "k08", "K08_", "k13_", "Deu_", "german", "k02_w06_analog_clock_lab "}},
  };
  for (const auto& [subject, kinds] : cases)
    for (const std::string& kind : kinds)
      EXPECT_EQ(render_visual_widget(kind, {}), subject->render(subject->tables().fallback, {})) << kind;
  // The fallback picture still uses the parameters passed in: 9 is the given left count.
  EXPECT_THAT(render_visual_widget("", {{"left_count", 9}}).summary_de,
              ::testing::StartsWith("Mengenvergleich: 9 > 6"));
}

TEST(VisualWidget, GradeWidgetsAreSound) { expect_sound_pictures(lower_math_widgets()); }
TEST(VisualWidget, EnglishLabsAreSound) { expect_sound_pictures(english_labs()); }
TEST(VisualWidget, PhysicsLabsAreSound) { expect_sound_pictures(physics_labs()); }

}  // namespace
}  // namespace oxel::testing
