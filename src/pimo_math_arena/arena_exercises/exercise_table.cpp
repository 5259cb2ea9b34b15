/*
 * Makes one exercise out of a table by choosing a row, adding the shared columns and the occasion,
 * and filling the placeholders in a copy of the row's form. What is not text, such as the grade,
 * the targets and the letter case, is set afterwards from the occasion, the row and the table.
 */
#include "pimo_math_arena/arena_exercises/exercise_table.h"

#include "support/text_template.h"

namespace oxel {
namespace {

void fill_text(std::string& text, const ExerciseRow& row) {
  text = fill_on_demand(text, [&](std::string_view column) -> std::optional<TemplateValue> {
    const auto cell = row.find(column);
    if (cell == row.end()) return std::nullopt;
    if (cell->second.is_number()) return cell->second.get<double>();
    return cell->second.get<std::string>();
  });
}

/// An entry that is just the placeholder of a list stands for all of that list.
void fill_texts(Texts& texts, const ExerciseRow& row) {
  // The list is emptied first because one entry can become several or none: with `eq` holding
  // "1/2" and "0.5", the entries "{eq}" and "x" become three, and an empty `eq` leaves just "x".
  for (std::string& text : std::exchange(texts, {})) {
    const auto cell = text.starts_with('{') ? row.find(trim_any(text, U"{}")) : row.end();
    if (cell != row.end() && cell->second.is_array()) {
      for (const Json& entry : cell->second) texts.push_back(entry.get<std::string>());
    } else {
      // Also the way for a lone placeholder whose column holds a single text or number.
      fill_text(texts.emplace_back(std::move(text)), row);
    }
  }
}

// Works on its own copy, so the table keeps its placeholders for the next call. `kind` and
// `subtopic_tag` are taken over unfilled.
PimoExercise filled(PimoExercise form, const ExerciseRow& row) {
  for (std::string* text :
       {&form.exercise_id, &form.kind_badge_de, &form.subtopic_title_de, &form.prompt_de, &form.model_solution_de})
    fill_text(*text, row);
  fill_texts(form.hints_de, row);
  for (PimoExerciseStep& step : form.step_fields) {
    for (std::string* text : {&step.field_id, &step.label_de, &step.placeholder_de, &step.expected_value})
      fill_text(*text, row);
    fill_texts(step.accepted_equivalents, row);
  }
  return form;
}

}  // namespace

PimoExercise ExerciseTable::exercise(const ExerciseOccasion& occasion, std::uint32_t choice, ExerciseRow shared) const {
  // Choice 5 gives form 2 of three when there are no rows.
  ExerciseRow row = rows.empty() ? ExerciseRow{{"form", choice % forms.size()}} : rows[choice % rows.size()];
  // Neither `merge` nor `insert` replaces a column that is there, so the row wins over `shared`,
  // and both win over the defaults.
  row.merge(shared);
  row.insert({{"form", 0}, {"module_id", occasion.module_id}, {"variant", occasion.variant}});

  // `at` throws for a missing form or target column instead of dealing a broken exercise.
  PimoExercise exercise = filled(forms.at(row.at("form").get<std::size_t>()), row);
  exercise.module_id = occasion.module_id;
  exercise.grade = occasion.grade;
  for (const auto& [control, column] : target_columns)
    exercise.target_widget_params[control] = row.at(column).get<double>();
  // Compared after the filling, so the table lists field ids in their finished form.
  for (PimoExerciseStep& step : exercise.step_fields)
    if (is_one_of(step.field_id, case_sensitive_fields)) step.letter_case = LetterCase::Kept;
  return exercise;
}

}  // namespace oxel
