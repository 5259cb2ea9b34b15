/*
 * Reads container files and lays them over the state. A file passes the path check, the size limit
 * and the parser before the state is touched; then its header, inventory and modules are applied
 * and missing learner nodes added. At start-up the same loader runs over every stage of each
 * listed subject.
 */
#include "pimo_math_arena/arena_core/container_overlay.h"

#include <iterator>

#include "pimo_math_arena/arena_catalogue/subject_bands.h"
#include "support/files.h"

namespace oxel {
namespace {

// 16 MiB, or 16,777,216 bytes, the limit handed to the file reader.
constexpr std::size_t kMaxContainerBytes = 16 << 20;

// Maths grade 5 gives "data/kaac_containers/math/pimo-mathe-klasse-05.kaac.json".
std::string installed_path(PimoGradeCode code) {
  return fmt::format("{}/{}/{}{}", kContainerFolder, band_of(code).folder, container_id_of(code), kContainerSuffix);
}

void replace_grade(PimoModules& modules, PimoModules replacement) {
  if (replacement.empty()) return;
  // The old modules go before the new ones are added, since the grade is read from the
  // replacement's first element and the new modules would match it too.
  std::erase_if(modules, [&](const PimoGradeModule& module) { return module.grade == replacement.front().grade; });
  std::ranges::move(replacement, std::back_inserter(modules));
  sort_modules_by_grade(modules);
}

void apply_container(PimoArenaState& state, JsonView container) {
  // A header field that the container lacks keeps its present value.
  state.container_id = container["container_id"].text_or(state.container_id);
  state.primary_textbook = container["primary_textbook"].text_or(state.primary_textbook);
  state.sha256_signature = container["sha256_signature"].text_or(state.sha256_signature);
  if (const JsonView inventory = container["library_inventory"]; inventory.present())
    state.library_inventory = inventory.json();
  replace_grade(state.modules, modules_of_container(container, ContainerMode::WholeList));
  ensure_learner_nodes(state);
}

}  // namespace

Result<std::size_t> load_container_overlay(PimoArenaState& state, const std::optional<std::string>& path) {
  const std::string file = path.value_or(installed_path(1));
  // Only the default file may be missing: that counts as success and gives the unchanged number of
  // modules.
  if (!path && !path_exists(file)) return state.modules.size();
  if (path && (!file.ends_with(kContainerSuffix) || !is_within(file, kContainerFolder)))
    return fail("Ein Lernpaket wird nur aus dem Ordner {} gelesen, als Datei mit der Endung {}.", kContainerFolder,
                kContainerSuffix);

  const Result<std::string> text = read_file(file, kMaxContainerBytes);
  if (!text) return fail("Failed reading {}: {}", file, text.error());
  const std::optional<Json> container = parse_json(*text);
  if (!container) return fail("Invalid JSON in {}: not one well-formed value", file);
  apply_container(state, *container);
  return state.modules.size();
}

void load_installed_overlays(PimoArenaState& state) {
  // The last file with a signature or an inventory wins, so the order matters.
  using enum PimoSubject;
  for (const PimoSubject subject : {Maths, English, German, Latin, Physics, Chemistry, Biology, Geography, Catalan}) {
    const PimoSubjectBand& band = *std::ranges::find(subject_bands(), subject, &PimoSubjectBand::subject);
    // Here a path is always passed, so a missing file comes back as a failure. It is ignored, and
    // the loop goes on to the next stage.
    for (int stage = 1; stage <= band.stages; ++stage)
      std::ignore = load_container_overlay(state, installed_path(band.code_of(stage)));
  }
}

}  // namespace oxel
