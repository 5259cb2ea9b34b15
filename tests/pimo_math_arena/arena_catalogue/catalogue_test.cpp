/*
 * Checks the built-in catalogue as a whole and the reading of modules from JSON containers. The
 * catalogue tests walk over all modules and test rules that the texts must keep: unique ids, order
 * within a document, and one right tile for each question. The container tests damage a sound
 * module and see how much of the list survives. The last test maps codes to the ids of their
 * containers.
 */
#include "pimo_math_arena/arena_catalogue/catalogue.h"

#include <gmock/gmock.h>

#include <set>

#include "pimo_math_arena/arena_catalogue/answers.h"
#include "pimo_math_arena/arena_catalogue/subject_bands.h"
#include "support/assets.h"

namespace oxel::testing {
namespace {

const PimoModules& builtin() {
  // Built on the first call and then shared by the tests, which can only read it.
  static const PimoModules modules = build_builtin_modules();
  return modules;
}

TEST(Catalogue, EveryDocumentGivesEightModulesInOrder) {
  ASSERT_EQ(builtin().size(), 56 + 8 * assets_under("pimo_math_arena/containers/").size());
  std::set<std::string> ids;
  for (std::size_t i = 0; i < builtin().size(); ++i) {
    const PimoGradeModule& module = builtin()[i];
    SCOPED_TRACE(module.module_id);
    EXPECT_TRUE(ids.insert(module.module_id).second);
    // Each document fills eight places in a row, so index 9 is the second module of its document
    // and has order 2.
    EXPECT_EQ(module.module_order, i % 8 + 1);
    EXPECT_TRUE(band_of(module.grade).offers(module.grade));
    // A module may require only the one right before it. For index 0 the subtraction wraps round,
    // so at() would throw if the first module required anything.
    EXPECT_TRUE(!module.requires_module_id || module.requires_module_id == builtin().at(i - 1).module_id);
  }
}

TEST(Catalogue, OnlyTheRightTileAnswersEachGuidingQuestion) {
  for (const PimoGradeModule& module : builtin()) {
    const PimoSocraticChallenge& challenge = module.socratic_challenge;
    SCOPED_TRACE(module.module_id);
    EXPECT_THAT(challenge.quick_tiles, ::testing::Contains(challenge.expected_answer));
    EXPECT_EQ(challenge.accepted_equivalents.at(0), challenge.expected_answer);
    for (const std::string& tile : challenge.quick_tiles)
      EXPECT_EQ(judge_challenge(tile, challenge).right, tile == challenge.expected_answer) << tile;
    for (const std::string& equivalent : challenge.accepted_equivalents)
      EXPECT_TRUE(judge_challenge(equivalent, challenge).right) << equivalent;
  }
  EXPECT_FALSE(judge_challenge("75", find_module_by_id(builtin(), "k06_m02")->socratic_challenge).right);
}

TEST(Containers, AnUnreadableModuleCostsItselfOrTheWholeList) {
  const Json sound = to_value(builtin().front());
  // A floating-point number for a whole one, a code above 255, a null, a text for a number, and an
  // object without its fields.
  const std::pair<const char*, Json> faults[] = {{"module_order", 1.0},
                                                 {"grade", 256},
                                                 {"book_pages", nullptr},
                                                 {"default_params", Json{{"a", "1"}}},
                                                 {"socratic_challenge", Json::object()}};
  for (const auto& [field, value] : faults) {
    // The damaged module stands between two sound ones: reading element by element keeps those
    // two, reading the whole list keeps none.
    Json container = {{"modules", {sound, sound, sound}}};
    container["modules"][1][field] = value;
    EXPECT_EQ(modules_of_container(container, ContainerMode::ElementByElement).size(), 2u) << field;
    EXPECT_EQ(modules_of_container(container, ContainerMode::WholeList).size(), 0u) << field;
  }
}

TEST(Containers, AModuleMayBeAnArrayWithoutItsCloudFields) {
  // The fields are told apart by position. Place 15, the last, holds the guiding question, which a
  // module cannot do without.
  Json container = *parse_json(
      R"({"modules": [[1, "x", 0, "", "", "", "", null, "", "", {"a": 1}, "", [], "", "", ["?", "1", [], [], []]]]})");
  EXPECT_EQ(modules_of_container(container, ContainerMode::WholeList).at(0).socratic_challenge.expected_answer, "1");
  container["modules"][0].erase(15);
  EXPECT_TRUE(modules_of_container(container, ContainerMode::WholeList).empty());
}

TEST(SubjectBands, EveryCodeHasABand) {
  // The number in an id counts from the start of its band, so 101 is English level 01 and 110 is
  // level 10. A code that its band does not offer, such as 100, still has a container id.
  const std::tuple<PimoGradeCode, std::string_view, bool> cases[] = {
      {0, "pimo-mathe-klasse-00", true},         {100, "pimo-mathe-klasse-100", false},
      {101, "pimo-englisch-stufe-01", true},     {110, "pimo-englisch-stufe-10", false},
      {150, "pimo-katalanisch-stufe-20", false}, {214, "pimo-chemie-stufe-04", true},
      {255, "pimo-geographie-stufe-25", false}};
  for (const auto& [code, container_id, offered] : cases) {
    EXPECT_EQ(container_id_of(code), container_id);
    EXPECT_EQ(band_of(code).offers(code), offered) << container_id;
  }
}

}  // namespace
}  // namespace oxel::testing
