#include "chat_turn/interaction.h"
#include "chat_turn/life_news.h"
#include "chat_turn/named_city.h"
#include "chat_turn/steps.h"
#include "geo_engine/geo_state.h"
#include "geo_engine/location.h"
#include "geo_engine/navigation.h"
#include "geo_engine/widgets.h"
#include "reading/foods.h"
#include "reading/reading.h"

namespace oxel::steps {
namespace {

constexpr const char* kEngine = "GeoSpatialProseNavigation";
constexpr int kQuickCities = 5;
constexpr std::size_t kWordsOfABareQuestion = 3;

/// `clause` without the words for a part of a town right behind the town's name: "München Hbf", "Köln Innenstadt".
Message without_parts_of_towns(const Message& clause) {
  const std::vector<std::string_view> words = words_of(clause.text());
  std::string text = clause.text();
  for (std::size_t at = 1; at < words.size(); ++at)
    if (Message(words[at]).mentions("geo.district_word") && city_named_in(Message(words[at - 1])))
      text.replace(words[at].data() - clause.text().data(), words[at].size(), std::string(words[at].size(), ' '));
  return Message(text);
}

/// "Apotheke?", "Notdienst Apotheke", "Bäcker bitte": a kind of place and hardly anything else, and no dish
/// ("Hummersuppe im Restaurant?" asks about food) nor what somebody said ("der Arzt meint, …").
bool is_a_bare_question(const Message& message) {
  const auto is_bare = [](std::string_view text) {
    const std::vector<std::string_view> words = words_of(text);
    return !words.empty() && words.size() <= kWordsOfABareQuestion && std::ranges::none_of(words, names_a_food) &&
           !Message(text).mentions("geo.reports_what_was_said");
  };
  if (is_bare(message.text())) return true;
  // "Vom Essen Bauchweh, Apotheke?": the question comes last, after what led to it.
  const std::vector<std::string_view> clauses = split_words(
      message.text(), [](char32_t character) { return std::u32string_view(U",;.!?–:").contains(character); });
  if (clauses.size() < 2 || !is_bare(clauses.back())) return false;
  // "bin grad aus dem Zug gestiegen, München Hbf" says where the user stands: the station is part of the town's name.
  const Message last(clauses.back());
  return names_a_kind_of_place(message.text().contains('?') ? last : without_parts_of_towns(last));
}

/// German postcodes have five digits; a number of the message that is one names a place, not a quantity.
constexpr std::size_t kPostcodeDigits = 5;

/// "taxi 42,80 + 3 euro trinkgeld durch 4", "ich tanke 42,3 liter zu 1,799, was macht das", "im restaurant 19 %, zum
/// mitnehmen 7 %": numbers with a question for a value or a way to work one out. The places in such a message say
/// where the sum arose; only a question for where ("wo ist …", "route zur …") still asks for a place, and a way to work
/// out a value beside a question for the way is part of what is looked for ("gibts ne Apotheke, die 24 Stunden pro Tag
/// offen hat").
bool asks_for_a_value(const Message& message) {
  if (message.mentions("geo.asks_where")) return false;
  if (!message.mentions("geo.asks_for_a_value") &&
      (!message.mentions("geo.works_out_a_value") || message.mentions("geo.asks_the_way") ||
       message.mentions("geo.asks_which_is_nearest") || message.mentions("geo.asks_nearby")))
    return false;
  return std::ranges::any_of(numbers_in(message.text()), [&](const NumberPart& number) {
    const std::string_view digits = number.span.in(message.text());
    return !(digits.size() == kPostcodeDigits && std::ranges::all_of(digits, is_ascii_digit));
  });
}

/// Proper names shorter than this ("am See", "auf Ex") are mostly words of their own.
constexpr std::size_t kShortestNameAway = 4;

/// "bin auf Sylt", "sind am Gardasee", "Urlaub an der Ostsee": where the user stays, named by an island, a lake or a
/// coast that no town of the gazetteer is called, as typed with a capital; "im Urlaub" says only that they are away,
/// and gives an empty name. A word for where one is in any town ("bin am Bahnhof", "bin auf der Arbeit") or for what
/// one is doing ("bin am Packen") is neither.
std::optional<std::string> place_away_named_in(const Message& message) {
  const std::vector<std::string_view> words = words_of(message.text());
  for (std::size_t at = 0; at + 1 < words.size(); ++at) {
    const std::string_view rest = std::string_view(message.text()).substr(words[at].data() - message.text().data());
    const std::size_t pair_end = words[at + 1].data() + words[at + 1].size() - rest.data();
    std::size_t next = at + 2;
    if (!Message(rest.substr(0, pair_end)).mentions("geo.stays_away")) {
      // "bin an der Ostsee" takes three words.
      if (next >= words.size()) continue;
      const std::size_t triple_end = words[next].data() + words[next].size() - rest.data();
      if (!Message(rest.substr(0, triple_end)).mentions("geo.stays_away")) continue;
      ++next;
    }
    while (next < words.size() && Message(words[next]).mentions("geo.article")) ++next;
    if (next == words.size()) continue;
    const std::string_view word = words[next];
    const Message said(word);
    // "bin am Verzweifeln", "sind am Packen": what the user is doing.
    const bool is_a_doing =
        to_lower(words[next - 1]) == "am" && (word.ends_with("en") || word.ends_with("eln") || word.ends_with("ern"));
    if (is_a_doing || char_count(word) < kShortestNameAway || std::ranges::any_of(word, is_ascii_digit) ||
        names_a_kind_of_place(said) || said.mentions("geo.district_word") || said.mentions("geo.no_place_name") ||
        said.mentions("geo.whereabouts_in_town") || said.mentions("geo.filler") ||
        said.mentions("geo.opens_a_question") || said.mentions("geo.time_ahead"))
      continue;
    const std::string_view first = first_chars(word, 1);
    return to_upper(first) + std::string(word.substr(first.size()));
  }
  if (message.mentions("geo.away_from_home")) return std::string();
  return std::nullopt;
}

/// "ich fahr morgen nach Kiel", "besuche meine Tante in Kassel", "wir ziehen nächsten Monat nach Dortmund": where the
/// user is going. Someone else's town named with a time ("mein Bruder wohnt in Köln, morgen hab ich frei") is not.
bool goes_to_a_town(const Message& message) {
  return message.mentions("geo.goes_to_a_town") ||
         (message.mentions("geo.time_ahead") && !message.mentions("geo.someone_elses_town"));
}

/// "wohn jetzt schon ewig in Münster", "lebe seit 20 Jahren in Kiel", "wir wohnen inzwischen in Jena": the user's
/// verb of living, then words of how long or since when, then the town. A clause of the past ("bin in Dortmund
/// aufgewachsen") tells of no home now.
bool tells_where_the_user_lives(const Message& message) {
  if (message.mentions("geo.tells_of_the_past") || message.mentions("geo.time_ahead")) return false;
  const std::vector<std::string_view> words = words_of(message.lower());
  const bool says_we = std::ranges::find(words, "wir") != words.end();
  for (std::size_t at = 0; at < words.size(); ++at) {
    const Message verb(words[at]);
    if (!verb.mentions("geo.user_lives") && !(says_we && verb.mentions("geo.we_live"))) continue;
    std::size_t next = at + 1;
    while (next < words.size() && (Message(words[next]).mentions("geo.how_long_one_lives") ||
                                   std::ranges::all_of(words[next], is_ascii_digit)))
      ++next;
    if (next > at + 1 && next + 1 < words.size() && words[next] == "in") return true;
  }
  return false;
}

/// "ich bin in Köln", "wir wohnen in Jena"; "meine Eltern wohnen in Dortmund" and "meine Schwester arbeitet jetzt in
/// einer Apotheke in Köln" say where others are, and "am Wochenende bin ich in Köln" where the user will be.
bool states_where_the_user_is(const Message& message) {
  const bool tells_of_someone_else = message.mentions("geo.someone_else_lives_there") ||
                                     (message.mentions("geo.someone_elses_town") && !message.mentions("geo.the_user"));
  return (message.mentions("geo.states_location") || tells_where_the_user_lives(message)) && !tells_of_someone_else &&
         !message.mentions("geo.time_ahead");
}

/// "Ladesäule für mein E-Auto in Dortmund", "Bürgeramt München wo", "köln apotheke am dom", "ne apotheke in münchen":
/// the kind of place or the town comes first, as in a search, with its article or without.
bool reads_as_a_search(const Message& message) {
  constexpr std::size_t kWordsOfATerseSearch = 5;
  std::vector<std::string_view> words = words_of(message.text());
  if (words.empty()) return false;
  // "ne Apotheke in München" is as terse; "die Bäckerei in Dortmund hat super Brot" tells of one.
  if (words.size() > 1 && words.size() <= kWordsOfATerseSearch &&
      Message(words.front()).mentions("geo.search_article")) {
    const Message first(words[1]);
    return names_a_kind_of_place(first) && city_named_in(message);
  }
  const Message first(words.front());
  if (names_a_kind_of_place(first) || city_named_in(first)) return true;
  // "hno arzt köln innenstadt": a kind of place of two words opens it, and a town follows.
  if (words.size() > 1 && words.size() <= kWordsOfATerseSearch && names_a_kind_of_place(Message(words[1])) &&
      !first.mentions("geo.tells_of_someone") &&
      city_named_in(Message(message.text().substr(words[1].data() - message.text().data()))))
    return true;
  // "in dortmund ne apo": a terse search may open with where.
  return words.size() > 1 && words.size() <= kWordsOfATerseSearch && first.mentions("geo.leads_to_a_place") &&
         city_named_in(Message(words[1]));
}

/// "Wo ist die nächste Apotheke?", and the short forms that name a town beside the kind of place: "Apotheke in
/// Bielefeld", "Bäckerei am Marienplatz München".
/// "Brötchen in Dortmund?", "Kaffee München wo", "Kaffee?": what a map's kind of place sells, with a town or alone.
bool is_a_short_question_for_wares(const Message& message) {
  constexpr std::size_t kWordsOfWaresAlone = 2;
  const std::vector<std::string_view> words = words_of(message.text());
  const bool asks = message.text().contains('?') || (!words.empty() && to_lower(words.back()) == "wo");
  return asks && words.size() <= kWordsOfABareQuestion + 1 && message.mentions("geo.kind_a_map_has") &&
         (words.size() <= kWordsOfWaresAlone || city_named_in(message));
}

bool asks_the_way_in_one_clause(const Message& message) {
  if (is_a_short_question_for_wares(message)) return true;
  if (!names_a_kind_of_place(message)) return false;
  // "mama braucht was aus der apotheke, welche ist am nächsten" asks after telling what for.
  if (message.mentions("geo.asks_the_way") || message.mentions("geo.asks_which_is_nearest") ||
      message.mentions("geo.names_a_way_alone"))
    return true;
  if (message.mentions("geo.tells_of_a_visit")) return false;
  // "Was zu essen in der Nähe?" asks for a place near the user.
  if (message.mentions("geo.asks_nearby")) return true;
  if (is_a_bare_question(message)) return true;
  // "am Samstag fahren wir nach Dortmund ins Stadion" tells of a plan, "mein Onkel hat eine Bäckerei in Dortmund" of
  // someone; "Kino in Dortmund?" and "Ladesäule für mein E-Auto in Dortmund" ask.
  // "HNO-Arzt in Regensburg wo" asks by its last word, "mein Bruder in Bamberg braucht ne Apotheke" for someone.
  const std::vector<std::string_view> words = words_of(message.lower());
  const bool ends_asking_where = !words.empty() && words.back() == "wo";
  const bool asks = message.text().contains('?') || ends_asking_where || reads_as_a_search(message) ||
                    message.mentions("geo.asks") || message.mentions("geo.someone_needs_a_place");
  if (!asks) return false;
  // "wo kann sie da zum Hausarzt" asks in the town that was spoken of before.
  return city_named_in(message) || unknown_place_named_in(message) || message.mentions("geo.refers_to_a_town");
}

/// The message without its clauses of the past, of someone else and of their town: "hab früher in Dortmund gewohnt,
/// jetzt wohn ich in Kassel" asks in Kassel, "früher München, wo ist eine Apotheke" and "mein Kumpel wohnt in Dortmund,
/// wo ist eine Apotheke" in no town named. Someone's town stays where the user is staying with them: "bin bei meiner
/// Oma, sie wohnt in Deggendorf".
Message present_part_of(const Message& message) {
  const bool stays_with_them = message.mentions("geo.stays_with_someone");
  std::string text = message.text();
  for (const std::string_view clause : clauses_of(message.text()))
    if (const Message piece(clause);
        piece.mentions("geo.tells_of_the_past") || piece.mentions("geo.beside_a_town") ||
        (piece.mentions("geo.someone_elses_town") && !states_where_the_user_is(piece) && !stays_with_them) ||
        (tells_of_someone_else(piece) && !names_a_kind_of_place(piece) && !stays_with_them))
      text.replace(clause.data() - message.text().data(), clause.size(), std::string(clause.size(), ' '));
  return Message(text);
}

/// A question for a kind of place, in the whole message or in one of its clauses, whatever the others tell; a clause
/// that asks in a town that another clause names ("i bin in Winterthur, wo find man en Arzt") asks too.
bool asks_the_way(const Message& message) {
  if (asks_the_way_in_one_clause(message)) return true;
  const std::vector<std::string_view> clauses = clauses_of(message.text());
  const auto names_a_town = [&] { return city_named_in(message) || unknown_place_named_in(message); };
  return clauses.size() > 1 && std::ranges::any_of(clauses, [&](std::string_view clause) {
           const Message piece(clause);
           return names_a_kind_of_place(piece) &&
                  (asks_the_way_in_one_clause(piece) || (piece.mentions("geo.asks") && names_a_town()));
         });
}

/// Where the user says the way starts: "vom Hbf aus", "von der Kampstraße aus", "bin grad am Dortmunder Hbf", "steh am
/// Färbergraben"; nothing where the message names no spot of the user's or names the start only as part of a way
/// between two places.
std::optional<std::string> start_named_in(const Message& message) {
  for (const std::string_view clause : clauses_of(message.text())) {
    const std::vector<std::string_view> words = words_of(clause);
    // "vom Hbf aus", "apotheke vom Hbf": the spot ends with "aus" or with its clause; "von Dortmund aus" names a town.
    constexpr std::ptrdiff_t kWordsOfASpot = 3;
    const auto from = std::ranges::find_if(words, [](std::string_view word) {
      return is_one_of(to_lower(word), {"vom", "von"});
    });
    if (from != words.end() && std::next(from) != words.end()) {
      const auto end = std::ranges::find_if(std::next(from), words.end(),
                                            [](std::string_view word) { return to_lower(word) == "aus"; });
      const std::string spot((*std::next(from)).data(), (*std::prev(end)).data() + (*std::prev(end)).size());
      const Message said(spot);
      if (end != std::next(from) && end - std::next(from) <= kWordsOfASpot &&
          (said.mentions("geo.district_word") || place_of_a_map_city_named_in(said) || !city_named_in(said)))
        return spot;
    }
    const Message piece(clause);
    if (!piece.mentions("geo.stands_at_a_spot")) continue;
    if (const std::optional<PlaceOfAMapCity> place = place_of_a_map_city_named_in(piece);
        place && place->is_on_the_map && !place->is_a_goal)
      return place->name;
  }
  return std::nullopt;
}

/// The question as the router reads it: everyday words for a kind of place ("wo krieg ich nen Cappuccino", "hab
/// Hunger") gain the word of the map's own kind, and a district ("Apotheke in der Maxvorstadt") the name of its city.
std::string routing_text(const Message& message) {
  const std::string_view kind = message.mentions("geo.wants_a_craft")      ? " handwerk"
                                : message.mentions("geo.wants_a_pharmacy") ? " apotheke"
                                : message.mentions("geo.wants_a_cafe")     ? " café"
                                : message.mentions("geo.wants_a_bakery")   ? " bäcker"
                                                                           : "";
  std::string text = message.text() + std::string(kind);
  if (const std::optional<GeoCityEntry> city = city_named_in(message);
      city && !message.lower().contains(to_lower(city->name)))
    text += " " + city->name;
  // "bin am Färbergraben" starts the way there.
  if (const std::optional<std::string> start = start_named_in(message); start && !message.mentions("geo.from_a_place"))
    text += " vom " + *start;
  return text;
}

/// "Altstadt & Maxvorstadt": the area that the map of `city` shows, as its pack's title names it.
std::string area_of_the_map(const GeoEngineState& geo, const GeoCityEntry& city) {
  const std::optional<std::string> cell = region_cell_for_text(geo, to_lower(city.name));
  const MountedGeoPack* pack = cell ? find_by_geo_id(geo.mounted_packs, *cell) : nullptr;
  std::string title = pack ? pack->region_title : city.name;
  if (const std::string head = city.name + " ("; title.starts_with(head) && title.ends_with(')'))
    title = title.substr(head.size(), title.size() - head.size() - 1);
  return title;
}

/// A district or landmark beyond its city's map: the user learns what the map shows instead of distances from its
/// centre.
std::string beyond_the_map(const GeoEngineState& geo, const PlaceOfAMapCity& place,
                           std::string_view text = "geo.beyond_the_map") {
  return kTurnTexts.fill_named(
      text, {{"city", place.city.name}, {"area", area_of_the_map(geo, place.city)}, {"place", place.name}});
}

/// Why no way is shown where `town` is: a place beyond its city's map, or a town without a map.
std::string no_map_here(const GeoEngineState& geo, const GeoCityEntry& town) {
  if (const std::optional<PlaceOfAMapCity> place = place_of_a_map_city_called(town.name, {town.lat, town.lng});
      place && !place->is_on_the_map)
    return beyond_the_map(geo, *place);
  return kTurnTexts.fill("geo.no_map_here", town.name);
}

/// Where the user is taken to be, as an entry of its own.
GeoCityEntry current_place(const GeoEngineState& geo) {
  return {.name = geo.current_city_name, .lat = geo.current_lat, .lng = geo.current_lng};
}

/// A named town without a map of its own, or with a stand-in pack only, in a question for a way there: "Route von
/// Freiburg Hbf zum Münster".
std::optional<GeoCityEntry> town_without_map(const GeoEngineState& geo, const Message& message) {
  if (!message.mentions("geo.asks_for_a_route") && !message.mentions("geo.asks_the_way")) return std::nullopt;
  std::optional<GeoCityEntry> city = city_named_in(message);
  if (!city) return std::nullopt;
  const std::optional<std::string> cell = region_cell_for_text(geo, to_lower(city->name));
  const MountedGeoPack* pack = cell ? find_by_geo_id(geo.mounted_packs, *cell) : nullptr;
  if (cell && !(pack && pack->is_placeholder)) return std::nullopt;
  return city;
}

/// A named town with a map of its own, in a question for a way between two of its places: "wie komm ich vom Alten
/// Markt zur Reinoldikirche in Dortmund". The map leads only to kinds of places, so the user is told that.
std::optional<GeoCityEntry> town_with_map(const GeoEngineState& geo, const Message& message) {
  const bool asks_for_a_landmark = message.mentions("geo.asks_the_way") && place_of_a_map_city_named_in(message);
  if (!message.mentions("geo.asks_for_a_route") && !asks_for_a_landmark) return std::nullopt;
  std::optional<GeoCityEntry> city = city_named_in(message);
  if (!city) return std::nullopt;
  const std::optional<std::string> cell = region_cell_for_text(geo, to_lower(city->name));
  const MountedGeoPack* pack = cell ? find_by_geo_id(geo.mounted_packs, *cell) : nullptr;
  if (!pack || pack->is_placeholder) return std::nullopt;
  return city;
}

/// "Apotheken, Bäckereien und Cafés": the kinds of places that the map of `region` holds, in the order of its places.
std::string kinds_on_the_map(const GeoEngineState& geo, std::string_view region) {
  Texts kinds;
  for (const GeoPoi& poi : geo.pois | std::views::values) {
    const std::string key = "geo.kinds." + poi.category;
    if (poi.h3_res5 != region || !kTurnTexts.contains(key)) continue;
    if (std::string kind = kTurnTexts.text(key); std::ranges::find(kinds, kind) == kinds.end())
      kinds.push_back(std::move(kind));
  }
  if (kinds.size() < 2) return join(kinds, "");
  return join(std::span(kinds).first(kinds.size() - 1), ", ") + " und " + kinds.back();
}

/// The map of `town` leads to kinds of places only, and the user learns which: München's holds no café.
std::string only_kinds(const GeoEngineState& geo, const GeoCityEntry& town) {
  const std::optional<std::string> cell = region_cell_for_text(geo, to_lower(town.name));
  return kTurnTexts.fill("geo.only_kinds", town.name, cell ? kinds_on_the_map(geo, *cell) : std::string());
}

/// What someone who asks for a doctor or a hospital needs beside a way, which no map holds.
enum class CareNeed { None, Emergency, Dentist, Therapy, Practice, Hospital };

/// "notaufnahme, er blutet stark" is an emergency, "zahnarzt notdienst" a dentist's, "psychologe" a therapist's,
/// "hausarzt am wochenende" a practice's on call; "muss morgen ins Klinikum" only a hospital.
CareNeed care_asked_for(const Message& message) {
  // "wo ist der nächste Tierarzt" asks for a place like any other.
  if ((!message.mentions("geo.asks_for_a_doctor") && !message.mentions("geo.asks_for_a_dentist")) ||
      message.mentions("geo.asks_for_a_vet"))
    return CareNeed::None;
  if (message.mentions("geo.needs_emergency_care")) return CareNeed::Emergency;
  if (message.mentions("geo.asks_for_a_dentist")) return CareNeed::Dentist;
  if (message.mentions("geo.asks_for_therapy")) return CareNeed::Therapy;
  if (message.mentions("geo.asks_for_a_practice")) return CareNeed::Practice;
  return CareNeed::Hospital;
}

/// "Zahnarzt?", "wo ist ein Krankenhaus": where the map of `region` holds no doctor, the pharmacy on emergency duty
/// there is the help it does hold; nothing where none is on duty at `now_epoch_sec`.
std::optional<std::string> help_for_a_doctor(const GeoEngineState& geo, std::string_view region,
                                             std::uint64_t now_epoch_sec) {
  for (const VolatileOverlay& overlay : geo.volatile_overlays) {
    if (overlay.h3_res5 != region || overlay.target_kind != "POI" || overlay.effect_type != "EMERGENCY_DUTY_OPEN" ||
        !overlay.is_active_at(now_epoch_sec))
      continue;
    const auto poi = geo.pois.find(overlay.target_id);
    if (poi == geo.pois.end() || poi->second.category != "pharmacy") continue;
    return kTurnTexts.fill_named(
        "geo.help_for_a_doctor",
        {{"name", poi->second.name}, {"address", poi->second.street_address}, {"duty", overlay.description}});
  }
  return std::nullopt;
}

/// The map of the route's region lacks the kind asked for; the user learns what it does hold, and where a doctor is
/// asked for, what help it holds instead.
std::string other_kind(const GeoEngineState& geo, const Message& question, const GeoRouteReport& route,
                       std::uint64_t now_epoch_sec) {
  if (question.mentions("geo.asks_for_a_doctor")) {
    const std::string no_doctor = kTurnTexts.fill("geo.no_doctor_on_the_map", route.query_resolved_region);
    // In an emergency a pharmacy is no help, nor on the way to a hospital; the call for help comes first.
    if (const CareNeed need = care_asked_for(question);
        need == CareNeed::Emergency || need == CareNeed::Hospital || need == CareNeed::Therapy)
      return no_doctor;
    if (const std::optional<std::string> help = help_for_a_doctor(geo, route.active_h3_res5, now_epoch_sec))
      return no_doctor + " " + *help;
  }
  std::string answer = kTurnTexts.fill("geo.other_kind", route.query_resolved_region);
  if (const std::string kinds = kinds_on_the_map(geo, route.active_h3_res5); !kinds.empty())
    answer += " " + kTurnTexts.fill("geo.kinds_on_the_map", kinds);
  return answer;
}

/// Whether the map of the region `cell` is one of `town`: Lünen and Schwerte lie in the region of Dortmund, but not on
/// its map of the city centre.
bool map_covers(const GeoEngineState& geo, std::string_view town, std::string_view cell) {
  return region_cell_for_text(geo, to_lower(town)) == cell;
}

/// What keeps the route from answering `question`: a city without a map of its own, or a kind of place that the
/// region's map lacks. A route in another city, or to a place of another kind, would only mislead.
std::optional<std::string> route_mismatch(const GeoEngineState& geo, const Message& question,
                                          const GeoRouteReport& route, std::uint64_t now_epoch_sec) {
  const std::optional<GeoCityEntry> city = city_named_in(question);
  if (city && !region_cell_for_text(geo, to_lower(routing_text(question))) &&
      geo_cell_id({city->lat, city->lng}, CellResolution::Region) != route.active_h3_res5)
    return kTurnTexts.fill("geo.other_city", city->name);
  // A stand-in pack for a town beyond the city table holds made-up places: a way to one of them sends the user nowhere.
  // That holds for the cities of the table too: their packs stand in until real maps are loaded.
  const std::string& town = city ? city->name : geo.current_city_name;
  if (const MountedGeoPack* pack = find_by_geo_id(geo.mounted_packs, route.active_h3_res5);
      pack && pack->is_placeholder)
    return no_map_here(geo, city ? *city : current_place(geo));
  if (!map_covers(geo, town, route.active_h3_res5) &&
      !(city && region_cell_for_text(geo, to_lower(routing_text(question))) == route.active_h3_res5))
    return no_map_here(geo, city ? *city : current_place(geo));
  // "gibts nen ärztlichen Notdienst?" asks for a doctor, whatever kind of place its other words name.
  const bool asks_only_for_a_doctor =
      question.mentions("geo.asks_for_a_doctor") && !question.mentions("geo.kind_a_map_has");
  if (route.destination_poi.category != route_category_for_query(to_lower(routing_text(question))).category ||
      names_a_kind_no_map_has(question) || asks_only_for_a_doctor)
    return other_kind(geo, question, route, now_epoch_sec);
  return std::nullopt;
}

/// The route in words, from the spot that the question names; where no crossing of the map is called so, the way
/// starts at the map's own start, and the user learns so.
std::string way_in_words(const GeoEngineState& geo, const Message& question, const GeoRouteReport& route) {
  std::string answer = kTurnTexts.fill_named(
      "geo.route", {{"region", route.query_resolved_region}, {"prose", route.orientation_chip.prose_instruction}});
  if (const std::optional<std::string> start = start_named_in(question);
      start && !crossing_named_in(geo, route.active_h3_res5, with_plain_letters(to_lower(routing_text(question)))))
    if (const GeoIntersection* crossing = find_by_geo_id(geo.intersections, route.start_intersection_id))
      answer +=
          "\n\n" + kTurnTexts.fill_named("geo.start_not_on_the_map", {{"spot", *start}, {"start", crossing->label}});
  return answer;
}

/// The route in words; nothing when there is no route that answers `question`.
std::string describe_route(const GeoEngineState& geo, const Message& question,
                           const std::optional<GeoRouteReport>& route, std::uint64_t now_epoch_sec) {
  if (!route && geo.vault_locked_by_anti_tamper) return kTurnTexts.text("geo.locked");
  if (!route) {
    // Someone in a town without a map is told so by its name, and is shown no way elsewhere.
    if (const std::optional<GeoCityEntry> city = city_named_in(question))
      return kTurnTexts.fill("geo.other_city", city->name);
    if (geo.location_source != LocationSource::Unknown && !geo.current_city_name.empty())
      return no_map_here(geo, current_place(geo));
    return kTurnTexts.text("geo.no_route");
  }
  if (auto mismatch = route_mismatch(geo, question, *route, now_epoch_sec)) return std::move(*mismatch);
  return way_in_words(geo, question, *route);
}

void show_route(Turn& turn, const GeoRouteReport& route) {
  turn.response.ui_envelope.widgets.push_back(orientation_chip_widget(route.orientation_chip));
  turn.response.ui_envelope.widgets.push_back(geo_route_report_to_value(route));
}

/// The built-in home that nobody chose: a way there would lead through a town the user never named.
bool is_unchosen_home(const GeoEngineState& geo) {
  return geo.location_source == LocationSource::DefaultHomePinned && geo.current_city_name == kHomeCity &&
         geo.current_lat == kHomePosition.lat && geo.current_lng == kHomePosition.lng;
}

/// Nothing when the message does not say where the user is.
std::optional<GeoLocationResolution> take_location(const Turn& turn, GeoEngineState& geo) {
  const Message& message = turn.message;
  const bool was_asked = geo.pending_geo_query.has_value();
  if (was_asked && message.mentions("geo.wants_ip_lookup"))
    return detect_location_by_ip(geo, "", turn.request.now_epoch_sec);

  // "mein Kumpel wohnt in Dortmund" answers no question of where the user is; "bin in München geboren und wohne jetzt
  // in Dortmund" says where they are now.
  const bool tells_of_someone_else = message.mentions("geo.someone_elses_town") && !states_where_the_user_is(message);
  const Message present = present_part_of(message);
  const std::optional<GeoCityEntry> city =
      (was_asked && !tells_of_someone_else) || states_where_the_user_is(message) || states_where_the_user_is(present)
          ? place_stated_in(states_where_the_user_is(message) ? message : present)
          : std::nullopt;
  if (!city) return std::nullopt;
  // "Ich bin in Köln, wo ist ein Bäcker?" brings its own question.
  if (asks_the_way(message)) geo.pending_geo_query = routing_text(present);
  return set_active_location(
      geo, {city->name, city->postal_code, city->lat, city->lng, LocationSource::ChatInteractiveAnswer},
      turn.request.now_epoch_sec);
}

/// Whether the user stands in a region whose pack only stands in for a map, or in a town that its map does not show.
bool stands_without_map(const GeoEngineState& geo) {
  const MountedGeoPack* pack = find_by_geo_id(geo.mounted_packs, geo.current_h3_res5);
  const bool is_located = geo.location_source != LocationSource::Unknown;
  return (pack && pack->is_placeholder) || (is_located && !map_covers(geo, geo.current_city_name, geo.current_h3_res5));
}

void confirm_location(Turn& turn, const GeoEngineState& geo, GeoLocationResolution location) {
  // A stand-in pack's crossing is made up: the user is told where they are taken to be, and that there is no map.
  const bool has_no_map = stands_without_map(geo);
  const std::optional<PlaceOfAMapCity> beyond =
      place_of_a_map_city_called(geo.current_city_name, {geo.current_lat, geo.current_lng});
  std::string answer = !has_no_map ? location.prose_summary
                       : beyond && !beyond->is_on_the_map
                           ? beyond_the_map(geo, *beyond, "geo.located_beyond_the_map")
                           : kTurnTexts.fill("geo.located_without_map", geo.current_city_name);
  if (const auto& question = location.auto_executed_pending_query) {
    auto& route = location.auto_executed_route;
    const std::uint64_t now = turn.request.now_epoch_sec;
    if (!has_no_map) answer += "\n\n" + describe_route(geo, Message(*question), route, now);
    if (route && (has_no_map || route_mismatch(geo, Message(*question), *route, now))) route.reset();
  }
  // The report describes the way that the answer shows, also where the location was set in the same turn.
  if (location.auto_executed_route) {
    show_route(turn, *location.auto_executed_route);
    turn.response.geo_route = location.auto_executed_route;
  }
  turn.answer_from_engine(kEngine, std::move(answer));
  turn.response.geo_location_resolution = std::move(location);
}

void ask_for_location(Turn& turn, GeoEngineState& geo, const Message& question) {
  geo.pending_geo_query = routing_text(question);
  GeoLocationPrompt prompt{.prompt_id = fmt::format("geo_prompt_{}", turn.request.turn_number),
                           .pending_query = turn.request.query,
                           .message_de = kTurnTexts.text("geo.where_are_you"),
                           .suggested_actions = {kTurnTexts.text("geo.locate_by_ip")}};
  for (const GeoCityEntry& city : known_cities().first(kQuickCities)) prompt.quick_cities.push_back(city.name);
  turn.answer_from_engine(kEngine, prompt.message_de);
  turn.response.geo_location_prompt = std::move(prompt);
}

/// The town that the message names, also one of no known name where the message introduces it as a place.
std::optional<GeoCityEntry> town_of(const Message& message, bool also_unknown) {
  if (std::optional<GeoCityEntry> town = place_stated_in(message)) return town;
  if (!also_unknown) return std::nullopt;
  if (std::optional<std::string> place = unknown_place_named_in(message)) return GeoCityEntry{*place};
  return std::nullopt;
}

/// Remembers a town that the message names as a place without saying that the user is there, or as where they go.
void remember_town_in_passing(GeoEngineState& geo, const Message& whole) {
  // "bin in Dortmund aufgewachsen, aber wohn jetzt in Münster" tells where the user is now beside the past.
  const Message present = present_part_of(whole);
  const Message& message = !states_where_the_user_is(whole) && states_where_the_user_is(present) ? present : whole;
  if (std::optional<GeoCityEntry> town = town_of(message, true)) geo.town_spoken_of = std::move(town);
  // "Mein Bruder wohnt in Hamburg", "ich war gestern in Köln": a town, but not where the user is.
  if (message.mentions("geo.tells_of_a_visit")) return;
  if (goes_to_a_town(message)) {
    if (std::optional<GeoCityEntry> town = town_of(message, true)) {
      geo.town_ahead = std::move(town);
      geo.town_in_passing.reset();
    }
    return;
  }
  // "meine Eltern wohnen schon ewig in Kiel" tells where others live.
  if (message.mentions("geo.not_where_the_user_is") || message.mentions("geo.someone_else_lives_there") ||
      (message.mentions("geo.someone_elses_town") && !message.mentions("geo.the_user")))
    return;
  if (std::optional<GeoCityEntry> town = town_of(message, states_where_the_user_is(message))) {
    geo.town_in_passing = std::move(town);
    geo.town_ahead.reset();
  }
}

/// A question for a place after the user named a town in passing is answered there.
void answer_in_town_in_passing(Turn& turn, GeoEngineState& geo, const Message& question) {
  const GeoCityEntry town = *geo.town_in_passing;
  if (town.lat == 0 && town.lng == 0) return turn.answer_from_engine(kEngine, no_map_here(geo, town));
  geo.pending_geo_query = routing_text(question);
  confirm_location(
      turn, geo,
      set_active_location(geo, {town.name, town.postal_code, town.lat, town.lng, LocationSource::ChatInteractiveAnswer},
                          turn.request.now_epoch_sec));
}

/// "route zur Adler-Apotheke", "wie komm ich vom Alten Markt zur Reinoldikirche": the way to a place of the map that
/// the question names, in the city it names; nothing on a stand-in pack, whose places are made up.
std::optional<GeoRouteReport> named_route(GeoEngineState& geo, const Message& question, std::uint64_t now_epoch_sec) {
  if (!question.mentions("geo.asks_for_a_route") && !question.mentions("geo.asks_the_way")) return std::nullopt;
  const std::string text = routing_text(question);
  std::optional<GeoRouteReport> route = route_to_named_poi(geo, text, {.now_epoch_sec = now_epoch_sec});
  if (!route) return std::nullopt;
  const MountedGeoPack* pack = find_by_geo_id(geo.mounted_packs, route->active_h3_res5);
  const bool in_the_city_named =
      !city_named_in(question) || region_cell_for_text(geo, to_lower(text)) == route->active_h3_res5;
  if ((pack && pack->is_placeholder) || !in_the_city_named) return std::nullopt;
  return route;
}

void answer_with_route(Turn& turn, GeoEngineState& geo, const Message& question) {
  std::optional<GeoRouteReport>& route = turn.response.geo_route;
  if ((route = named_route(geo, question, turn.request.now_epoch_sec))) {
    turn.answer_from_engine(kEngine, way_in_words(geo, question, *route));
  } else {
    route = route_to_nearest_poi(geo, routing_text(question), {.now_epoch_sec = turn.request.now_epoch_sec});
    turn.answer_from_engine(kEngine, describe_route(geo, question, route, turn.request.now_epoch_sec));
    if (route && route_mismatch(geo, question, *route, turn.request.now_epoch_sec)) route.reset();
  }
  if (!route) return;
  show_route(turn, *route);
  turn.response.ui_envelope.widgets.push_back(traversal_doors_widget(*route));
}

/// Whether the message names the city of `landmark` by the landmark alone: "Apotheke am Hansaplatz", not "Apotheke am
/// Hansaplatz in Dortmund".
bool names_its_city_by_the_landmark_alone(const Message& question, const PlaceOfAMapCity& landmark) {
  std::string without = to_lower(question.text());
  if (const std::size_t at = without.find(to_lower(landmark.name)); at != std::string::npos)
    without.erase(at, landmark.name.size());
  return !city_named_in(Message(without));
}

/// "route zur Löwen-Apotheke" or "Apotheke am Hansaplatz" from München or Köln, which names no town of its own: a place
/// or landmark that only the map of another city has is no reason to lead the user there.
std::optional<PlaceElsewhere> place_elsewhere_asked_for(const GeoEngineState& geo, const Message& question) {
  if (geo.location_source == LocationSource::Unknown || is_unchosen_home(geo)) return std::nullopt;
  const std::optional<PlaceOfAMapCity> landmark = place_of_a_map_city_named_in(question);
  if (landmark && landmark->city.name != geo.current_city_name &&
      names_its_city_by_the_landmark_alone(question, *landmark)) {
    const std::optional<std::string> cell = region_cell_for_text(geo, to_lower(landmark->city.name));
    const MountedGeoPack* pack = cell ? find_by_geo_id(geo.mounted_packs, *cell) : nullptr;
    return PlaceElsewhere{landmark->name, pack ? pack->region_title : landmark->city.name};
  }
  if (city_named_in(question)) return std::nullopt;
  return place_named_elsewhere(geo, routing_text(question));
}

/// A question for a place after the user said where they are going, or one that points to the town they spoke of
/// ("gibt es da …"), is answered there; the location stays.
void answer_in_town_spoken_of(Turn& turn, GeoEngineState& geo, const Message& question, const GeoCityEntry& town) {
  const std::optional<std::string> cell = region_cell_for_text(geo, to_lower(town.name));
  const MountedGeoPack* pack = cell ? find_by_geo_id(geo.mounted_packs, *cell) : nullptr;
  if (!pack || pack->is_placeholder) return turn.answer_from_engine(kEngine, no_map_here(geo, town));
  answer_with_route(turn, geo, Message(fmt::format("{} in {}", question.text(), town.name)));
}

/// Whether `town` has a map of its own rather than a stand-in pack or none.
bool has_a_map(const GeoEngineState& geo, const GeoCityEntry& town) {
  const std::optional<std::string> cell = region_cell_for_text(geo, to_lower(town.name));
  const MountedGeoPack* pack = cell ? find_by_geo_id(geo.mounted_packs, *cell) : nullptr;
  return pack && !pack->is_placeholder;
}

/// "wie lauf ich vom Dom zum Bahnhof", "von der Frauenkirche zum Zwinger laufen?", "wie ich in Dortmund zum Alten Markt
/// komme": a way from one place to another, or to a place of a town, named by their own names rather than by a kind
/// of place.
bool asks_the_way_between_places(const Message& message) {
  // "vom 3. bis zum 7. Mai" spans days.
  // "vom Hansaplatz zur Reinoldikirche" asks by naming the way alone, between places of a map.
  const bool names_a_way_alone = message.mentions("geo.names_a_way_alone") && place_of_a_map_city_named_in(message);
  return (message.mentions("geo.asks_the_way_between") || message.mentions("geo.asks_how_far_from") ||
          names_a_way_alone) &&
         numbers_in(message.text()).empty() &&
         (message.mentions("geo.from_a_place") || city_named_in(message) || place_of_a_map_city_named_in(message));
}

/// "zum Viktualienmarkt laufen?" in "wie komm ich vom Hbf zum Viktualienmarkt laufen?": the message from the last word
/// that leads to the goal on, without the start, whose kind of place is not what is looked for.
std::optional<std::string_view> goal_of_the_way(const Message& message) {
  const std::vector<std::string_view> words = words_of(message.text());
  const auto goal = std::ranges::find_if(words | std::views::reverse, [](std::string_view word) {
    return is_one_of(to_lower(word), {"zum", "zur", "zu", "bis", "rüber", "rueber"});
  });
  if (goal == words.rend()) return std::nullopt;
  return std::string_view(message.text()).substr(goal->data() - message.text().data());
}

/// "vom Hauptbahnhof zum Viktualienmarkt", "vom Dortmunder U zum Hauptbahnhof": a way between named places whose goal
/// is no kind of place that a map holds; "vom Hbf zur nächsten Apotheke" asks for a pharmacy.
bool asks_the_way_to_a_named_place(const Message& message) {
  if (!asks_the_way_between_places(message)) return false;
  // "wie weit ist der Viktualienmarkt vom Hbf" names its goal before the start.
  const std::optional<std::string_view> goal = goal_of_the_way(message);
  return !Message(goal.value_or(message.text())).mentions("geo.kind_a_map_has");
}

/// The town where a way between two named places is asked: the one the message names, the one of a district or
/// landmark it names, or else where the user is or last said they would be; nothing when none is known.
std::optional<GeoCityEntry> town_of_a_way_between(const GeoEngineState& geo, const Message& asked,
                                                  const Message& whole) {
  if (std::optional<GeoCityEntry> town = city_named_in(asked)) return town;
  if (std::optional<PlaceOfAMapCity> place = place_of_a_map_city_named_in(asked)) return place->city;
  if (std::optional<GeoCityEntry> town = city_named_in(whole)) return town;
  if (geo.location_source != LocationSource::Unknown && !is_unchosen_home(geo)) return current_place(geo);
  for (const std::optional<GeoCityEntry>* told : {&geo.town_in_passing, &geo.town_ahead, &geo.town_spoken_of})
    if (*told) return GeoCityEntry(**told);
  return std::nullopt;
}

/// A way between two places of a town: on its map when the map holds the goal, else what the map lacks; in a town
/// without a map, that there is none.
void answer_the_way_in(Turn& turn, GeoEngineState& geo, const Message& asked, const GeoCityEntry& town) {
  const bool is_where_the_user_stands = !city_named_in(asked) && !place_of_a_map_city_named_in(asked) &&
                                        geo.location_source != LocationSource::Unknown &&
                                        town.name == geo.current_city_name;
  // A town named in the question may not be where the user is: they learn how to ask there.
  if (is_where_the_user_stands ? stands_without_map(geo) : !has_a_map(geo, town))
    return turn.answer_from_engine(
        kEngine, city_named_in(turn.message) ? kTurnTexts.fill("geo.other_city", town.name) : no_map_here(geo, town));
  // The start stays in the question: the way begins there, not at the map's centre.
  const Message to_goal(city_named_in(asked) ? fmt::format("route: {}", asked.text())
                                             : fmt::format("route: {} in {}", asked.text(), town.name));
  if (named_route(geo, to_goal, turn.request.now_epoch_sec)) return answer_with_route(turn, geo, to_goal);
  turn.answer_from_engine(kEngine, only_kinds(geo, town));
}

/// Nothing is answered where no town is known and the message names no kind of place: "wie ich vom Frust zur
/// Motivation komme" asks no way.
bool answers_the_way_between_places(Turn& turn, GeoEngineState& geo, const Message& asked) {
  const std::optional<GeoCityEntry> town = town_of_a_way_between(geo, asked, turn.message);
  if (!town && !names_a_kind_of_place(asked)) return false;
  if (!town)
    ask_for_location(turn, geo, asked);
  else
    answer_the_way_in(turn, geo, asked, *town);
  return true;
}

/// "richtung hamburg mit 120 kmh, nach 1,5 stunden wie weit": amounts of two kinds of quantity, a speed and a time, are
/// a sum to work out; the town is named in passing. A question for where, for the nearest place or for a kind of place,
/// and a message that says where the user is, are about a place ("bin in berlin, apotheke in 2 km, 24 stunden offen").
bool holds_a_calculation(const Message& message) {
  if (message.mentions("geo.asks_where") || message.mentions("geo.asks_which_is_nearest") ||
      message.mentions("geo.asks_nearby") || names_a_kind_of_place(message) || states_where_the_user_is(message))
    return false;
  std::vector<std::string> quantities;
  for (const NumberPart& number : numbers_in(message.text()))
    if (const auto unit = unit_behind(message.text(), number.span);
        unit && std::ranges::find(quantities, unit->quantity) == quantities.end())
      quantities.push_back(unit->quantity);
  return quantities.size() >= 2;
}

}  // namespace

bool tells_a_heard_matter(const Turn& turn) {
  const EpisodicStatus& status = turn.response.episodic_status;
  const Message& message = turn.message;
  // "notaufnahme dortmund schnell, mein vater blutet" asks for help in an emergency.
  if (care_asked_for(message) == CareNeed::Emergency) return false;
  // "hab morgen zahnarzt und bin voll nervös", "morgen hab ich ein vorstellungsgespräch bei der post": one's own
  // matter to come, told without a question, asks for no way there either.
  const bool own_matter_told =
      status.newly_created_loop.has_value() && !is_question(message) && !city_named_in(message);
  return (status.newly_created_loop || status.newly_resolved_loop) &&
         (names_someone_close(message.text()) || own_matter_told) && !message.text().contains('?') &&
         !message.mentions("geo.asks_the_way") && !message.mentions("geo.asks_which_is_nearest") &&
         !message.mentions("geo.asks_nearby");
}

namespace {

/// A question for a doctor alone that no map can answer: "wo ist ein Arzt" needs no location, since no map holds one,
/// and a town without a map is named without the offer to search there.
void answer_without_a_way_to_a_doctor(Turn& turn, GeoEngineState& geo, const Message& question) {
  if (turn.response.geo_route || question.mentions("geo.kind_a_map_has")) return;
  const std::optional<GeoCityEntry> city = city_named_in(question);
  const bool offers_a_search_there = city && turn.answer == kTurnTexts.fill("geo.other_city", city->name);
  if (!turn.response.geo_location_prompt && !offers_a_search_there) return;
  turn.response.geo_location_prompt.reset();
  geo.pending_geo_query.reset();
  turn.answer = kTurnTexts.text("geo.no_doctor_on_any_map");
  if (city && !has_a_map(geo, *city)) turn.answer += " " + no_map_here(geo, *city);
}

/// Beside what the map holds, a person who asks for a doctor learns whom to call: the emergency number first in an
/// emergency, the doctors on call or the dentists' emergency service otherwise.
void add_whom_to_call(Turn& turn, GeoEngineState& geo) {
  const Message& question = turn.message;
  const CareNeed need = care_asked_for(question);
  if (need == CareNeed::None || turn.answered_by != kEngine) return;
  answer_without_a_way_to_a_doctor(turn, geo, question);
  if (need == CareNeed::Emergency) turn.answer = kTurnTexts.text("geo.care.emergency") + "\n\n" + turn.answer;
  if (need == CareNeed::Practice) turn.answer += "\n\n" + kTurnTexts.text("geo.care.on_call");
  if (need == CareNeed::Dentist) turn.answer += "\n\n" + kTurnTexts.text("geo.care.dentist");
  if (need == CareNeed::Therapy) turn.answer += "\n\n" + kTurnTexts.text("geo.care.therapy");
}

void find_the_way_on_the_map(Turn& turn, GeoEngineState& geo);

}  // namespace

void find_the_way(Turn& turn) {
  const bool answered_before = turn.is_computed();
  find_the_way_on_the_map(turn, *turn.areas.geo.lock());
  if (!answered_before && turn.is_computed()) add_whom_to_call(turn, *turn.areas.geo.lock());
}

namespace {

void find_the_way_on_the_map(Turn& turn, GeoEngineState& geo_state) {
  GeoEngineState* const geo = &geo_state;
  // "Hier in Nürnberg ist es so stressig" is heard as a feeling, and still says where the user is.
  if (turn.is_taken()) return remember_town_in_passing(*geo, turn.message);
  // A sum with the place where it arose is left to the readers of numbers.
  if (asks_for_a_value(turn.message) || holds_a_calculation(turn.message))
    return remember_town_in_passing(*geo, turn.message);
  // "meine oma ist gestürzt und liegt im krankenhaus": news of someone close that was heard as a matter of the
  // user's names a place without asking for one.
  if (tells_a_heard_matter(turn)) return remember_town_in_passing(*geo, turn.message);
  if (const std::optional<GeoLocationResolution> location = take_location(turn, *geo)) {
    geo->town_in_passing.reset();
    geo->town_ahead.reset();
    geo->town_spoken_of.reset();
    return confirm_location(turn, *geo, *location);
  }
  // "kündige mein fitnessstudio und sag mir die frist", "buch mir nen tisch und nen friseurtermin": a place in an
  // errand that the turn declines asks no way; only what else the message asks may ("kauf mir zwei tickets und sag
  // mir, wie ich vom hbf zum stadion komm").
  const RequestsToAct& requests = turn.requests_to_act;
  if (requests.any() && requests.other_requests.empty()) return remember_town_in_passing(*geo, turn.message);
  const Message asked = requests.any() ? Message(outside_actions(turn.message.text(), requests)) : turn.message;
  if (asks_the_way_to_a_named_place(asked) && answers_the_way_between_places(turn, *geo, asked))
    return remember_town_in_passing(*geo, turn.message);
  if (!asks_the_way(asked)) {
    if (const std::optional<GeoCityEntry> city = town_without_map(*geo, asked))
      turn.answer_from_engine(kEngine, kTurnTexts.fill("geo.other_city", city->name));
    else if (const std::optional<GeoCityEntry> mapped = town_with_map(*geo, asked))
      named_route(*geo, asked, turn.request.now_epoch_sec)
          ? answer_with_route(turn, *geo, asked)
          : turn.answer_from_engine(kEngine, only_kinds(*geo, *mapped));
    else if (!asks_the_way_between_places(asked) || !answers_the_way_between_places(turn, *geo, asked))
      if (const auto place = states_where_the_user_is(asked) ? unknown_place_named_in(asked) : std::nullopt)
        turn.answer_from_engine(kEngine, kTurnTexts.fill("geo.no_map_here", *place));
    remember_town_in_passing(*geo, turn.message);
    return;
  }
  // "hab früher in Dortmund gewohnt, jetzt in Kassel: wo ist …" asks where the user is now.
  const Message question = present_part_of(asked);
  // "mein Bruder wohnt in Kiel, gibt es da eine Apotheke?" asks in the town that the message spoke of, and so does
  // "meine Oma wohnt in Herne und braucht nen Hausarzt": what someone else needs is looked for where they are.
  if (const std::optional<GeoCityEntry> spoken_of = city_named_in(turn.message);
      spoken_of && !city_named_in(question) &&
      (question.mentions("geo.refers_to_a_town") ||
       (asked.mentions("geo.someone_needs_a_place") && !states_where_the_user_is(asked) &&
        !question.mentions("geo.the_user"))))
    return answer_in_town_spoken_of(turn, *geo, question, *spoken_of);
  if (const std::optional<PlaceOfAMapCity> place = place_of_a_map_city_named_in(question);
      place && !place->is_on_the_map)
    return turn.answer_from_engine(kEngine,
                                   place->is_a_goal ? only_kinds(*geo, place->city) : beyond_the_map(*geo, *place));
  if (const std::optional<std::string> place = unknown_place_named_in(question))
    return turn.answer_from_engine(kEngine, kTurnTexts.fill("geo.other_city", *place));
  // "bin auf Sylt, Apotheke?": a way in the town that the user was in before would lead nowhere near them.
  if (!city_named_in(question))
    if (const std::optional<std::string> away = place_away_named_in(question))
      return away->empty() ? ask_for_location(turn, *geo, question)
                           : turn.answer_from_engine(kEngine, kTurnTexts.fill("geo.no_map_here", *away));
  const bool names_a_region = region_cell_for_text(*geo, to_lower(routing_text(question))).has_value();
  const bool knows_no_place = !names_a_region && (geo->location_source == LocationSource::Unknown ||
                                                  (is_unchosen_home(*geo) && !city_named_in(question)));
  const bool names_a_town = names_a_region || city_named_in(question);
  // "wo ist da eine Apotheke?" after "meine Eltern wohnen in Kiel" asks there, wherever the user is now; after "ich
  // fahr morgen nach Kiel" so does any question for a place while the user is nowhere else.
  if (geo->town_spoken_of && !names_a_town && question.mentions("geo.refers_to_a_town"))
    return answer_in_town_spoken_of(turn, *geo, question, GeoCityEntry(*geo->town_spoken_of));
  if (geo->town_ahead && !names_a_town && knows_no_place)
    return answer_in_town_spoken_of(turn, *geo, question, GeoCityEntry(*geo->town_ahead));
  if (knows_no_place && geo->town_in_passing) return answer_in_town_in_passing(turn, *geo, question);
  if (knows_no_place) return ask_for_location(turn, *geo, question);
  if (const std::optional<PlaceElsewhere> elsewhere = place_elsewhere_asked_for(*geo, question))
    return turn.answer_from_engine(
        kEngine, kTurnTexts.fill_named(
                     "geo.place_elsewhere",
                     {{"place", elsewhere->name}, {"region", elsewhere->region}, {"here", geo->current_city_name}}));
  answer_with_route(turn, *geo, question);
}

}  // namespace

}  // namespace oxel::steps
