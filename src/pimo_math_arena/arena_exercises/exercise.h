/*
 * Defines the form that the generators fill and the answer check and JSON read. An exercise
 * carries its steps, and each step judges its own answer from its texts, so the wording of a label
 * or field id can change what counts as right.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "pimo_math_arena/arena_catalogue/answers.h"
#include "pimo_math_arena/arena_catalogue/grade_module.h"
#include "reading/answer_forms.h"

namespace oxel {

// Code compares kinds exactly with these constants, so a changed spelling here must be changed in
// the data too.
inline constexpr std::string_view kStepByStep = "step_by_step";
inline constexpr std::string_view kWidgetMission = "widget_mission";
inline constexpr std::string_view kErrorDetective = "error_detective";
inline constexpr std::string_view kWordProblem = "word_problem";
// Not among the kinds that take turns by variant; it has to be asked for.
inline constexpr std::string_view kOlympiadPuzzle = "olympiad_puzzle";

/// One answer field of an exercise.
struct PimoExerciseStep {
  // More than a key: "reduced" or "decimal" within it makes `judge` ask for that form of the
  // answer.
  std::string field_id;
  std::string label_de;
  std::string placeholder_de;
  std::string expected_value;
  std::vector<std::string> accepted_equivalents;
  std::string unit_suffix;
  /// Only the answer check needs this; it is not part of the JSON form.
  LetterCase letter_case = LetterCase::Ignored;

  // The data may leave this field out.
  static constexpr std::array kDefaulted{"unit_suffix"};

  // Either the field id or the label is enough to demand a form: a field "reduced_num" asks for a
  // reduced fraction even if its label does not say so. The unit comes from two places, the step's
  // own suffix and the one that the label asks for.
  AnswerVerdict judge(std::string_view answer) const {
    const std::string asked_unit = unit_asked_in(label_de);
    return judge_answer(answer,
                        {.expected = expected_value,
                         .equivalents = accepted_equivalents,
                         .unit = unit_suffix,
                         .letter_case = letter_case,
                         .reduced_fraction = field_id.contains("reduced") || asks_for_reduced_fraction(label_de),
                         .decimal_asked = field_id.contains("decimal") || asks_for_decimal(label_de),
                         .asked_unit = asked_unit});
  }
  bool accepts(std::string_view answer) const { return judge(answer).right; }
};
// `letter_case` is missing here on purpose, so a step read from JSON starts with `Ignored` until
// `ExerciseTable::exercise` sets it.
BOOST_DESCRIBE_STRUCT(PimoExerciseStep, (),
                      (field_id, label_de, placeholder_de, expected_value, accepted_equivalents, unit_suffix))

/// `kind` is free text. `target_widget_params` is what the learner has to set in the picture, and often empty.
struct PimoExercise {
  // For missions the id carries meaning: `sliders_miss_target` looks for the module id followed by
  // "_wm_".
  std::string exercise_id;
  std::string module_id;
  PimoGradeCode grade = 0;
  std::string kind;
  std::string kind_badge_de;
  std::string subtopic_tag;
  std::string subtopic_title_de;
  std::string prompt_de;
  std::vector<PimoExerciseStep> step_fields;
  // Generic exercises put the module's default parameters here, so a filled map alone does not
  // make a slider task.
  PimoWidgetParams target_widget_params;
  std::vector<std::string> hints_de;
  std::string model_solution_de;

  /// What the forms of an `ExerciseTable` leave open.
  static constexpr std::array kDefaulted{"module_id", "grade", "target_widget_params"};
};
BOOST_DESCRIBE_STRUCT(PimoExercise, (),
                      (exercise_id, module_id, grade, kind, kind_badge_de, subtopic_tag, subtopic_title_de, prompt_de,
                       step_fields, target_widget_params, hints_de, model_solution_de))

}  // namespace oxel
