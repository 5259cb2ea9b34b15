#pragma once

/// The cities that are known by name (`assets/geo_engine/cities.json`).

#include <span>
#include <string>
#include <string_view>

#include "support/describe.h"
#include "support/text.h"

namespace oxel {

/// A name of a place that comes from outside is cut here, since a pack repeats it in dozens of records.
inline constexpr std::size_t kMaxPlaceNameChars = 200;

struct GeoCityEntry {
  std::string name;
  std::string postal_code;
  double lat = 0;
  double lng = 0;
  /// Spellings, postcodes and landmarks, in lower case.
  Texts match_words;
};
BOOST_DESCRIBE_STRUCT(GeoCityEntry, (), (name, postal_code, lat, lng, match_words))

std::span<const GeoCityEntry> known_cities();

/// Whether `place` stands at the start of a word of `text` ("kölner" names Köln, "hessen" does not name Essen) and, if
/// it is a postcode, no digit follows. An empty `place` is named nowhere.
bool names_place(std::string_view text, std::string_view place);

/// The first city of the table that the lower-case `text` names; null without one.
const GeoCityEntry* match_city_alias(std::string_view text);

}  // namespace oxel
