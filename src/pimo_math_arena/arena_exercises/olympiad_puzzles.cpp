#include "pimo_math_arena/arena_exercises/olympiad_puzzles.h"

#include "pimo_math_arena/arena_catalogue/subject_bands.h"
#include "pimo_math_arena/arena_exercises/exercise_table.h"
#include "support/assets.h"

namespace oxel {
namespace {

constexpr std::string_view kGrades5And6 = "k56";

/// As it stands in the ids of its puzzles and in the name of their file.
std::string_view puzzle_band_of(PimoGradeCode grade) {
  const PimoSubjectBand& band = band_of(grade);
  if (band.subject != PimoSubject::Maths) return trim_any(band.id_prefix, U"_");
  if (grade < 5) return "u1";
  if (grade < 7) return kGrades5And6;
  return grade < 10 ? "k79" : "k1012";
}

const ExerciseTable& puzzles_of(std::string_view band) {
  constexpr std::string_view kFolder = "pimo_math_arena/exercises/olympiad/";
  static const auto by_file = [&] {
    std::map<std::string_view, ExerciseTable> tables;
    for (const EmbeddedFile& file : assets_under(kFolder)) tables[file.name] = read_asset<ExerciseTable>(file.name);
    return tables;
  }();
  return by_file.at(fmt::format("{}{}.json", kFolder, band));
}

/// Every other puzzle of the modules on fractions and on divisibility is the one about their own topic.
std::uint32_t choose_puzzle(std::string_view band, std::string_view asked_module_id, std::uint32_t variant) {
  constexpr std::uint32_t kTelescopingProduct = 0, kCommonRemainder = 1;
  if (band != kGrades5And6 || variant % 2 != 0) return variant;
  if (asked_module_id == "k06_m02") return kTelescopingProduct;
  if (asked_module_id == "k06_m01") return kCommonRemainder;
  return variant;
}

}  // namespace

PimoExercise generate_olympiad_puzzle(const PimoModuleShelf& shelf, std::string_view module_id, std::uint32_t variant) {
  const PimoGradeModule& module = shelf.resolve(module_id);
  const std::string_view band = puzzle_band_of(module.grade);
  return puzzles_of(band).exercise({module.module_id, module.grade, variant}, choose_puzzle(band, module_id, variant));
}

}  // namespace oxel
