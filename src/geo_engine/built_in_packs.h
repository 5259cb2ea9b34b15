#pragma once

/// The packs that need no file. Their assets are pack documents with two differences: "pack" is the `MountedGeoPack`
/// itself, and "streets" name two intersections each, from which both edges are worked out.

#include "geo_engine/geo_state.h"

namespace oxel {

/// Adds the centres of Dortmund and München and puts the user at the home intersection.
void seed_geo_state(GeoEngineState& state);

/// A town, and the names of the pack that would cover it.
struct GeoTown {
  std::string name;
  std::string postal_code;
  GeoPoint position;

  std::string cell() const { return geo_cell_id(position, CellResolution::Region); }
  /// "koeln", "frankfurt-am-main": nothing but lower-case ASCII letters, digits and "-".
  std::string slug() const;
  std::string pack_path() const;
};

/// Makes up a pack with one street, a bakery and a pharmacy at the town's position. Pack and POIs are marked as
/// placeholders, so that no answer passes them off as real. The coordinates in the asset are offsets.
MountedGeoPack& provision_placeholder_pack(GeoEngineState& state, const GeoTown& town, std::uint64_t now_epoch_sec);

}  // namespace oxel
