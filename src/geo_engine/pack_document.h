#pragma once

/// A geo pack as a JSON document (docs/api/geo.md has the format). Reading never fails: a missing or mistyped member
/// takes its default, and an item without its id is skipped.

#include <string>
#include <string_view>

#include "geo_engine/geo_state.h"
#include "support/json_view.h"

namespace oxel {

/// Mounts the pack under the cell that its manifest names, in place of any other, and installs its records.
/// Returns its container id.
std::string install_geo_pack_json(GeoEngineState& state, JsonView document, const std::string& pack_path);

/// Only adds and replaces by id, except that of two edges with one id the earlier stays. Edges and overlays that name
/// no region get `cell`.
void install_pack_records(GeoEngineState& state, JsonView document, std::string_view cell);

void install_volatile_overlay(GeoEngineState& state, JsonView item, std::string_view default_cell);

/// Puts `record` where the one with its id stands, or else at the end.
template <class T>
void replace_or_append(std::vector<T>& records, std::string T::*id, T record) {
  const auto old = std::ranges::find(records, record.*id, id);
  (old == records.end() ? records.emplace_back() : *old) = std::move(record);
}

}  // namespace oxel
