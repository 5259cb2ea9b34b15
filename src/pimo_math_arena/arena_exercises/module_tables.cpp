/*
 * Serves exercises from tables that belong to particular modules. All table files are read once,
 * on the first request, into a map by module id, and each request then picks the row by its
 * variant.
 */
#include "pimo_math_arena/arena_exercises/module_tables.h"

#include "pimo_math_arena/arena_exercises/exercise_table.h"
#include "support/assets.h"

namespace oxel {
namespace {

struct ModuleTable : ExerciseTable {
  // One table can serve several modules; each gets its own copy in the map.
  Texts module_ids;
  PimoGradeCode grade = 0;
  // The requested kind that is left to the generic exercise. Unset, it equals no request, so the
  // table answers them all.
  std::optional<std::string> generic_kind;
};
BOOST_DESCRIBE_STRUCT(ModuleTable, (ExerciseTable), (module_ids, grade, generic_kind))

using TablesByModule = std::map<std::string, ModuleTable, std::less<>>;

TablesByModule read_module_tables() {
  TablesByModule tables;
  // `emplace` keeps the first table when an id comes up twice.
  for (const EmbeddedFile& file : assets_under("pimo_math_arena/exercises/modules/"))
    for (const ModuleTable& table : read_asset<std::vector<ModuleTable>>(file.name))
      for (const std::string& module_id : table.module_ids) tables.emplace(module_id, table);
  return tables;
}

}  // namespace

std::optional<PimoExercise> generate_table_exercise(std::string_view module_id, std::uint32_t variant,
                                                    std::string_view requested_kind) {
  static const TablesByModule tables = read_module_tables();
  const auto found = tables.find(module_id);
  if (found == tables.end() || found->second.generic_kind == requested_kind) return std::nullopt;
  const ModuleTable& table = found->second;
  // The variant both names the exercise and chooses the row. A row with its own "trick_question"
  // column keeps that text.
  return table.exercise({module_id, table.grade, variant}, variant, {{"trick_question", build_trick_question_text()}});
}

std::string build_trick_question_text() {
  return "2. Fangfrage: Wie viele Kilogramm (kg) beträgt die MASSE m desselben Koffers auf dem Mond?";
}

}  // namespace oxel
