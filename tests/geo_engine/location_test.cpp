/*
 * Follows the user's location through the HTTP routes: set by hand, detected by a lookup or a
 * hint, reset, and locked. A new location selects a map pack, which is already mounted, read from
 * a file on demand, or made up as a placeholder that must say so. It also answers a question
 * parked in the state. The tests read the result both from the response and from the shared state,
 * since a failed attempt must leave the state as it was.
 */
#include "geo_engine/geo_fixture.h"

namespace oxel::testing {
namespace {

constexpr const char* kPlaceholderData = " (Platzhalter-Daten: Ort und Öffnungszeiten sind nicht echt.)";

std::string summary_of(const Json& resolution) { return resolution["prose_summary"]; }

void answer_ip_lookup(std::string_view output) { install_fake_program("curl", fmt::format("echo '{}'", output)); }

using GeoLocation = GeoRoutes;

TEST_F(GeoLocation, AMountedRegionIsUsedAndCanBecomeHome) {
  // The number under city_or_plz counts as given, so the Berlin under city is not consulted. With
  // no usable text left, the location falls back to Dortmund and is still resolved; the blank name
  // further down ends the same way.
  EXPECT_EQ(summary_of(set_location({{"city_or_plz", 7}, {"city", "Berlin"}})),
            "📍 Standort aktiv gesetzt auf **Dortmund (44135)** • Start-Kreuzung: *Reinoldikirche / Westenhellweg* "
            "(H3-Res5: `851fa383fffffff`, H3-Res12: `8c1fa3832c80b40`). Regionales .kaac-Paket "
            "`kaac_geo_dortmund_res5` bereit (lokal gemountet).");
  expect_members(set_location({{"city", " "}}), {{"resolved", true}, {"location_source", "APP_MANUAL_PIN"}});
  // A longitude without a latitude is accepted for a known city, whose own latitude then fills the
  // gap.
  expect_members(set_location({{"city", "MÜNCHEN"}, {"lng", 11.571}, {"pin_as_home", true}}),
                 R"({"city_name": "München", "lat": 48.1372, "location_source": "DEFAULT_HOME_PINNED",
                     "nearest_intersection_id": "int_muc_neuhauser", "kaac_auto_provisioned": false})"_json);
  // Pinning as home must also pin the pack. München is at index 0 because the packs are listed in
  // the order of their cell ids, and 851f8d sorts before 851fa3.
  expect_members(shown_state()["mounted_packs"][0], {{"is_pinned", true}, {"tier", "TIER0_PINNED_STATIC"}});
}

TEST_F(GeoLocation, ARegionWithoutMapGetsAPlaceholderThatSaysSo) {
  const Json town{{"city", "Groß Tölz é"}, {"lat", 50}, {"lng", 9}};
  const Json first = set_location(town);
  // The container id is built from the name: ß becomes ss, ö becomes oe, and the space and the é
  // leave one dash apiece, hence the two dashes before the suffix.
  expect_members(first, {{"mounted_kaac_container_id", "kaac_geo_gross-toelz--_res5"},
                         {"nearest_intersection_label", "Groß Tölz é Hauptmarkt / Bahnhofstraße"},
                         {"kaac_auto_provisioned", true}});
  // The second call finds the town's pack in place, so the flag for a newly made pack drops to
  // false. The summary must name the placeholder both times, as the data is no more real than
  // before.
  const Json again = set_location(town);
  EXPECT_EQ(again["kaac_auto_provisioned"], false);
  for (const Json& resolution : {first, again})
    EXPECT_THAT(summary_of(resolution), EndsWith("bereit (Platzhalter-Paket, keine echten Kartendaten)."));

  // Without its entry among the mounted packs the town still has its places and streets. A route
  // over them must stay marked as an example, so the mark cannot depend on that entry.
  geo.lock()->mounted_packs.erase(first["h3_res5"].get<std::string>());
  const Json route = call("route", {{"region", ""}});
  expect_members(route["orientation_chip"],
                 {{"title", "Stadt-Apotheke Groß Tölz é am Markt"}, {"distance_meters", 127}});
  EXPECT_EQ(route["example"]["is_example"], true);
  EXPECT_THAT(route["example"]["note_de"].get<std::string>(), HasSubstr("Platzhalter-Daten"));

  set_location(town);
  // The built-in regions bring 12 edges and 3 overlays, and the town adds 2 and 1. Setting the
  // town again after its pack was erased must not add these a second time.
  expect_members(call("kaac/reload"), {{"total_road_edges", 14}, {"active_volatile_overlays", 4}});
}

TEST_F(GeoLocation, APackFileIsMountedOnDemand) {
  // The file holds no streets, so the start is called just Zentrum, and the position cell comes
  // from the city's coordinates.
  write_sandbox_file("data/kaac_containers/geo/geo-h3-853572c2fffffff-berlin.kaac.json",
                     R"({"h3_res5_id": "853572c2fffffff", "container_id": "kaac_berlin"})");
  const Json berlin = set_location({{"city", "10178"}});
  EXPECT_THAT(summary_of(berlin), EndsWith("`kaac_berlin` bereit (on-demand heruntergeladen & gemountet)."));
  expect_members(berlin, {{"nearest_intersection_label", "Zentrum"}, {"h3_res12", "8c3572c228aab92"}});
}

TEST_F(GeoLocation, AHintNeedsNoLookup) {
  // The prepared answer names Wien, so another city in the first two responses shows that the
  // lookup was not used.
  answer_ip_lookup(R"({"status": "success", "city": "Wien"})");
  expect_members(call("location/detect-ip", {{"ip", "91.12.3.4"}}),
                 {{"city_name", "München"}, {"detected_ip", "91.12.3.4"}});
  EXPECT_EQ(
      summary_of(call("location/detect-ip", {{"city_hint", "44135"}})),
      "🌐 Grober IP-Standort erkannt (IP: 80.187.51.7 → Dortmund 44135, 51.5147°N 7.4673°E). Regionales .kaac-Paket "
      "`kaac_geo_dortmund_res5` (H3 `851fa383fffffff`) ist gemountet + 6 Nachbarzellen in der "
      "k-Ring(1)-Prefetch-Queue.");
  // A null under ip_or_hint still takes precedence over ip, which leaves no hint, and the lookup
  // decides.
  EXPECT_EQ(call("location/detect-ip", {{"ip_or_hint", nullptr}, {"ip", "91.1.1.1"}})["city_name"], "Wien");
}

TEST_F(GeoLocation, TheLookupMayNameAnyCity) {
  // Ulm can be used because the answer carries coordinates; the same name without them stays
  // unresolved in the next test.
  answer_ip_lookup(
      R"({"status": "success", "city": "Ulm", "zip": "89073", "lat": 48.4, "lon": 10, "query": "192.0.2.7"})");
  const Json found = call("location/detect-ip");
  expect_members(found, R"({"resolved": true, "location_source": "IP_GEOLOCATION_COARSE", "city_name": "Ulm",
                            "postal_code": "89073", "lng": 10, "detected_ip": "192.0.2.7"})"_json);
  EXPECT_THAT(summary_of(found), EndsWith(kPlaceholderData));
  call("location/reset-unknown");
  // A reset forgets the source, the detected address and the postal code but keeps the corner, so
  // routes still have a place to start.
  expect_members(shown_state(), R"({"location_source": "UNKNOWN", "detected_ip": null, "current_postal_code": null,
                                    "current_intersection_id": "int_ulm_zentrum"})"_json);
}

TEST_F(GeoLocation, WhatCannotBeFoundChangesNothingAndTheParkedQuestionIsAnsweredOnce) {
  set_location({{"city", "München"}});
  geo.lock()->pending_geo_query = "Wo ist ein Bäcker?";
  const Json before = shown_state();
  // Compares the whole shown state with the snapshot, so that a failure cannot leave a
  // half-finished change. The response goes on naming the city that was current before.
  const auto expect_unresolved = [&](const Json& resolution) {
    expect_members(resolution, {{"resolved", false}, {"city_name", "München"}, {"auto_executed_route", nullptr}});
    EXPECT_THAT(summary_of(resolution), HasSubstr("kein Standort gefunden"));
    EXPECT_EQ(shown_state(), before);
  };
  // Hessen contains Essen, but not at the start of a word, and a latitude without a longitude does
  // not make a position for an unknown name.
  expect_unresolved(set_location({{"city", "Hessen"}, {"lat", 50}}));
  expect_unresolved(call("location/detect-ip", {{"ip", "10.0.0.1"}}));
  // Four answers that give no location: no output, a failed status despite a known city, success
  // without a city, and a city without coordinates.
  for (const char* output :
       {"", R"({"status": "fail", "city": "Köln"})", R"({"status": "success", "query": "192.0.2.7"})",
        R"({"status": "success", "city": "Ulm"})"}) {
    answer_ip_lookup(output);
    expect_unresolved(call("location/detect-ip"));
  }

  const Json cologne = set_location({{"city", "Köln"}});
  // The parked question outlived the failed attempts and is answered by the first success. That
  // uses it up, so the same request afterwards finds nothing to run.
  EXPECT_EQ(cologne["auto_executed_pending_query"], "Wo ist ein Bäcker?");
  EXPECT_EQ(cologne["auto_executed_route"]["destination_poi"]["name"], "Rathaus-Bäckerei Köln");
  EXPECT_EQ(set_location({{"city", "Köln"}})["auto_executed_pending_query"], nullptr);
}

TEST_F(GeoLocation, TheLockRefusesRoutesAndNothingElse) {
  EXPECT_EQ(call("anti-tamper"), R"({"ephemeral_key_zeroized": true, "reason": "OFFLINE_TTL_EXCEEDED_OR_TAMPER_SIGNAL",
                                     "vault_locked_by_anti_tamper": true})"_json);
  // Locking also clears the position cell. A new location can be set afterwards, but the parked
  // question gets no route and a direct request gets 404.
  EXPECT_EQ(shown_state()["current_h3_res12"], "");
  geo.lock()->pending_geo_query = "Apotheke";
  expect_members(set_location({{"city", "Dortmund"}}), {{"resolved", true}, {"auto_executed_route", nullptr}});
  EXPECT_EQ(call("route", Json::object(), 404)["error"], "No route found or vault locked");
}

}  // namespace
}  // namespace oxel::testing
