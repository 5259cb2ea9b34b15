/*
 * Sets up an arena behind its route for tests, which act through posted requests and then read or
 * change the state directly. act() keeps the whole reply for later checks, and the short accessors
 * below lead from the state to the student and the learner's graph. The parents' PIN is kept in
 * the fixture, outside the arena's state, so restart() does not clear it.
 */
#pragma once

#include <gmock/gmock.h>

#include "pimo_math_arena/arena_core/construction.h"
#include "pimo_math_arena/arena_core/routes.h"
#include "testing/routes.h"
#include "testing/sandbox.h"

namespace oxel::testing {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

/// An arena behind its route, with a back door to its state.
class Arena : public ::testing::Test {
 protected:
  Arena() {
    // The three functions read the stored hash, replace it and report success, and let a judge
    // work on the count of attempts.
    const ParentPinStore pins{[this] { return pin_hash; },
                              [this](const std::string& hash) {
                                pin_hash = hash;
                                return true;
                              },
                              [this](const std::function<void(ParentPinAttempts&)>& judge) { judge(pin_attempts); }};
    mount_arena_routes(router_, arena_, pins);
  }

  /// The reply's label.
  std::string act(std::string_view action, Json body = Json::object()) {
    body["action"] = action;
    reply = post(router_, "/api/demo/pimo", body);
    return reply["action_executed"];
  }

  void open(std::string_view module_id) { act("select_module", {{"module_id", module_id}}); }
  void restart() { arena_.lock()->reset(); }

  // Takes the answers from the exercise itself, so solve() is right whatever numbers the task has;
  // an exercise must be active.
  static Json right_answers(const PimoExercise& exercise) {
    Json answers = Json::object();
    for (const PimoExerciseStep& step : exercise.step_fields) answers[step.field_id] = step.expected_value;
    return answers;
  }
  void solve() { act("submit_exercise", {{"step_answers", right_answers(*student().active_exercise)}}); }

  // Builds the state if no request has done so yet or restart() has cleared it. References taken
  // from here end with the next restart().
  PimoArenaState& state() {
    const auto arena = arena_.lock();
    return *arena ? **arena : arena->emplace(build_arena_state());
  }
  PimoStudentState& student() { return state().student_state; }
  PimoLearnerGraph& graph() { return student().personal_graph; }
  PimoLearnerNode& node(const std::string& module_id) { return graph().nodes.at(module_id); }
  const std::string& feedback() { return student().last_feedback_de; }
  const Router& router() const { return router_; }

  Json reply;
  /// What the keystore would hold.
  std::optional<std::string> pin_hash;
  ParentPinAttempts pin_attempts;

 private:
  Guarded<std::optional<PimoArenaState>> arena_{LockRank::Demos};
  Router router_;
};

}  // namespace oxel::testing
