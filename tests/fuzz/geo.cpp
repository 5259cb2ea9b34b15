/// A geo pack and the way to a place on its map. Fields: the pack as JSON, then what to look for.

#include "geo_engine/geo_state.h"
#include "geo_engine/navigation.h"
#include "geo_engine/pack_document.h"
#include "target.h"

void oxel::fuzz::try_input(std::string_view input) {
  const std::optional<Json> document = parse_json(take_field(input));
  if (!document) return;
  GeoEngineState state;
  install_geo_pack_json(state, *document, "fuzzed.kaac");
  if (const auto cell = JsonView(*document)["pack"]["h3_res5_id"].text()) state.current_h3_res5 = *cell;

  const std::string query(input.empty() ? "Apotheke" : input);
  for (const GeoMoment moment : {GeoMoment{}, GeoMoment{0, 600, 0}})
    if (const auto route = route_to_nearest_poi(state, query, moment)) expect(parse_json(to_json(*route)).has_value());
  expect(parse_json(to_json(geo_state_to_value(state))).has_value());
}
