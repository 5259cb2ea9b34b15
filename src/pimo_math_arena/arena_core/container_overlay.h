#pragma once

/// Learning containers on disk. Paths are relative to the working directory.

#include <optional>
#include <string>
#include <string_view>

#include "pimo_math_arena/arena_core/arena_state.h"
#include "support/result.h"

namespace oxel {

/// Where the containers of every grade and stage lie, each in the folder of its subject.
inline constexpr std::string_view kContainerFolder = "data/kaac_containers";
inline constexpr std::string_view kContainerSuffix = ".kaac.json";

/// Lays a container file over the state and gives the number of modules. A path that is given must lead to a file
/// below `kContainerFolder`, named with `kContainerSuffix`; others are refused without being looked at. The file may
/// change the header and the library inventory, and its modules, if all are readable, replace those of its first
/// module's grade.
///
/// Without a path it is the file of maths grade 1, which need not exist. A failure changes nothing, and its text quotes
/// nothing of the file.
Result<std::size_t> load_container_overlay(PimoArenaState& state, const std::optional<std::string>& path);

/// Applies the file of every grade and stage that has a usable one.
void load_installed_overlays(PimoArenaState& state);

}  // namespace oxel
