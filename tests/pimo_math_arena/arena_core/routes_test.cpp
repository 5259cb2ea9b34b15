/*
 * Drives the arena from the outside, as a browser would: an action with a JSON body goes in, and
 * the label, the view in the reply and the state behind it are checked. Actions within a test
 * build on each other, so the order of the steps and of many table rows matters. The topics are
 * the labels and lenient reading of members, the choice of modules and the gate, the parent PIN
 * and its waits, arcade tickets, worksheets, certificates and the dealing of new tasks.
 */
#include "pimo_math_arena/arena_core/arena_fixture.h"
#include "support/clock.h"

namespace oxel::testing {
namespace {

TEST_F(Arena, StartsOnTheFirstModuleOfGradeOne) {
  // Compared as raw text, since parsing would lose the order of the members and the way numbers
  // are written, such as 5.0.
  const std::string body = router().route_request("GET", "/api/demo/pimo").body;
  EXPECT_THAT(body, StartsWith(R"({"action_executed":"status","container_id":"pimo-mathe-klasse-01",)"
                               R"("primary_textbook":"Schulklasse 1","workbooks":[],"sha256_signature":)"));
  EXPECT_THAT(body,
              HasSubstr(R"("last_feedback_is_correct":null,"active_params":{"focus_number":5.0,"left_count":4.0,)"));
  EXPECT_THAT(body, HasSubstr(R"("unit_suffix":""}],"target_widget_params")"));
  const Json view = *parse_json(body);
  EXPECT_EQ(view["total_modules"], 8);
  EXPECT_EQ(view["student_state"]["active_exercise"]["exercise_id"], "k01_m1_mengen_ziffern_10_gen_0");
  // The state holds the modules of all grades and subjects, while total_modules counts only the
  // eight of the open grade.
  EXPECT_EQ(state().modules.size(), 320u);
  EXPECT_EQ(view["student_state"]["personal_graph"]["nodes"].size(), 320u);
  EXPECT_EQ(view["modules_overview"][0]["locked_by_gate"], false);
  EXPECT_EQ(view["modules_overview"][1]["locked_by_gate"], true);
  EXPECT_THAT(view["active_visual_svg"].get<std::string>(), StartsWith("<svg"));
}

TEST_F(Arena, EveryActionAnswersMistypedMembersWithItsLabel) {
  // Several names may lead to one action, and the reply carries the label of what was carried out.
  // Names are case-sensitive: SELECT_GRADE is unknown and merely yields the status.
  const std::pair<const char*, const char*> cases[] = {{"SELECT_GRADE", "status"},
                                                       {"select_module_gated", "select_module"},
                                                       {"next_exercise", "generate_exercise"},
                                                       {"update_params", "update_visual"},
                                                       {"quick_unlock", "unlock_module_for_school"},
                                                       {"hint", "request_hint"},
                                                       {"save_profile", "update_avatar"},
                                                       {"print_worksheet", "generate_worksheet"},
                                                       {"issue_certificate", "generate_certificate"},
                                                       {"evaluate", "check_step"},
                                                       {"submit_exercise", "check_exercise"},
                                                       {"start_exam_trainer", "start_exam_trainer"},
                                                       {"submit_exam_simulation", "submit_exam_simulation"},
                                                       {"reload_kaac", "reload_kaac"}};
  // One body serves all actions. Each member is an array of a number and null, which fits none of
  // them, and the action must answer normally all the same.
  Json body;
  for (const char* member : {"module_id", "kind", "params", "student_name", "answer", "step_answers", "preset_id",
                             "module_ids", "all_answers", "kaac_json_path"})
    body[member] = {1, nullptr};
  for (const auto& [action, label] : cases) EXPECT_EQ(act(action, body), label);

  // Opening another module first shows the effect of a body that is not JSON: the reply is back on
  // the first module.
  open("k03_m01");
  EXPECT_EQ(post_text(router(), "/api/demo/pimo", "no json")["active_module"]["module_id"], kFirstModuleId);
}

TEST_F(Arena, OversizedMembersDoNotSettleInTheState) {
  act("save_profile", {{"student_name", repeat("ä", 100'000)}});
  // The limit counts characters, not bytes: 4096 times ä takes 8192 bytes in UTF-8.
  EXPECT_EQ(char_count(graph().student_name), 4096u);
  act("start_exam_trainer", {{"preset_id", "own"}, {"module_ids", Texts(5000, "k02_m01")}});
  // A list that is too long is dropped as a whole. Had it been cut short, k02_m01 would be
  // selected here instead of the open module.
  EXPECT_THAT(student().exam_trainer.selected_module_ids, ElementsAre(kFirstModuleId));
}

TEST_F(Arena, GradeIsReadLeniently) {
  // What cannot be read as a grade becomes 1. 259 turns into 3, its remainder after 256, while the
  // last text, 2^64 + 2, falls back to 1 and does not wrap round to 2.
  const std::pair<Json, int> cases[] = {
      {5, 5}, {"+005", 5}, {259, 3}, {"5 ", 1}, {5.0, 1}, {-5, 1}, {99, 1}, {0, 1}, {"18446744073709551618", 1}};
  for (const auto& [grade, expected] : cases) {
    // Starting from grade 7 shows that a result of 1 was really set and not left over.
    open("k07_m01");
    act("select_grade", {{"grade", grade}});
    EXPECT_EQ(student().active_grade, expected) << grade;
  }
  EXPECT_THAT(feedback(), StartsWith("🎒 Schulklasse 1 aktiviert! Modul 1: Vergleichen"));
}

TEST_F(Arena, ModulesAreFoundByIdOrByNumberWithinTheGrade) {
  // Only the first request names the grade. M2 and 3 are then looked up in grade 5, and a number
  // with a leading zero or an empty request leaves the open module as it is.
  const std::pair<const char*, const char*> cases[] = {
      {" K05_M07 ", "k05_m07"}, {"M2", "k05_m02"}, {"3", "k05_m03"}, {"04", "k05_m03"}, {"", "k05_m03"}};
  for (const auto& [request, opened] : cases) {
    open(request);
    EXPECT_EQ(student().active_module_id, opened) << request;
  }
  EXPECT_EQ(reply["container_id"], "pimo-mathe-klasse-05");
}

TEST_F(Arena, TheGateRefusesUntilThePrerequisiteIsDoneOrWaived) {
  const Json second = {{"module_id", "k02_m02"}, {"respect_gate", true}};
  // One point short of done, so the gate must still refuse.
  node("k02_m01").mastery_percent = 99;
  EXPECT_EQ(act("select_module", second), "select_module_gated");
  EXPECT_EQ(student().active_module_id, kFirstModuleId);
  EXPECT_THAT(feedback(), HasSubstr("baut auf 'Modul 1: Zahlenraum bis 100"));
  node("k02_m01").mastery_percent = 100;
  EXPECT_EQ(act("select_module", second), "select_module");

  // The id may also come under the name "module".
  EXPECT_EQ(act("select_module_gated", {{"module", "k02_m05"}}), "select_module_gated");
  // Without an id the unlock applies to the module refused last. It opens k02_m05, enters its
  // prerequisite k02_m04 as mastered and forgets the refusal.
  act("quick_unlock");
  EXPECT_EQ(student().active_module_id, "k02_m05");
  EXPECT_THAT(student().mastered_modules, ElementsAre("k02_m04"));
  EXPECT_FALSE(student().gate_blocked_module_id);

  // Without "enabled" the gate is switched to its opposite, here off.
  act("toggle_sequential_gate");
  EXPECT_EQ(act("select_module_gated", {{"module_id", "k02_m08"}}), "select_module");
  EXPECT_EQ(reply["modules_overview"][7]["locked_by_gate"], false);
  // Opening the gate does not pretend that the prerequisite was done: the two flags are reported
  // separately.
  EXPECT_EQ(reply["modules_overview"][7]["prerequisite_met"], false);
}

TEST_F(Arena, SlidersRedrawThePictureUnlessOneValueIsNoNumber) {
  // The text "2" is no number, so the valid 7 beside it is refused too and left_count stays at 4.
  act("update_params", {{"params", {{"left_count", 7}, {"right_count", "2"}}}});
  const Json before = reply["active_visual_svg"];
  EXPECT_EQ(student().active_params.at("left_count"), 4);
  act("update_params", {{"params", {{"left_count", 7}}}});
  EXPECT_NE(reply["active_visual_svg"], before);
  // Sliders that are not sent keep their value.
  EXPECT_EQ(student().active_params.at("right_count"), 6);
}

TEST_F(Arena, ParentActionsTakeThePinThatWasSetFirst) {
  // The last two members describe the state after the step, which carries over into the next one.
  struct Case {
    const char* action;
    Json body;
    const char* label;
    bool locked_after;
    std::uint32_t tickets_after;
  };
  // Claims to come from a parent but brings no PIN.
  const Json override = {{"parent_override", true}};
  // Before a PIN is set, parent actions are refused whatever PIN they bring. 13a7 and 123 are not
  // accepted as PINs, 1357 is, and the later 9999 cannot replace it. A PIN sent as a number does
  // not count as one. The wrong guesses stay below four in a row, as otherwise a wait would refuse
  // the right PIN further down.
  const Case cases[] = {
      {"toggle_arcade_parental_lock", {{"parent_pin", "1357"}}, "parent_pin_refused", false, 0},
      {"set_parent_pin", {{"new_pin", "13a7"}}, "set_parent_pin", false, 0},
      {"set_parent_pin", {{"new_pin", "123"}}, "set_parent_pin", false, 0},
      {"set_parent_pin", {{"new_pin", "1357"}}, "set_parent_pin", false, 0},
      {"set_parent_pin", {{"new_pin", "9999"}}, "set_parent_pin", false, 0},
      {"toggle_arcade_parental_lock", {{"parent_pin", "9999"}}, "parent_pin_refused", false, 0},
      {"toggle_arcade_parental_lock", Json::object(), "parent_pin_refused", false, 0},
      {"toggle_arcade_parental_lock", {{"parent_pin", 1357}}, "parent_pin_refused", false, 0},
      {"check_parent_pin", {{"parent_pin", "1358"}}, "parent_pin_refused", false, 0},
      {"check_parent_pin", {{"parent_pin", "1357"}}, "parent_pin_accepted", false, 0},
      {"toggle_arcade_parental_lock", {{"parent_pin", "1357"}}, "toggle_arcade_parental_lock", true, 0},
      {"unlock_arcade_session", {{"parent_override", true}, {"parent_pin", "7531"}}, "parent_pin_refused", true, 0},
      {"unlock_arcade_session", override, "parent_pin_refused", true, 0},
      {"unlock_arcade_session", Json::object(), "arcade_locked", true, 0},
      {"unlock_arcade_session", {{"parent_override", true}, {"parent_pin", "1357"}}, "unlock_arcade_session", true, 1},
      {"toggle_arcade_parental_lock",
       {{"locked", false}, {"parent_pin", "1357"}},
       "toggle_arcade_parental_lock",
       false,
       1},
      {"unlock_arcade_session", Json::object(), "unlock_arcade_session", false, 2},
  };
  for (const Case& step : cases) {
    // Taken before the action, to show that a refusal costs nothing.
    const std::uint32_t points = graph().arcade_spendable_xp;
    EXPECT_EQ(act(step.action, step.body), step.label) << step.action << " " << step.body;
    EXPECT_EQ(graph().arcade_parental_lock, step.locked_after) << step.body;
    EXPECT_EQ(graph().arcade_tickets_redeemed, step.tickets_after) << step.body;
    if (std::string_view(step.label) == "parent_pin_refused") {
      EXPECT_EQ(graph().arcade_spendable_xp, points);
      EXPECT_EQ(student().last_feedback_is_correct, false);
      EXPECT_THAT(feedback(), HasSubstr("nichts geändert"));
    }
    // Neither the PIN nor the end of its hash may show up in a reply, not even in the one that has
    // just set or accepted it.
    EXPECT_THAT(reply.dump(), ::testing::Not(HasSubstr("1357")));
    if (pin_hash) {
      EXPECT_THAT(reply.dump(), ::testing::Not(HasSubstr(pin_hash->substr(pin_hash->size() - 16))));
    }
  }
  ASSERT_TRUE(pin_hash);
  EXPECT_THAT(*pin_hash, StartsWith("pbkdf2-sha256$"));
  // The parents' route reveals only whether there is a PIN and when the next try is possible.
  EXPECT_EQ(router().route_request("GET", "/api/demo/pimo/parents").body,
            R"({"pin_set":true,"next_try_at_epoch_sec":0})");
}

TEST(ParentPin, GuessingAllFourDigitPinsTakesMonths) {
  // Three wrong guesses are free. The fourth costs 30 seconds and each further one twice as much,
  // up to 1920 for the tenth. The eleventh would cost 3840 and is capped at an hour.
  const std::pair<std::uint32_t, std::uint64_t> waits[] = {{1, 0},     {3, 0},     {4, 30},     {5, 60},
                                                           {10, 1920}, {11, 3600}, {9999, 3600}};
  for (const auto& [failures, seconds] : waits) EXPECT_EQ(parent_pin_wait_sec(failures), seconds) << failures;
  std::uint64_t total = 0;
  // At worst 9999 guesses fail before the right one. The fourth to tenth add up to 3810 seconds
  // and the other 9989 take an hour each, about 416 days in all.
  for (std::uint32_t failures = 1; failures < 10'000; ++failures) total += parent_pin_wait_sec(failures);
  EXPECT_GT(total, 400u * 24 * 60 * 60);
}

TEST_F(Arena, WrongPinsMakeTheNextTryWaitEvenForTheRightOne) {
  act("set_parent_pin", {{"new_pin", "2468"}});
  for (const char* pin : {"1111", "2222", "3333"}) act("check_parent_pin", {{"parent_pin", pin}});
  // Three failures are on record, but no wait has begun and the feedback does not speak of one.
  EXPECT_EQ(pin_attempts.next_try_at_epoch_sec, 0u);
  EXPECT_THAT(feedback(), ::testing::Not(HasSubstr("möglich")));
  // Neither a missing PIN nor one of the wrong form counts as a guess.
  for (const Json& pin : {Json(), Json(""), Json("12"), Json(2468)}) act("check_parent_pin", {{"parent_pin", pin}});
  EXPECT_EQ(pin_attempts.failures, 3u);

  act("check_parent_pin", {{"parent_pin", "4444"}});
  const std::uint64_t until = pin_attempts.next_try_at_epoch_sec;
  // The clock may move on between the action and this check, hence the tolerance of two seconds.
  EXPECT_NEAR(static_cast<double>(until), static_cast<double>(unix_now_or_fixed() + 30), 2);
  EXPECT_THAT(feedback(), HasSubstr("erst in 30 Sekunden möglich"));
  // The right PIN, but during the wait it is not even compared, so the lock stays open. The try
  // does not count as a failure either, and the wait does not grow.
  EXPECT_EQ(act("toggle_arcade_parental_lock", {{"parent_pin", "2468"}}), "parent_pin_refused");
  EXPECT_THAT(feedback(), HasSubstr("nicht geprüft"));
  EXPECT_FALSE(graph().arcade_parental_lock);
  EXPECT_EQ(pin_attempts.failures, 4u);
  EXPECT_EQ(parse_json(router().route_request("GET", "/api/demo/pimo/parents").body).value()["next_try_at_epoch_sec"],
            until);

  pin_attempts.next_try_at_epoch_sec = 0;  // The wait is over.
  // The failures outlast the wait, so this is the fifth and doubles the wait to 60 seconds.
  act("check_parent_pin", {{"parent_pin", "5555"}});
  EXPECT_THAT(feedback(), HasSubstr("erst in 60 Sekunden möglich"));
  pin_attempts.next_try_at_epoch_sec = 0;
  EXPECT_EQ(act("toggle_arcade_parental_lock", {{"parent_pin", "2468"}}), "toggle_arcade_parental_lock");
  // Only the right PIN clears the count.
  EXPECT_EQ(pin_attempts.failures, 0u);

  // As after a clock that ran a year ahead and was set right: no wait is longer than an hour.
  pin_attempts = {.failures = 12, .next_try_at_epoch_sec = unix_now_or_fixed() + 365 * 24 * 60 * 60};
  act("check_parent_pin", {{"parent_pin", "2468"}});
  EXPECT_THAT(feedback(), HasSubstr("erst in 60 Minuten möglich"));
}

TEST_F(Arena, ArcadeTicketsCostPointsUnlessAParentOverrides) {
  act("set_parent_pin", {{"new_pin", "2468"}});
  const Json parent = {{"parent_override", true}, {"parent_pin", "2468"}};
  act("toggle_arcade_parental_lock", {{"parent_pin", "2468"}});
  EXPECT_EQ(act("unlock_arcade_session"), "arcade_locked");
  // With the PIN the override works in spite of the lock and costs no points.
  EXPECT_EQ(act("unlock_arcade_session", parent), "unlock_arcade_session");
  act("toggle_arcade_parental_lock", {{"locked", false}, {"parent_pin", "2468"}});
  // The starting 60 points pay for two tickets at 30 each, and the third request finds none left.
  for (const char* label : {"unlock_arcade_session", "unlock_arcade_session", "arcade_insufficient_xp"})
    EXPECT_EQ(act("unlock_arcade_session"), label);
  EXPECT_THAT(feedback(), HasSubstr("(0/30 XP)"));
  // One ticket from the parent and two that were paid for.
  EXPECT_EQ(graph().arcade_tickets_redeemed, 3u);

  // A blank name counts as snake, whose 120 the lower 80 does not replace. A negative score
  // creates no entry for "new", and of 4294967297, which is 2^32 + 1, the 32-bit score keeps 1.
  const std::pair<const char*, Json> scores[] = {{" ", 120}, {"snake", 80}, {"new", -3}, {"pong", 4294967297}};
  for (const auto& [game, score] : scores) act("record_arcade_score", {{"game_id", game}, {"score", score}});
  EXPECT_EQ(to_json(graph().arcade_highscores), R"({"asteroids":0,"block_drop":0,"breakout":0,"pong":1,"snake":120})");
}

TEST_F(Arena, AWorksheetHasSevenTasksAndLeavesTheScreenAlone) {
  act("worksheet", {{"module_id", " k03_m02 "}});
  const auto& tasks = student().worksheet_tasks;
  ASSERT_EQ(tasks.size(), 7u);
  EXPECT_EQ(tasks[3].exercise_id, "k03_m02_sheet_3_4");
  EXPECT_EQ(tasks[3].kind, "error_detective");
  EXPECT_EQ(tasks[6].kind, "olympiad_puzzle");
  // Making the sheet does not advance the counter for the tasks on screen, nor does it touch the
  // active exercise.
  EXPECT_EQ(student().exercise_variant_counter, 1u);
  EXPECT_EQ(student().active_exercise->module_id, kFirstModuleId);
}

TEST_F(Arena, TheCertificateCodeFollowsFromTheFactsAndTheSeal) {
  // Issues a certificate and returns its code. Without a body the default subject applies.
  const auto code = [&](Json body = Json::object()) {
    act("issue_certificate", body);
    return graph().last_certificate_code;
  };
  const std::string first = code();
  EXPECT_THAT(first, ::testing::MatchesRegex("PIMO-CERT-2026-[0-9A-F]{16}"));
  // Neither the time nor chance enters the code: the default subject, written out and with blanks
  // around it, gives the same one again.
  EXPECT_EQ(code({{"subject_de", " Mathematik & Naturwissenschaften "}}), first);
  EXPECT_NE(code({{"subject_de", "Latein"}}), first);
  // The solved exercise changes the figures on the certificate, and with them the code.
  solve();
  const std::string second = code();
  EXPECT_NE(second, first);
  // The facts are the same as for the second code, so only the seal can make the difference.
  set_env("OXEL_CERTIFICATE_SEAL_PREFIX", "our school");
  EXPECT_NE(code(), second);
}

TEST_F(Arena, TheCertificateCreditsEachSubjectWithItsOwnWork) {
  // Earned in mathematics, before Latin is opened, so a certificate for Latin must not show it.
  solve();
  open("lat_s1_m03");
  act("issue_certificate", {{"subject_de", "Latein, Stufe 1"}});
  // Reads the figures anew at each call, as every certificate replaces them.
  const auto figures = [&] { return student().certificate_figures.value(); };
  EXPECT_EQ(figures().xp_points, 0u);
  EXPECT_EQ(figures().exercises_solved, 0u);
  EXPECT_EQ(figures().modules_mastered, 0u);
  act("issue_certificate", {{"subject_de", "Mathematik, Klasse 1"}});
  // All the XP so far come from mathematics, so the total and the share of the subject agree.
  EXPECT_EQ(figures().xp_points, student().xp_points);
  EXPECT_EQ(figures().exercises_solved, 1u);
  EXPECT_EQ(figures().modules_mastered, 0u);  // one exercise is not yet the module worked through
  act("issue_certificate", {{"subject_de", "Mein Lieblingsfach"}});
  EXPECT_EQ(figures().xp_points, 0u);  // the open subject, Latin
}

TEST_F(Arena, ANewTaskIsNeverTheOneOnScreenAgain) {
  int refusals = 0;
  for (const std::string_view module_id : {"k08_m01", "eng_s3_m04", "k01_m2_addition_subtraktion_10"}) {
    open(module_id);
    for (int i = 0; i < 3; ++i) {
      // A copy, because the action replaces the exercise in the state.
      const PimoExercise before = student().active_exercise.value();
      // Asking for one kind keeps the arena from evading a repeat by switching to another kind.
      act("next_exercise", {{"kind", "step_by_step"}});
      const PimoExercise& after = student().active_exercise.value();
      // If a module has nothing else to offer, the arena says so and keeps the same task on
      // screen.
      if (feedback().starts_with("🎲 In diesem Modul gibt es keine andere Aufgabe")) {
        ++refusals;
        EXPECT_EQ(after.exercise_id, before.exercise_id) << module_id;
      } else {
        // One difference is enough: the text, the kind or the expected value of the first step.
        // The values are compared last because two tasks may share their text and differ only in
        // the result.
        EXPECT_TRUE(after.prompt_de != before.prompt_de || after.kind != before.kind ||
                    after.step_fields.at(0).expected_value != before.step_fields.at(0).expected_value)
            << module_id << ": " << after.prompt_de;
      }
    }
  }
  EXPECT_GT(refusals, 0);  // a module of one guiding question has a single step-by-step task
}

}  // namespace
}  // namespace oxel::testing
