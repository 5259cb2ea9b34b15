/*
 * Tests the built-in modules together with the code that draws their pictures and the code that
 * recognises misconceptions. Both depend on the modules' texts, so a slip in a text shows up here
 * as a picture used twice or as a wrong answer that nothing recognises.
 */
#include <gmock/gmock.h>

#include <map>

#include "pimo_math_arena/arena_catalogue/catalogue.h"
#include "pimo_math_arena/arena_core/misconceptions.h"
#include "pimo_math_arena/arena_widgets/visual_widget.h"

namespace oxel::testing {
namespace {

// A misspelt kind draws its subject's fallback, which is another module's picture.
TEST(BuiltinModules, EachOpensOnItsOwnPicture) {
  // Maps the summary of each picture to the first module that showed it. emplace leaves an
  // existing entry alone, so the message can name both modules.
  std::map<std::string, std::string> modules_by_summary;
  for (const PimoGradeModule& module : build_builtin_modules()) {
    const PimoWidgetRender render = render_visual_widget(module.visual_widget_kind, module.default_params);
    const auto [first, is_new] = modules_by_summary.emplace(render.summary_de, module.module_id);
    EXPECT_TRUE(is_new) << module.module_id << " shows the picture of " << first->second;
  }
}

TEST(BuiltinModules, AWrongTileLeadsIntoEachSubjectTrap) {
  const PimoModules modules = build_builtin_modules();
  for (const std::string_view id :
       {"deu_s1_m02", "deu_s1_m04", "deu_s1_m08", "deu_s2_m05", "deu_s2_m06", "lat_s1_m01", "lat_s1_m02", "lat_s2_m03",
        "lat_s2_m05", "lat_s2_m08", "cat_s1_m02", "cat_s1_m04", "cat_s1_m07", "cat_s2_m02", "cat_s3_m03", "bio_s1_m08",
        "bio_s2_m03", "bio_s2_m04", "bio_s2_m08", "bio_s3_m01", "bio_s3_m02", "bio_s3_m05", "bio_s3_m07", "geo_s1_m01",
        "geo_s1_m02", "geo_s1_m03", "geo_s1_m04", "geo_s2_m04", "geo_s2_m05", "geo_s2_m08", "che_s1_m04", "che_s1_m05",
        "che_s2_m06", "che_s2_m08", "che_s3_m01", "che_s3_m02", "che_s4_m01", "che_s4_m02", "eng_s1_m07", "eng_s1_m08",
        "eng_s2_m01", "eng_s2_m05", "phy_s1_m04", "phy_s1_m05", "phy_s2_m07", "phy_s3_m01"}) {
    const PimoGradeModule* module = find_module_by_id(modules, id);
    ASSERT_NE(module, nullptr) << id;
    const PimoSocraticChallenge& challenge = module->socratic_challenge;
    // A new graph for each module, so that a hit in one cannot hide the lack of one in the next.
    PimoLearnerGraph graph;
    // The wrong tiles are tried one after the other, and one recognised tile is enough.
    for (const std::string& tile : challenge.quick_tiles)
      if (tile != challenge.expected_answer)
        detect_misconception(graph, {id, id, "answer", tile, challenge.expected_answer, challenge.question_de});
    EXPECT_GT(graph.total_misconceptions_detected, 0u) << id;
  }
}

}  // namespace
}  // namespace oxel::testing
