#pragma once

/// The engine behind every written-out exercise. docs/exercises.md describes its data.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pimo_math_arena/arena_exercises/exercise.h"
#include "support/json.h"
#include "support/text.h"

namespace oxel {

/// Whom an exercise is made for. Texts can quote `{module_id}` and `{variant}`.
struct ExerciseOccasion {
  std::string_view module_id;
  PimoGradeCode grade = 0;
  std::uint32_t variant = 0;
};

/// Texts, numbers and lists of texts by column name.
using ExerciseRow = std::map<std::string, Json, std::less<>>;

struct ExerciseTable {
  /// Exercises whose texts may hold `{column}`. Never empty.
  std::vector<PimoExercise> forms;
  /// Each row fills the first form, or the one whose index stands in its column "form".
  std::vector<ExerciseRow> rows;
  /// The steps in which "Aa" is not "aa".
  Texts case_sensitive_fields;
  /// For each control of the picture that the learner has to set, the column that says where to.
  std::map<std::string, std::string> target_columns;

  static constexpr std::array kDefaulted{"rows", "case_sensitive_fields", "target_columns"};

  /// The exercise of row `choice`, counted round and round; a table without rows offers its forms in the same way.
  /// `shared` holds further columns for all rows.
  PimoExercise exercise(const ExerciseOccasion& occasion, std::uint32_t choice, ExerciseRow shared = {}) const;
};
BOOST_DESCRIBE_STRUCT(ExerciseTable, (), (forms, rows, case_sensitive_fields, target_columns))

}  // namespace oxel
