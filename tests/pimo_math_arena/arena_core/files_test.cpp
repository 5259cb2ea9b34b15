/*
 * Checks what the arena reads from disk and writes to it: the installed containers, a container
 * reloaded on request and the learner graph with the progress. Files go into a sandbox under
 * relative paths, then an action makes the arena load or save, and the tests compare the reply,
 * the state in memory and the file. Loading problems of the learner graph are reported on stderr,
 * so the capture has to begin before the first action. A failed load or save never stops the arena
 * from answering.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "pimo_math_arena/arena_core/arena_fixture.h"
#include "pimo_math_arena/arena_core/learner_graph_file.h"
#include "support/damaged_files.h"

namespace oxel::testing {
namespace {

// Lies in the container folder and ends in .kaac.json, both of which a reload insists on.
constexpr const char* kOwnContainer = "data/kaac_containers/own/own.kaac.json";

// Leaves everything but id, grade and order at its default. The order is given apart from the
// place in the list, so a test can tell sorting from mere copying.
PimoGradeModule own_module(std::string id, PimoGradeCode grade, std::uint64_t order) {
  return {.module_order = order, .module_id = std::move(id), .grade = grade};
}

// The four files must be in place before the first action, whose reply already shows what was
// loaded from them.
TEST_F(Arena, InstalledContainersReplaceTheirGradeButNotTheFirstHeader) {
  write_sandbox_file("data/kaac_containers/math/pimo-mathe-klasse-01.kaac.json",
                     to_json(Json{{"container_id", "own"},
                                  {"sha256_signature", "maths"},
                                  {"library_inventory", 7},
                                  {"modules", {own_module("b", 1, 2), own_module("a", 1, 1)}}}));
  // Broken JSON in one container does not keep the others from loading, and the learner gets no
  // verdict for it.
  write_sandbox_file("data/kaac_containers/math/pimo-mathe-klasse-02.kaac.json", "{");
  write_sandbox_file("data/kaac_containers/catalan/pimo-katalanisch-stufe-01.kaac.json",
                     R"({"sha256_signature":"cat"})");
  write_sandbox_file("data/kaac_containers/geography/pimo-geographie-stufe-04.kaac.json",
                     R"({"sha256_signature":"geo"})");
  act("status");
  // The two modules take the place of the eight built into grade 1. "a" becomes active although it
  // is listed second, because its order is 1.
  EXPECT_EQ(reply["total_modules"], 2);
  EXPECT_EQ(reply["active_module"]["module_id"], "a");
  EXPECT_EQ(reply["container_id"], "pimo-mathe-klasse-01");
  // The Catalan signature wins over "maths", but the geography one of stage 4 does not. The
  // inventory of 7 stays, as the Catalan file has none.
  EXPECT_EQ(reply["sha256_signature"], "cat");
  EXPECT_EQ(reply["library_inventory"], 7);
  EXPECT_FALSE(student().last_feedback_is_correct.has_value());
}

TEST_F(Arena, AReloadReplacesOnlyTheGradeOfItsFirstModule) {
  const std::size_t before = state().modules.size();
  Json container = {{"primary_textbook", "Eigenes Buch"},
                    {"modules", {own_module("five", 5, 1), own_module("six", 6, 1), 3}}};
  // Captures by reference and writes the container as it is at the time of the call, so changes
  // made between two reloads count.
  const auto reload = [&] {
    act("reload_kaac", {{"kaac_json_path", write_sandbox_file(kOwnContainer, to_json(container)).string()}});
  };
  reload();
  EXPECT_EQ(reply["primary_textbook"], "Eigenes Buch");
  // The 3 in the list is no module, so none of the list is taken over, while the textbook of the
  // same file is.
  EXPECT_EQ(state().modules.size(), before);

  container["modules"].erase(2);
  reload();
  // The eight modules of grade 5, the grade of the first entry, make way for the two new ones.
  // "six" joins the modules of grade 6 without replacing them.
  EXPECT_EQ(state().modules.size(), before - 8 + 2);
  // The learner graph gains a node for the new module and keeps that of the replaced one, and so
  // the progress made there.
  EXPECT_TRUE(graph().node("five") && graph().node("k05_m01"));
  act("select_grade", {{"grade", 6}});
  EXPECT_EQ(reply["modules_overview"][1]["module_id"], "six");
}

TEST_F(Arena, AFailedReloadIsReportedWithoutTheFilesContent) {
  // Without a path nothing is tried, so there is no verdict either.
  act("reload_kaac");
  EXPECT_FALSE(student().last_feedback_is_correct.has_value());

  const std::string folder = "data/kaac_containers/own/";
  // Blanks followed by {} are valid JSON, so only the size, two bytes over 16 MiB, can be the
  // reason for the refusal.
  write_sandbox_file(folder + "huge.kaac.json", std::string(16 << 20, ' ') + "{}");
  // Opening a pipe for reading normally blocks until someone writes to it. Nobody does here, so a
  // reload that simply opened the path would hang the test.
  ASSERT_EQ(::mkfifo((folder + "pipe.kaac.json").c_str(), 0600), 0);
  for (const std::string& name : Texts{"missing.kaac.json", "pipe.kaac.json", "huge.kaac.json"}) {
    EXPECT_EQ(act("reload_kaac", {{"kaac_json_path", folder + name}}), "reload_kaac");
    EXPECT_THAT(feedback(), StartsWith("Failed reading " + folder + name + ": "));
    EXPECT_EQ(student().last_feedback_is_correct, false);
  }
  write_sandbox_file(folder + "secret.kaac.json", "hunter2");
  // Parser messages tend to quote the text they stumbled over. The check looks for "hunter"
  // without the final digit, so a quotation that breaks off just before it is noticed too.
  act("reload_kaac", {{"kaac_json_path", folder + "secret.kaac.json"}});
  EXPECT_THAT(feedback(), ::testing::AllOf(StartsWith("Invalid JSON in " + folder + "secret.kaac.json: "),
                                           ::testing::Not(HasSubstr("hunter"))));
}

TEST_F(Arena, AReloadReadsOnlyFromTheContainerFolder) {
  // One answer whether or not there is such a file, so that the reply tells nothing of the disk.
  write_sandbox_file("elsewhere/own.kaac.json", R"({"primary_textbook":"Fremd"})");
  // The right folder but the wrong ending.
  write_sandbox_file("data/kaac_containers/own/own.json", R"({"primary_textbook":"Fremd"})");
  // The target is resolved from the folder of the link, so three steps up lead to the sandbox
  // root. Name and place of the link are acceptable, and only its target lies outside.
  ASSERT_EQ(::symlink("../../../elsewhere/own.kaac.json", "data/kaac_containers/own/link.kaac.json"), 0);
  // The last path holds a null character. Its length of 38 is given because a plain literal would
  // end there: 36 characters up to .json, the null and the x. System calls would see only the
  // first 36, which look like a proper container.
  for (const std::string& path : Texts{"elsewhere/own.kaac.json",
                                       "/etc/shadow",
                                       "/etc/no-such.kaac.json",
                                       "/dev/zero",
                                       ".",
                                       "data/kaac_containers/own/link.kaac.json",
                                       "data/kaac_containers/own/own.json",
                                       "data/kaac_containers/../elsewhere/own.kaac.json",
                                       {"data/kaac_containers/own/a.kaac.json\0x", 38}}) {
    EXPECT_EQ(act("reload_kaac", {{"kaac_json_path", path}}), "reload_kaac");
    EXPECT_EQ(
        feedback(),
        "Ein Lernpaket wird nur aus dem Ordner data/kaac_containers gelesen, als Datei mit der Endung .kaac.json.")
        << path;
    // Both files that could be read by mistake carry this textbook, so it would give away a path
    // that slipped through.
    EXPECT_NE(state().primary_textbook, "Fremd");
  }
}

TEST_F(Arena, OnceThereIsAPinOnlyParentsUndoTheirChoices) {
  const std::string container = write_sandbox_file(kOwnContainer, R"({"primary_textbook":"Eigenes Buch"})");
  const Json reload = {{"kaac_json_path", container}};
  act("set_parent_pin", {{"new_pin", "2468"}});
  // Copied out of the reply, which the next action replaces. The second module is locked as long
  // as the first is not done.
  const std::string gated = reply["modules_overview"][1]["module_id"];
  ASSERT_EQ(reply["modules_overview"][1]["locked_by_gate"], true);
  const std::pair<const char*, Json> choices[] = {{"unlock_module_for_school", {{"module_id", gated}}},
                                                  {"quick_unlock", {{"module_id", gated}}},
                                                  {"toggle_sequential_gate", {{"enabled", false}}},
                                                  {"reload_kaac", reload}};
  for (const auto& [action, body] : choices) {
    EXPECT_EQ(act(action, body), "parent_pin_refused") << action;
    // Each action is tried without a PIN and then with a wrong one of the right form, which counts
    // as a guess.
    Json wrong = body;
    wrong["parent_pin"] = "1357";
    EXPECT_EQ(act(action, wrong), "parent_pin_refused") << action;
  }
  EXPECT_FALSE(node(gated).unlocked_for_school);
  EXPECT_TRUE(graph().sequential_gate_enabled);
  EXPECT_NE(state().primary_textbook, "Eigenes Buch");

  // The four wrong guesses above have started a wait of 30 seconds, during which even the right
  // PIN would be refused.
  pin_attempts = {};
  // Taken by value, so that the PIN can be added to the body.
  for (auto [action, body] : choices) {
    body["parent_pin"] = "2468";
    EXPECT_NE(act(action, body), "parent_pin_refused") << action;
  }
  EXPECT_TRUE(node(gated).unlocked_for_school);
  EXPECT_FALSE(graph().sequential_gate_enabled);
  EXPECT_EQ(state().primary_textbook, "Eigenes Buch");
}

TEST_F(Arena, ProgressSurvivesARestart) {
  open("k02_m01");
  act("hint");
  // A hint alone does not write the file. The solved exercise that follows is the first progress
  // worth keeping.
  EXPECT_FALSE(path_exists(kLearnerGraphPath));
  solve();
  // The name is saved without its blanks, and a blank hat does not replace the one worn.
  act("save_profile", {{"student_name", " Mia "}, {"avatar_hat", " "}});
  act("set_parent_pin", {{"new_pin", "2468"}});
  act("toggle_arcade_parental_lock", {{"parent_pin", "2468"}});
  // Makes the saved file lack a node, since the right answer below saves once more. The restart
  // has to fill the gap with a node that is unlocked as usual.
  graph().nodes.erase("k04_m01");
  open("k03_m01");
  act("check_step", {{"answer", "4.328"}});
  EXPECT_THAT(*read_file(kLearnerGraphPath),
              StartsWith("{\n  \"student_name\": \"Mia\",\n  \"sequential_gate_enabled\""));

  // A copy, because the restart builds the student anew.
  const PimoStudentState before = student();
  restart();
  EXPECT_THAT(student().mastered_modules, ElementsAre("k02_m01", "k03_m01"));
  EXPECT_EQ(student().xp_points, before.xp_points);
  // 15 XP for the exercise and 25 for the guiding question.
  EXPECT_EQ(student().xp_points, 15u + 25u);
  EXPECT_EQ(student().total_attempts, before.total_attempts);
  EXPECT_EQ(student().correct_attempts, before.correct_attempts);
  // Rules out that the comparison above merely found zero on both sides.
  EXPECT_GT(student().correct_attempts, 0u);
  EXPECT_EQ(graph().active_avatar_hat, "explorer");
  EXPECT_EQ(node("k02_m01").exercises_solved, 1u);
  EXPECT_TRUE(node("k04_m01").unlocked_for_school);
  // The parental lock was saved too.
  EXPECT_EQ(act("unlock_arcade_session"), "arcade_locked");
}

TEST_F(Arena, AnUnreadableLearnerGraphIsSetAside) {
  // The closing brace is missing. Nothing is salvaged from such a file: the name falls back to the
  // default, and the text is kept unchanged under another name.
  write_sandbox_file(kLearnerGraphPath, R"({"student_name": "Mia")");
  ::testing::internal::CaptureStderr();
  act("save_profile");
  EXPECT_THAT(::testing::internal::GetCapturedStderr(),
              HasSubstr("Der Lernstand data/kaac_containers/math/pimo_personal_graph.json wurde nicht geladen"));
  EXPECT_EQ(graph().student_name, "Lernfreund");
  EXPECT_EQ(read_file(damaged_files_kept().back().kept_as), R"({"student_name": "Mia")");
}

TEST_F(Arena, ADirectoryInPlaceOfTheLearnerGraphIsSetAside) {
  // Writing a file below the path turns the path itself into a directory. It has to be moved out
  // of the way before the save can put a file there.
  write_sandbox_file(Path(kLearnerGraphPath) / "inner", "kept");
  ::testing::internal::CaptureStderr();
  act("save_profile", {{"student_name", "Mia"}});
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("Die Datei ist beschädigt"));
  EXPECT_THAT(read_file(kLearnerGraphPath).value(), HasSubstr(R"("student_name": "Mia")"));
}

// A read that the system fails does not make the file missing: the progress it holds was never loaded, so no save may
// replace it, not even once the failure has passed.
TEST_F(Arena, ALearnerGraphThatFailsToReadIsNeitherSetAsideNorReplaced) {
  write_unreadable_sandbox_file(kLearnerGraphPath);
  ::testing::internal::CaptureStderr();
  // The first action loads the graph and meets the failure.
  act("status");
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("wird nicht überschrieben"));
  std::filesystem::remove(kLearnerGraphPath);
  // From here on the file can be read and written again, so only the arena's memory of the failed
  // load can hold back the save.
  write_sandbox_file(kLearnerGraphPath, "precious");

  act("save_profile", {{"student_name", "Mia"}});
  EXPECT_THAT(feedback(), HasSubstr("Dein Lernstand wird nicht gespeichert"));
  EXPECT_EQ(read_file(kLearnerGraphPath), "precious");
  // The graph is alone in its folder, so neither a copy set aside nor a temporary file was left
  // behind.
  EXPECT_THAT(list_directory(Path(kLearnerGraphPath).parent_path()).value(), ElementsAre(kLearnerGraphPath));
}

// Root writes whatever the permission bits say, so a directory in the place of the temporary file stops the save.
TEST_F(Arena, AFailedSaveKeepsTheOldFileAndTellsTheLearner) {
  act("save_profile", {{"student_name", "Mia"}});
  const std::string before = read_file(kLearnerGraphPath).value();
  ensure_directory(with_suffix(kLearnerGraphPath, ".tmp")).value();
  act("save_profile", {{"student_name", "Lea"}});
  EXPECT_THAT(feedback(), HasSubstr("Dein Lernstand konnte nicht gespeichert werden"));
  // The new name holds in memory although the file still says Mia, so the two differ until a save
  // succeeds.
  EXPECT_EQ(graph().student_name, "Lea");
  EXPECT_EQ(read_file(kLearnerGraphPath), before);
}

TEST_F(Arena, AFailedSaveIsWarnedAboutAndLearningGoesOn) {
  // With a plain file named data, no folder can be created below it, so the path of the learner
  // graph cannot exist at all.
  write_sandbox_file("data", "a file where the folder belongs");
  ::testing::internal::CaptureStderr();
  act("save_profile", {{"student_name", "Mia"}});
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("Cannot save the learner graph"));
  EXPECT_EQ(graph().student_name, "Mia");
}

}  // namespace
}  // namespace oxel::testing
