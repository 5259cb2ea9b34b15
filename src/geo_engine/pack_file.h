#pragma once

#include <string>

#include "geo_engine/geo_state.h"
#include "support/result.h"

namespace oxel {

/// Installs the pack at `pack_path` and returns its container id. The data comes from the JSON sidecar (the path with
/// ".json" at its end) if there is one, else from the file itself, which the program sqlite3 has to read.
/// A failure changes nothing.
Result<std::string> load_geo_pack(GeoEngineState& state, const std::string& pack_path);

}  // namespace oxel
