#pragma once

/// The modules that ship with the program, and reading more of them from learning containers.

#include <span>
#include <string_view>
#include <vector>

#include "pimo_math_arena/arena_catalogue/grade_module.h"
#include "support/json_view.h"

namespace oxel {

using PimoModules = std::vector<PimoGradeModule>;

/// The catalogue of maths grades 1 to 7 and the modules of every embedded container, by grade and order. Parses them
/// anew on each call.
PimoModules build_builtin_modules();

/// What an unreadable element of a container's "modules" costs.
enum class ContainerMode {
  /// Only itself.
  ElementByElement,
  /// The whole list.
  WholeList,
};

/// The modules of a learning container in document order; none when it has no array "modules".
PimoModules modules_of_container(JsonView container, ContainerMode mode);

/// By grade, then by `module_order`; stable.
void sort_modules_by_grade(PimoModules& modules);

/// The first module with exactly this id, or null.
const PimoGradeModule* find_module_by_id(std::span<const PimoGradeModule> modules, std::string_view module_id);

}  // namespace oxel
