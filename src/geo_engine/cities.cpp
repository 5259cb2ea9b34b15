/*
 * Finds cities by name in a text, using a table that is loaded on the first call and kept until
 * the program ends. Pointers from `match_city_alias` lead into that table and so stay valid.
 */
#include "geo_engine/cities.h"

#include "support/assets.h"

namespace oxel {

std::span<const GeoCityEntry> known_cities() {
  static const auto cities = read_asset<std::vector<GeoCityEntry>>("geo_engine/cities.json");
  return cities;
}

bool names_place(std::string_view text, std::string_view place) {
  if (place.empty()) return false;
  const bool is_postcode = std::ranges::all_of(place, is_ascii_digit);
  // A rejected hit does not end the search: in "hessen, essen" the first "essen" follows a letter,
  // but the second one counts. For a postcode the end matters as well, so "441350" does not name
  // 44135.
  for (std::size_t at = text.find(place); at != std::string_view::npos; at = text.find(place, at + 1)) {
    std::size_t before = at;
    const std::size_t behind = at + place.size();
    if (before > 0 && is_alphanumeric(previous_char(text, before))) continue;
    if (!is_postcode || behind == text.size() || !is_ascii_digit(text[behind])) return true;
  }
  return false;
}

const GeoCityEntry* match_city_alias(std::string_view text) {
  // The order of the table decides when a text names several cities, not their order in the text.
  for (const GeoCityEntry& city : known_cities())
    if (std::ranges::any_of(city.match_words, std::bind_front(names_place, text))) return &city;
  return nullptr;
}

}  // namespace oxel
