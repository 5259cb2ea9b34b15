/*
 * Maps coordinates to cell ids and works with the region part of such ids. `geo_cell_id` takes a
 * 24-bit region field from `grid_field`, adds the codes of `finer_codes` and lets `compose_cell`
 * cover whatever is finer than the resolution asked for. Neighbours and distances use only the
 * region field, in which one step of latitude is `kRow` and one step of longitude is 1.
 */
#include "geo_engine/grid.h"

#include <fmt/format.h>

#include <cmath>

#include "support/numbers.h"

namespace oxel {
namespace {

// The region field takes bits 28 to 51, below the tag and above the 28 bits of finer codes.
constexpr int kFieldShift = 28;
constexpr std::uint64_t kFieldMask = 0xffffff;
/// The number of longitude indices, and so the distance between the fields of two latitudes.
constexpr int kRow = 4096;

/// The two built-in cities are one region each, whatever grid lines run through them.
struct FixedRegion {
  GeoPoint south_west;
  GeoPoint north_east;
  std::string_view cell;

  bool holds(GeoPoint point) const {
    return south_west.lat <= point.lat && point.lat <= north_east.lat && south_west.lng <= point.lng &&
           point.lng <= north_east.lng;
  }
};

constexpr FixedRegion kFixedRegions[] = {{{51.35, 7.25}, {51.65, 7.7}, kDortmundCell},
                                         {{47.98, 11.35}, {48.28, 11.8}, kMunichCell}};

/// Unsigned, because only the low bits are ever kept and wrapping must be defined.
struct GridIndex {
  std::uint64_t lat;
  std::uint64_t lng;
};

GridIndex grid_index(GeoPoint point, double cells_per_degree) {
  const auto nearest = [](double value) {
    return static_cast<std::uint64_t>(saturating_cast<std::int64_t>(std::round(value)));
  };
  const double narrowing = std::cos(point.lat * kRadiansPerDegree);
  // The cosine narrows the longitude index towards the poles, where degrees of longitude lie
  // closer together. At latitude 52, longitude 10 and 6 cells per degree, the indices are 142 * 6
  // = 852 and 0.6157 * 1140, rounded to 702.
  return {nearest((90 + point.lat) * cells_per_degree), nearest(narrowing * ((point.lng + 180) * cells_per_degree))};
}

std::optional<std::uint64_t> grid_field(std::string_view cell) {
  const std::optional<std::uint64_t> value = parse_cell_id(cell);
  return value ? std::optional(*value >> kFieldShift & kFieldMask) : std::nullopt;
}

std::uint64_t grid_field(GeoPoint point) {
  // The fixed regions go first, so that each point inside them, borders included, gets the field
  // of the built-in pack's cell.
  for (const FixedRegion& region : kFixedRegions)
    if (region.holds(point)) return *grid_field(region.cell);
  const GridIndex index = grid_index(point, 6);
  // Each index is cut to 12 bits, three hexadecimal digits: 852 and 702 give the field 3542be.
  return index.lat % kRow * kRow + index.lng % kRow;
}

std::uint64_t finer_codes(GeoPoint point) {
  const GridIndex place = grid_index(point, 16);
  const GridIndex neighbourhood = grid_index(point, 112);
  const GridIndex position = grid_index(point, 5488);
  // The masks clear the lowest bit of each code, so a real code is never all "f" and cannot be
  // mistaken for filler. The codes mix both indices and drop high bits, so different places can
  // share a code.
  return ((place.lng - place.lat) & 0xe) << 24 | ((neighbourhood.lat * 131 + neighbourhood.lng) & 0xfe) << 16 |
         ((position.lat * 8191 + position.lng) & 0xfffe);
}

// Ones for all bits finer than the resolution; combined by "or", they overwrite the codes that
// `finer_codes` always supplies.
std::uint64_t filler(CellResolution resolution) {
  switch (resolution) {
    case CellResolution::Region: return 0xfffffff;
    case CellResolution::Place: return 0xffffff;
    case CellResolution::Neighbourhood: return 0xffff;
    case CellResolution::Position: break;
  }
  return 0;
}

std::string compose_cell(CellResolution resolution, std::uint64_t field, std::uint64_t codes = 0) {
  const std::uint64_t tag = 0x80 | std::to_underlying(resolution);
  // The mask also catches a field that a neighbour step has taken out of range, which wraps round
  // within 24 bits and leaves the tag untouched.
  return cell_id_text(tag << 52 | (field & kFieldMask) << kFieldShift | codes | filler(resolution));
}

}  // namespace

std::string geo_cell_id(GeoPoint point, CellResolution resolution) {
  return compose_cell(resolution, grid_field(point), finer_codes(point));
}

std::optional<std::uint64_t> parse_cell_id(std::string_view cell) { return parse_integer<std::uint64_t>(cell, 16); }

std::string cell_id_text(std::uint64_t value) { return fmt::format("{:015x}", value); }

Texts k_ring_1_cells(std::string_view cell) {
  const std::uint64_t centre = grid_field(cell).value_or(*grid_field(kDortmundCell));
  Texts ring{std::string(cell)};
  // Each step has its opposite in the list, so regions are neighbours of each other both ways.
  // Around 1fa383 the first step gives 1fb383 and the second 1fb382.
  for (const int step : {kRow, kRow - 1, -1, -kRow, 1 - kRow, 1})
    ring.push_back(compose_cell(CellResolution::Region, centre + step));
  return ring;
}

std::uint32_t geo_cell_distance(std::string_view a, std::string_view b) {
  if (a == b) return 0;
  const auto from = static_cast<int>(grid_field(a).value_or(0));
  const auto to = static_cast<int>(grid_field(b).value_or(0));
  // The lower limit of 1 covers different texts within one region, such as a position and its
  // region. Dortmund to Munich is |506 - 504| + |899 - 3395| = 2498.
  return std::max(1, std::abs(from / kRow - to / kRow) + std::abs(from % kRow - to % kRow));
}

}  // namespace oxel
