#include "pimo_math_arena/arena_catalogue/catalogue.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "support/assets.h"

namespace oxel {
namespace {

void append(PimoModules& modules, PimoModules more) { std::ranges::move(more, std::back_inserter(modules)); }

ContainerMode mode_of_embedded(std::string_view asset_name) {
  return contains_any(asset_name, {"pimo-katalanisch-", "pimo-geographie-"}) ? ContainerMode::WholeList
                                                                             : ContainerMode::ElementByElement;
}

}  // namespace

PimoModules build_builtin_modules() {
  PimoModules modules;
  for (const EmbeddedFile& grade : assets_under("pimo_math_arena/catalogue/"))
    append(modules, read_asset<PimoModules>(grade.name));
  for (const EmbeddedFile& file : assets_under("pimo_math_arena/containers/"))
    if (const std::optional<Json> container = parse_json(file.content()))
      append(modules, modules_of_container(*container, mode_of_embedded(file.name)));
  sort_modules_by_grade(modules);
  return modules;
}

PimoModules modules_of_container(JsonView container, ContainerMode mode) {
  PimoModules modules;
  for (const Json& element : container["modules"].elements()) {
    if (Result<PimoGradeModule> module = from_value<PimoGradeModule>(element))
      modules.push_back(std::move(*module));
    else if (mode == ContainerMode::WholeList)
      return {};
  }
  return modules;
}

void sort_modules_by_grade(PimoModules& modules) {
  std::ranges::stable_sort(modules, {},
                           [](const PimoGradeModule& module) { return std::pair(module.grade, module.module_order); });
}

const PimoGradeModule* find_module_by_id(std::span<const PimoGradeModule> modules, std::string_view module_id) {
  const auto found = std::ranges::find(modules, module_id, &PimoGradeModule::module_id);
  return found == modules.end() ? nullptr : &*found;
}

}  // namespace oxel
