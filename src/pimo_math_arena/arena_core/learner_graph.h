#pragma once

/// The part of the arena that outlives the process: progress by module, profile and arcade.

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pimo_math_arena/arena_catalogue/grade_module.h"

namespace oxel {

/// A typical error that the learner has made in a module; open until an exercise of that module is solved.
struct PimoMisconception {
  std::string code;
  std::string title_de;
  std::string explanation_de;
  std::uint32_t occurrences = 0;
  bool resolved = false;
};
BOOST_DESCRIBE_STRUCT(PimoMisconception, (), (code, title_de, explanation_de, occurrences, resolved))

/// The points for an ordinary exercise; none is worth less.
inline constexpr std::uint32_t kExerciseXp = 15;

/// The mastery that a right answer to the guiding question is worth at least.
inline constexpr std::uint8_t kGuidingQuestionMastery = 25;

/// The progress in one module.
struct PimoLearnerNode {
  std::string module_id;
  PimoGradeCode grade = 0;
  std::string title_de;
  std::uint32_t exercises_solved = 0;
  std::uint32_t exercises_target = 5;
  /// Exercises solved in a row without a hint.
  std::uint8_t unassisted_streak = 0;
  std::uint8_t streak_target = 3;
  std::uint8_t mastery_percent = 0;
  /// Both targets have been reached at once; never taken back.
  bool deep_mastered = false;
  /// The module opens whatever the sequential gate says.
  bool unlocked_for_school = false;
  std::vector<std::string> completed_kinds;
  std::vector<PimoMisconception> misconceptions;

  void extend_streak() { unassisted_streak = static_cast<std::uint8_t>(std::min(unassisted_streak + 1, 10)); }

  /// Takes `percent` as the mastery, unless both targets are reached, which is deep mastery.
  void set_mastery(std::uint8_t percent) {
    const bool targets_reached = exercises_solved >= exercises_target && unassisted_streak >= streak_target;
    mastery_percent = targets_reached ? 100 : percent;
    deep_mastered |= targets_reached;
  }
};
BOOST_DESCRIBE_STRUCT(PimoLearnerNode, (),
                      (module_id, grade, title_de, exercises_solved, exercises_target, unassisted_streak, streak_target,
                       mastery_percent, deep_mastered, unlocked_for_school, completed_kinds, misconceptions))

struct PimoLearnerGraph {
  std::string student_name = "Lernfreund";
  bool sequential_gate_enabled = true;
  /// By module id. Nodes are never removed, not even with their modules.
  std::map<std::string, PimoLearnerNode, std::less<>> nodes;
  std::uint32_t total_generated_solved = 0;
  std::uint32_t total_misconceptions_detected = 0;
  std::uint32_t total_misconceptions_resolved = 0;
  std::string active_cube_skin = "cyan_classic";
  std::string active_avatar_hat = "explorer";
  std::string active_honor_title_de = "Zahlen- & Wissens-Entdecker";
  std::uint32_t arcade_spendable_xp = 60;
  std::uint32_t arcade_tickets_redeemed = 0;
  bool arcade_parental_lock = false;
  std::map<std::string, std::uint32_t, std::less<>> arcade_highscores = {
      {"asteroids", 0}, {"block_drop", 0}, {"breakout", 0}, {"snake", 0}};
  std::string last_certificate_code;

  /// Null when the module has no node.
  const PimoLearnerNode* node(std::string_view module_id) const {
    const auto found = nodes.find(module_id);
    return found == nodes.end() ? nullptr : &found->second;
  }
  PimoLearnerNode* node(std::string_view module_id) {
    return const_cast<PimoLearnerNode*>(std::as_const(*this).node(module_id));
  }

  void break_streak(std::string_view module_id) {
    if (PimoLearnerNode* found = node(module_id)) found->unassisted_streak = 0;
  }
  void unlock_for_school(std::string_view module_id) {
    if (PimoLearnerNode* found = node(module_id)) found->unlocked_for_school = true;
  }
};
BOOST_DESCRIBE_STRUCT(PimoLearnerGraph, (),
                      (student_name, sequential_gate_enabled, nodes, total_generated_solved,
                       total_misconceptions_detected, total_misconceptions_resolved, active_cube_skin,
                       active_avatar_hat, active_honor_title_de, arcade_spendable_xp, arcade_tickets_redeemed,
                       arcade_parental_lock, arcade_highscores, last_certificate_code))

}  // namespace oxel
