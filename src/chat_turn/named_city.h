#pragma once

#include <optional>

#include "geo_engine/cities.h"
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

/// Where the message says the user is: the place of its last clause that names one, since people correct themselves
/// ("wohne eigentlich in Dortmund, bin aber gerade in Jena").
std::optional<GeoCityEntry> place_stated_in(const Message& message);

/// A word that the message introduces as a place ("Apotheke in Kleinkleckersdorf") but that names no place known
/// here, as typed with a capital, or a postcode of no city with a map ("PLZ 79098"); nothing when there is none. Words
/// for where someone is ("in der Nähe", "in der Innenstadt") are no names.
std::optional<std::string> unknown_place_named_in(const Message& message);

}  // namespace oxel
