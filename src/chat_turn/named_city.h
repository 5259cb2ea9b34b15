#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "geo_engine/cities.h"
#include "geo_engine/geodesy.h"
#include "policy/message.h"

namespace oxel {

/// Whether the message names a kind of place that one looks for: one that a map may hold ("Apotheke", "Bäcker") or
/// one that no built-in map holds ("Biergarten", "Straßenbahnhaltestelle", "wo kann ich parken").
bool names_a_kind_of_place(const Message& message);

/// Whether the kind of place that the message names is one that no built-in map holds.
bool names_a_kind_no_map_has(const Message& message);

/// The place that a message speaks of: a city of the built-in table, or else a town of the gazetteer (without a
/// postcode), or else the city with a map that a postcode lies in ("in 44147" is Dortmund); nothing without one. Words
/// that are as often something else ("Essen", "Hamburger", a number, and most towns: "Hof", "Lauf", "Horn") count only
/// when they are introduced as a place ("in Essen", "nach Hof"), stand beside a kind of place ("Apotheke Bielefeld") or
/// are all that is said.
std::optional<GeoCityEntry> city_named_in(const Message& message);

/// A district or landmark of a city with a map: "Schwabing", "das U", "Westfalenhallen".
struct PlaceOfAMapCity {
  /// As the city's list spells it.
  std::string name;
  /// The city's entry of the table.
  GeoCityEntry city;
  /// Whether it lies in the area that the city's map shows; a route from anywhere else would pretend its distances.
  bool is_on_the_map = false;
  /// Named as where the user wants to go ("zum Signal Iduna Park"), not as where they are.
  bool is_a_goal = false;
};

/// The district or landmark that the message names, introduced as a place, beside a kind of place or the city's name,
/// or opening the message; a name that other towns share ("Altstadt") only beside the city's own name.
std::optional<PlaceOfAMapCity> place_of_a_map_city_named_in(const Message& message);

/// The district or landmark of that very name in the region of `where`, such as the name under which a location beyond
/// a map was kept; "Neuhausen" far from München is a town of its own.
std::optional<PlaceOfAMapCity> place_of_a_map_city_called(std::string_view name, GeoPoint where);

/// An entry for the place itself, named after it: at its own coordinates where the gazetteer knows it in its city's
/// region, else at its city's.
GeoCityEntry location_of(const PlaceOfAMapCity& place);

/// Where the message says the user is: the place of the last clause that says where they are now ("wohn ja in Dortmund
/// aber bin grad in Bochum auf Arbeit", "bei meinen Eltern in Dachau"), else of its last clause that names one, since
/// people correct themselves ("wohne eigentlich in Dortmund, bin aber gerade in Jena"), unless that clause tells of
/// someone else, of the home the user is away from, or of a town that another lies beside ("so n Kaff bei Fulda"). A
/// district or landmark beyond its city's map gives an entry of its own (`location_of`), so that no way is shown from a
/// centre where the user does not stand.
std::optional<GeoCityEntry> place_stated_in(const Message& message);

/// The pieces of a message between its commas, full stops and dashes and around "und" and "aber": "war gestern auf dem
/// Fest und bin noch in Bielefeld, meine Füße tun weh, nächste Apotheke?" asks in its last piece.
std::vector<std::string_view> clauses_of(std::string_view text);

/// "mein Alter ist ja in Bochum geblieben", "meine Freundin ist noch in Augsburg": a clause that tells of someone else
/// and not of the user.
bool tells_of_someone_else(const Message& clause);

/// A word that the message introduces as a place ("Apotheke in Kleinkleckersdorf") but that names no place known
/// here, as typed with a capital, or a postcode of no city with a map ("PLZ 79098"); nothing when there is none. Words
/// for where someone is ("in der Nähe", "in der Innenstadt") are no names.
std::optional<std::string> unknown_place_named_in(const Message& message);

}  // namespace oxel
