/*
 * Wraps a module's guiding question as an exercise with a single step. The module supplies
 * question, answer and hints, while a style read from the assets supplies label, placeholder and
 * badge.
 */
#include "pimo_math_arena/arena_exercises/generic_exercise.h"

#include <algorithm>
#include <map>

#include "support/assets.h"

namespace oxel {
namespace {

/// The wording for the modules whose grade lies in a range or whose id has a prefix.
struct GenericStyle {
  // Both ends belong to the range: 5 to 7 includes grade 7.
  PimoGradeCode first_grade = 0;
  PimoGradeCode last_grade = 0;
  // Every id starts with an empty prefix, so a style meant for its grades alone needs one that no
  // id has.
  std::string id_prefix;
  std::string label_de;
  std::string placeholder_de;
  std::string badge_de;
  // Kinds without an entry get `badge_de`.
  std::map<std::string, std::string, std::less<>> badges_by_kind;
};
BOOST_DESCRIBE_STRUCT(GenericStyle, (),
                      (first_grade, last_grade, id_prefix, label_de, placeholder_de, badge_de, badges_by_kind))

/// The first style that fits; the last one fits every module.
const GenericStyle& style_of(const PimoGradeModule& module) {
  static const auto styles = read_asset<std::vector<GenericStyle>>("pimo_math_arena/exercises/generic_styles.json");
  // The search stops before the last style and so returns it untested when no other fits. The list
  // must therefore hold at least one style, and the order decides where several fit.
  return *std::find_if(styles.begin(), styles.end() - 1, [&](const GenericStyle& style) {
    return (module.grade >= style.first_grade && module.grade <= style.last_grade) ||
           module.module_id.starts_with(style.id_prefix);
  });
}

}  // namespace

// The variant goes into the id and nowhere else, so all variants of a module ask the same
// question. `kind` is looked up as it comes, without trimming. The last hint doubles as the model
// solution; a module without hints shows the expected answer instead.
PimoExercise generate_generic_exercise(const PimoGradeModule& module, std::uint32_t variant, std::string_view kind) {
  const GenericStyle& style = style_of(module);
  const auto badge = style.badges_by_kind.find(kind);
  const PimoSocraticChallenge& challenge = module.socratic_challenge;
  return {
      .exercise_id = fmt::format("{}_gen_{}", module.module_id, variant),
      .module_id = module.module_id,
      .grade = module.grade,
      .kind = std::string(kind),
      .kind_badge_de = badge == style.badges_by_kind.end() ? style.badge_de : badge->second,
      .subtopic_tag = module.module_id,
      .subtopic_title_de = module.book_chapter_title,
      .prompt_de = challenge.question_de,
      .step_fields = {{.field_id = "answer",
                       .label_de = style.label_de,
                       .placeholder_de = style.placeholder_de,
                       .expected_value = challenge.expected_answer,
                       .accepted_equivalents = challenge.accepted_equivalents}},
      .target_widget_params = module.default_params,
      .hints_de = challenge.hints_de,
      .model_solution_de = challenge.hints_de.empty() ? challenge.expected_answer : challenge.hints_de.back(),
  };
}

}  // namespace oxel
