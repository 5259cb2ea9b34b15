#pragma once

/// The engine's own grid. A cell id is 15 hexadecimal digits:
///
///     8 c 1fa 383 2 c8 0b40
///       |  |   |  |  |  '- code of resolution 12, a position
///       |  |   |  |  '---- code of resolution 8, a neighbourhood
///       |  |   |  '------- code of resolution 6, a place
///       |  '---'---------- latitude and longitude index of resolution 5, a region with one pack
///       '----------------- the resolution; the codes finer than it are all "f"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "geo_engine/geodesy.h"
#include "support/text.h"

namespace oxel {

inline constexpr std::string_view kDortmundCell = "851fa383fffffff";
inline constexpr std::string_view kMunichCell = "851f8d43fffffff";

enum class CellResolution : std::uint8_t { Region = 5, Place = 6, Neighbourhood = 8, Position = 12 };

/// Well-formed for any coordinates, even those that are not finite.
std::string geo_cell_id(GeoPoint point, CellResolution resolution);

/// Any hexadecimal number of 64 bits.
std::optional<std::uint64_t> parse_cell_id(std::string_view cell);
std::string cell_id_text(std::uint64_t value);

/// `cell` itself, then the six regions around it (around Dortmund when `cell` is no cell id).
Texts k_ring_1_cells(std::string_view cell);

/// In steps between regions; 0 only for equal texts.
std::uint32_t geo_cell_distance(std::string_view a, std::string_view b);

}  // namespace oxel
