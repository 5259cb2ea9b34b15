#include "chat_turn/named_city.h"

#include <ranges>

#include "geo_engine/grid.h"
#include "reading/reading.h"
#include "reading/towns.h"
#include "reading/units.h"
#include "support/assets.h"

namespace oxel {
namespace {

using Words = std::span<const std::string_view>;

/// A city of the table with a map of its own, by what else names a place in it.
struct CityWithAMap {
  std::string city;
  Texts leading_digits;
  /// Districts and landmarks that name the city on their own.
  Texts districts;
  /// Names that other towns have too ("Altstadt", "Westend"): they count only beside the city's own name.
  Texts shared_names;
  /// Those of the places above that lie in the area that the city's map shows.
  Texts on_the_map;
};
BOOST_DESCRIBE_STRUCT(CityWithAMap, (), (city, leading_digits, districts, shared_names, on_the_map))

struct CitiesWithAMap {
  std::vector<CityWithAMap> areas;
};
BOOST_DESCRIBE_STRUCT(CitiesWithAMap, (), (areas))

const std::vector<CityWithAMap>& cities_with_a_map() {
  static const CitiesWithAMap read = read_asset<CitiesWithAMap>("chat_turn/cities_with_a_map.json");
  return read.areas;
}

std::optional<GeoCityEntry> table_entry(std::string_view name, std::string postal_code = "") {
  for (const GeoCityEntry& city : known_cities())
    if (city.name == name) {
      GeoCityEntry entry = city;
      if (!postal_code.empty()) entry.postal_code = std::move(postal_code);
      return entry;
    }
  return std::nullopt;
}

/// German postcodes have five digits; four-digit numbers are as often years.
constexpr std::size_t kPostcodeDigits = 5;

bool is_postcode(std::string_view word) {
  return word.size() == kPostcodeDigits && std::ranges::all_of(word, is_ascii_digit);
}

/// Shorter words are mostly abbreviations ("in do") or words of their own ("ins", "hof"), and name a place only
/// where they are introduced as one.
constexpr std::size_t kShortestUnknownName = 5;

bool is_city_word(std::string_view word) {
  return std::ranges::any_of(known_cities(),
                             [word](const GeoCityEntry& city) { return is_one_of(word, city.match_words); });
}

/// The city's word that `word` is the adjective or the genitive of: "Dortmunder", "Münchener", for a name that ends in
/// "-en" also "Münchner", "Dresdner", and "Münchens"; empty for any other word.
std::string city_word_of_adjective(std::string_view word) {
  if (std::string stem(word.substr(0, word.size() - 1)); word.ends_with('s') && is_city_word(stem)) return stem;
  if (!word.ends_with("er")) return {};
  if (std::string stem(word.substr(0, word.size() - 2)); is_city_word(stem)) return stem;
  if (std::string stem = std::string(word.substr(0, word.size() - 3)) + "en";
      word.ends_with("ner") && is_city_word(stem))
    return stem;
  return {};
}

bool is_city_adjective(std::string_view word) { return !city_word_of_adjective(word).empty(); }

/// A postcode before the name ("in 34117 Kassel") is filler too.
bool is_filler(std::string_view word) {
  return Message(word).mentions("geo.filler") || std::ranges::all_of(word, is_ascii_digit);
}

bool word_names_a_kind_of_place(std::string_view word) { return names_a_kind_of_place(Message(word)); }

bool stands_as_place(Words before, Words behind) {
  for (const std::string_view word : std::views::reverse(before))
    if (!is_filler(word)) return Message(word).mentions("geo.leads_to_a_place");
  return std::ranges::all_of(behind, is_filler);
}

/// A town stands without an article: "nach dem Essen" and "in der Halle" name no town, "in der Altstadt" a district.
bool stands_as_town(Words before, Words behind) {
  for (const std::string_view word : std::views::reverse(before)) {
    if (Message(word).mentions("geo.article")) return false;
    if (!is_filler(word)) break;
  }
  return stands_as_place(before, behind);
}

/// "Apotheke Bielefeld" and "Bielefeld Apotheke" name the town beside what is looked for there; "route zur Schützen
/// Apotheke" names the pharmacy itself.
bool stands_beside_a_kind_of_place(Words before, Words behind) {
  if (!before.empty() && word_names_a_kind_of_place(before.back())) return true;
  const bool names_the_place = !before.empty() && (Message(before.back()).mentions("geo.leads_to_a_goal") ||
                                                   Message(before.back()).mentions("geo.article"));
  return !behind.empty() && word_names_a_kind_of_place(behind.front()) && !names_the_place;
}

/// The words right before a city's name, where "aus", "von" or "eigentlich" say that it is where someone comes from.
constexpr std::size_t kWordsBeforeAnOrigin = 2;

bool is_an_origin(Words before) {
  return std::ranges::any_of(before.last(std::min(before.size(), kWordsBeforeAnOrigin)),
                             [](std::string_view word) { return Message(word).mentions("geo.origin"); });
}

/// The city of the table that the message names as a place; where it names another beside the one the user comes
/// from ("bin aus Dortmund, aber grad bei meinem Freund in Frankfurt"), that other.
const GeoCityEntry* table_city_named_in(const Message& message) {
  const std::vector<std::string_view> all_words = words_of(message.lower());
  const Words words = all_words;
  Texts places;
  Texts origins;
  for (std::size_t at = 0; at < words.size(); ++at) {
    const std::string_view word = words[at];
    const bool is_name = is_city_word(word);
    if (!is_name && !is_city_adjective(word)) continue;
    const bool is_plain = is_name && word != "essen" && !is_ascii_digit(word.front());
    // "in der Hamburger Innenstadt" takes its article with the adjective.
    const auto stands = is_name ? stands_as_town : stands_as_place;
    // "münchner hbf", "dortmunder innenstadt": the adjective names the town of the part or kind of place behind it.
    const bool names_a_part =
        !is_name && at + 1 < words.size() &&
        (Message(words[at + 1]).mentions("geo.district_word") || word_names_a_kind_of_place(words[at + 1]));
    if (is_plain || names_a_part || stands(words.first(at), words.subspan(at + 1)))
      (is_an_origin(words.first(at)) ? origins : places)
          .push_back(is_name ? std::string(word) : city_word_of_adjective(word));
  }
  if (const GeoCityEntry* city = match_city_alias(join(places, " "))) return city;
  return match_city_alias(join(origins, " "));
}

/// "Salzburg Altstadt", "Wien-Favoriten": blanks or one hyphen between a town's name and its district's.
bool joins_a_district(std::string_view gap) {
  return gap == "-" || (!gap.empty() && gap.find_first_not_of(' ') == std::string_view::npos);
}

/// How far from a town a place of the gazetteer may lie to be taken for one of its districts.
constexpr std::uint32_t kFarthestDistrictM = 15'000;

/// "Graz Lend": a place of the gazetteer that lies in or beside the town `name`.
bool is_a_town_nearby(std::string_view name, std::string_view district) {
  const std::vector<TownMention> towns = town_names_in(name);
  const std::vector<TownMention> districts = town_names_in(district);
  return std::ranges::any_of(towns, [&](const TownMention& town) {
    return std::ranges::any_of(districts, [&](const TownMention& place) {
      return haversine_distance_m({town.town->lat, town.town->lng}, {place.town->lat, place.town->lng}) <=
             kFarthestDistrictM;
    });
  });
}

/// "Nürnberg Gostenhof, nächster Zahnarzt", "Bremen Vegesack wo ist …", "Hannover Linden Apotheke?": a district of
/// any name right after the town's, closed by a comma, a colon or a dash or followed by the question.
bool is_a_district_behind(std::string_view text, std::string_view name, std::string_view district,
                          std::string_view after) {
  const std::string_view gap(name.data() + name.size(), district.data());
  // "Sonntag Abend, wo hat …" and "Wetter mies, wo ist …" name a time and the weather, not a town and its district.
  if (!joins_a_district(gap) || is_filler(district) || Message(district).mentions("geo.opens_a_question") ||
      Message(district).mentions("geo.not_a_district") || Message(name).mentions("geo.not_a_district") ||
      Message(district).mentions("geo.says_of_a_town") || word_names_a_kind_of_place(district))
    return false;
  const std::string_view rest = text.substr(district.data() + district.size() - text.data());
  return rest.starts_with(',') || rest.starts_with(':') || rest.starts_with(" –") || rest.starts_with(" -") ||
         word_names_a_kind_of_place(after) || Message(after).mentions("geo.opens_a_question");
}

/// The most words of a district named after the town ("Innere Stadt", "Altstadt") that a town's name may take along.
constexpr std::size_t kWordsOfADistrict = 3;

/// "Jena, Innenstadt. Apotheke?", "Kiel: wo ist …" and "Ulm. Apotheke. Schnell": a question for a kind of place that
/// opens with the town, closed by a comma or a full stop or followed by what is said of it ("Jena ist so schön, such
/// ein Café"). A word for a part of the town may stand between ("Salzburg Altstadt: wo ist …", "Linz Hauptbahnhof, …").
bool opens_a_question_for_a_place(const Message& message, Words before, Words behind, std::string_view name) {
  // "jetzt Leipzig – wo ist …" opens with a filler.
  if (!std::ranges::all_of(before, is_filler) || !names_a_kind_of_place(message)) return false;
  const std::string_view text = message.text();
  for (std::size_t taken = 0; taken < kWordsOfADistrict && behind.size() > 1; ++taken) {
    const std::string_view next = behind.front();
    const std::string_view gap(name.data() + name.size(), next.data());
    if (!Message(next).mentions("geo.district_word") || !joins_a_district(gap)) break;
    name = std::string_view(name.data(), next.data() + next.size());
    behind = behind.subspan(1);
  }
  if (const std::string_view next = behind.empty() ? std::string_view() : behind.front();
      behind.size() > 1 && (char_count(name) >= kShortestUnknownName || is_a_town_nearby(name, next)) &&
      is_a_district_behind(text, name, next, behind[1])) {
    name = std::string_view(name.data(), next.data() + next.size());
    behind = behind.subspan(1);
  }
  const std::size_t end = name.data() + name.size() - text.data();
  // "Halle (Saale): wo ist …" closes the bracket of the name first.
  std::string_view rest = text.substr(end);
  if (rest.starts_with(')')) rest.remove_prefix(1);
  if (rest.starts_with(" –") || rest.starts_with(" -")) return true;
  // "Bremen wo ist ne Apotheke" asks right after the town.
  return rest.starts_with(',') || rest.starts_with('.') || rest.starts_with('!') || rest.starts_with(':') ||
         (!behind.empty() && (Message(behind.front()).mentions("geo.says_of_a_town") ||
                              Message(behind.front()).mentions("geo.opens_a_question")));
}

/// How far before "heißt" or "namens" the word for a town or village may stand: "ein Dorf, das heißt …".
constexpr std::size_t kWordsToTheSettlement = 3;

/// "wohn in nem Dorf, heißt Fischbachau", "ein Kaff namens Gersfeld", "unser Ort heißt Herrsching": a name that a word
/// for a town or village introduces.
bool is_named_as_a_settlement(Words before) {
  if (before.empty() || !Message(before.back()).mentions("geo.names_a_settlement")) return false;
  const Words leading = before.first(before.size() - 1);
  return std::ranges::any_of(leading.last(std::min(leading.size(), kWordsToTheSettlement)),
                             [](std::string_view word) { return Message(word).mentions("geo.settlement"); });
}

/// "Apotheke Ulm": a short name right behind the kind of place, with nothing after it.
bool ends_a_question_for_a_place(Words before, Words behind) {
  return !before.empty() && word_names_a_kind_of_place(before.back()) && std::ranges::all_of(behind, is_filler);
}

/// "Linz Krankenhaus?", "Ulm Apotheke wo": a short name that opens the message right before the kind of place, with
/// nothing but the question after it.
bool opens_a_search_for_a_place(Words before, Words behind) {
  return std::ranges::all_of(before, is_filler) && !behind.empty() && word_names_a_kind_of_place(behind.front()) &&
         std::ranges::all_of(behind.subspan(1), [](std::string_view word) {
           return is_filler(word) || Message(word).mentions("geo.opens_a_question");
         });
}

/// The city of the table with a map whose postcodes begin as `postcode` does, as an entry with that postcode.
std::optional<GeoCityEntry> city_of_postcode(std::string_view postcode) {
  for (const CityWithAMap& area : cities_with_a_map())
    if (std::ranges::any_of(area.leading_digits,
                            [&](const std::string& digits) { return postcode.starts_with(digits); }))
      return table_entry(area.city, std::string(postcode));
  return std::nullopt;
}

/// "am Stachus", "an den Westfalenhallen", "auf der Wiesn": a word that introduces a district or a landmark, before the
/// articles and fillers that may follow it.
bool introduces_a_district(Words before, std::string_view cue = "geo.leads_to_a_district") {
  for (const std::string_view word : std::views::reverse(before)) {
    if (Message(word).mentions(cue)) return true;
    if (!is_filler(word) && !Message(word).mentions("geo.article")) return false;
  }
  return false;
}

/// "deutsches", "deutschen", "deutscher": an adjective of a name of several words without its ending, so that "vor dem
/// Deutschen Museum" names the Deutsches Museum.
std::string_view without_ending(std::string_view word) {
  for (const std::string_view ending : {"en", "em", "er", "es", "e"})
    if (word.size() > ending.size() + 2 && word.ends_with(ending)) return word.substr(0, word.size() - ending.size());
  return word;
}

/// Whether the lower-case `typed` words name the place of `listed` words, its leading adjectives in any ending.
bool names_the_place(std::span<const std::string> typed, std::span<const std::string_view> listed) {
  for (std::size_t at = 0; at < listed.size(); ++at)
    if (typed[at] != listed[at] && (at + 1 == listed.size() || without_ending(typed[at]) != without_ending(listed[at])))
      return false;
  return true;
}

/// Whether the word behind a name joins it to a compound: "zum U-Bahnhof" names no landmark.
bool is_joined_on(std::string_view text, std::string_view name_end) {
  const std::size_t end = name_end.data() + name_end.size() - text.data();
  return end < text.size() && text[end] == '-';
}

/// Whether a district's or landmark's name of `name_words` words, starting with `first`, stands as a place.
bool stands_as_a_district(const Message& message, Words before, Words behind, std::size_t name_words,
                          std::string_view first) {
  const bool beside_the_city = (!before.empty() && is_city_word(to_lower(before.back()))) ||
                               (!behind.empty() && is_city_word(to_lower(behind.front())));
  // "wie weit ist der Viktualienmarkt vom Hbf": a place that a way starts from or leads to.
  const bool starts_a_way =
      !behind.empty() && message.mentions("geo.asks_the_way") &&
      (Message(behind.front()).mentions("geo.from_a_place") || Message(behind.front()).mentions("geo.leads_to_a_goal"));
  return name_words > 1 || starts_a_way || stands_as_place(before, behind) || introduces_a_district(before) ||
         stands_beside_a_kind_of_place(before, behind) || beside_the_city ||
         opens_a_question_for_a_place(message, before, behind, first);
}

/// "Ich bin in Schwabing", "Apotheke Hörde", "am Stachus", "Dortmunder U", "münchen westend": a district or landmark of
/// a city with a map, introduced as a place, beside a kind of place or the city's name, or opening the message. A name
/// of several words ("Signal Iduna Park") is one wherever it stands; a name that other towns share only beside the
/// city's own.
std::optional<PlaceOfAMapCity> place_named_in(const Message& message) {
  const std::vector<std::string_view> all_words = words_of(message.text());
  const Words words = all_words;
  std::vector<std::string> lowered;
  for (const std::string_view word : words) lowered.push_back(to_lower(word));
  const GeoCityEntry* named_city = table_city_named_in(message);
  for (const CityWithAMap& area : cities_with_a_map()) {
    const bool names_the_city = named_city && named_city->name == area.city;
    const auto find = [&](const Texts& names, bool shared) -> std::optional<PlaceOfAMapCity> {
      for (const std::string& place : names) {
        const std::string place_name = to_lower(place);
        const std::vector<std::string_view> place_words = words_of(place_name);
        for (std::size_t at = 0; at + place_words.size() <= words.size(); ++at) {
          if (!names_the_place(std::span(lowered).subspan(at, place_words.size()), place_words)) continue;
          if (is_joined_on(message.text(), words[at + place_words.size() - 1])) continue;
          const Words before = words.first(at);
          const Words behind = words.subspan(at + place_words.size());
          if (shared ? !names_the_city : !stands_as_a_district(message, before, behind, place_words.size(), words[at]))
            continue;
          std::optional<GeoCityEntry> city = table_entry(area.city);
          if (!city) continue;
          return PlaceOfAMapCity{.name = place,
                                 .city = std::move(*city),
                                 .is_on_the_map = is_one_of(place, area.on_the_map),
                                 .is_a_goal = introduces_a_district(before, "geo.leads_to_a_goal")};
        }
      }
      return std::nullopt;
    };
    if (auto place = find(area.districts, false)) return place;
    if (auto place = find(area.shared_names, true)) return place;
  }
  return std::nullopt;
}

/// A postcode that stands as a place: "in 44147", "PLZ 80469", "Standort: 10115", or all that is said.
std::optional<std::string_view> postcode_named_in(const Message& message) {
  const std::vector<std::string_view> all_words = words_of(message.text());
  const Words words = all_words;
  for (std::size_t at = 0; at < words.size(); ++at)
    if (is_postcode(words[at]) && stands_as_place(words.first(at), words.subspan(at + 1))) return words[at];
  return std::nullopt;
}

/// The town that the message names as a place; where it names several, one that is not where the user comes from
/// ("komm aus Kiel, bin grad in Jena").
std::optional<GeoCityEntry> town_named_in(const Message& message) {
  const std::vector<std::string_view> all_words = words_of(message.text());
  const Words words = all_words;
  std::optional<GeoCityEntry> origin;
  const bool holds_numbers = !numbers_in(message.text()).empty();
  for (const TownMention& mention : town_names_in(message.text())) {
    // "wie weit sind 5 km in Meilen" converts an amount into a unit of the same name as a town.
    if (holds_numbers && unit_spelled(folded_for_units(mention.words))) continue;
    const auto first =
        std::ranges::find_if(words, [&](std::string_view word) { return word.data() >= mention.words.data(); });
    const auto behind = std::ranges::find_if(
        words, [&](std::string_view word) { return word.data() >= mention.words.data() + mention.words.size(); });
    const Words before_words = words.first(first - words.begin());
    const Words behind_words = words.subspan(behind - words.begin());
    const bool is_long_name = char_count(mention.words) >= kShortestUnknownName;
    // "zum Klinikum Mitte", "Krankenhaus Nord": a word for a part of a town names the place's part, unless it is
    // introduced as a place of its own ("in Mitte").
    if (Message(mention.words).mentions("geo.district_word") && !stands_as_town(before_words, behind_words)) continue;
    // "im Kaff Pfaffenhofen", "Landkreis Rosenheim", "im Raum Passau": the word for the settlement names it.
    const bool after_a_settlement = !before_words.empty() && Message(before_words.back()).mentions("geo.settlement");
    if (stands_as_town(before_words, behind_words) || is_named_as_a_settlement(before_words) || after_a_settlement ||
        (is_long_name && stands_beside_a_kind_of_place(before_words, behind_words)) ||
        ends_a_question_for_a_place(before_words, behind_words) ||
        opens_a_search_for_a_place(before_words, behind_words) ||
        opens_a_question_for_a_place(message, before_words, behind_words, mention.words)) {
      GeoCityEntry town{.name = mention.town->name, .lat = mention.town->lat, .lng = mention.town->lng};
      const bool is_origin =
          std::ranges::any_of(before_words.last(std::min<std::size_t>(before_words.size(), 2)),
                              [](std::string_view word) { return Message(word).mentions("geo.origin"); });
      if (!is_origin) return town;
      if (!origin) origin = std::move(town);
    }
  }
  return origin;
}

/// The town of the gazetteer whose adjective `word` is: "Nürnberger", "Kieler", "Göttinger", "Bremer", "Dresdner",
/// "Münsteraner", "Hannoveraner"; nothing for any other word.
const Town* town_of_adjective(std::string_view word) {
  constexpr std::size_t kShortestStem = 3;
  const std::string lower = to_lower(word);
  if (!lower.ends_with("er") || char_count(lower) < kShortestStem + 2) return nullptr;
  const std::string stem = lower.substr(0, lower.size() - 2);
  Texts names = {stem, stem + "en"};
  if (stem.ends_with('n')) names.push_back(stem.substr(0, stem.size() - 1) + "en");
  if (stem.ends_with("an")) names.push_back(stem.substr(0, stem.size() - 2));
  for (const std::string& name : names) {
    if (char_count(name) < kShortestStem) continue;
    const std::vector<TownMention> towns = town_names_in(name);
    if (towns.size() == 1 && towns.front().words.size() == name.size()) return towns.front().town;
  }
  return nullptr;
}

/// "in der Nürnberger Altstadt", "Kieler Hbf", "Göttinger Apotheke": a town of the gazetteer by its adjective, right
/// before a part of the town or a kind of place; the adjective alone ("ein Berliner", "Wiener Würstchen") names none.
std::optional<GeoCityEntry> town_by_adjective_in(const Message& message) {
  const std::vector<std::string_view> words = words_of(message.text());
  for (std::size_t at = 0; at + 1 < words.size(); ++at) {
    if (!Message(words[at + 1]).mentions("geo.district_word") && !word_names_a_kind_of_place(words[at + 1])) continue;
    if (word_names_a_kind_of_place(words[at]) || is_filler(words[at])) continue;
    if (const Town* town = town_of_adjective(words[at]))
      return GeoCityEntry{.name = town->name, .lat = town->lat, .lng = town->lng};
  }
  return std::nullopt;
}

/// "in Dortmunt", "apotheke in münchn": a word introduced as a place that misses a town's name by one slip of the keys.
std::optional<GeoCityEntry> town_misspelt_in(const Message& message) {
  const std::vector<std::string_view> words = words_of(message.text());
  std::vector<std::string_view> candidates;
  // A word that is all that is said ("dortmunt" after "Wo bist du gerade?") stands as a place too.
  if (words.size() == 1) candidates.push_back(words.front());
  for (std::size_t at = 0; at + 1 < words.size(); ++at) {
    if (!Message(words[at]).mentions("geo.leads_to_a_place")) continue;
    std::size_t next = at + 1;
    while (next < words.size() && is_filler(words[next]) && !Message(words[next]).mentions("geo.article")) ++next;
    if (next < words.size()) candidates.push_back(words[next]);
  }
  for (const std::string_view word : candidates) {
    if (Message(word).mentions("geo.no_place_name")) continue;
    const Town* town = town_spelt_like(word);
    if (!town) continue;
    if (std::optional<GeoCityEntry> city = table_entry(town->name)) return city;
    return GeoCityEntry{.name = town->name, .lat = town->lat, .lng = town->lng};
  }
  return std::nullopt;
}

}  // namespace

namespace {

/// The last parts of compounds that name a kind of place, for those that no list of words can hold in full.
struct PlaceKindEndings {
  Texts on_the_maps;
  Texts beyond_the_maps;
};
BOOST_DESCRIBE_STRUCT(PlaceKindEndings, (), (on_the_maps, beyond_the_maps))

const PlaceKindEndings& place_kind_endings() {
  static const PlaceKindEndings read = read_asset<PlaceKindEndings>("chat_turn/place_kinds.json");
  return read;
}

/// "Notfallapotheke", "Augenärztin": a word of the message that is longer than one of `endings` and ends in it.
bool ends_in_a_kind(const Message& message, const Texts& endings) {
  return std::ranges::any_of(words_of(message.lower()), [&](std::string_view word) {
    return std::ranges::any_of(
        endings, [word](const std::string& ending) { return word.size() > ending.size() && word.ends_with(ending); });
  });
}

bool holds_a_kind_of_place(const Message& message) {
  return message.mentions("geo.names_a_kind_of_place") || message.mentions("geo.kind_beyond_the_maps") ||
         ends_in_a_kind(message, place_kind_endings().on_the_maps) ||
         ends_in_a_kind(message, place_kind_endings().beyond_the_maps);
}

/// "ich werd Ärztin", "arbeite als Elektriker", "will Bäcker werden": a word for a kind of place that names a trade.
bool stands_as_a_trade(Words before, Words behind) {
  if (!behind.empty() && Message(behind.front()).mentions("geo.becomes_after")) return true;
  for (const std::string_view word : std::views::reverse(before.last(std::min<std::size_t>(before.size(), 3)))) {
    if (Message(word).mentions("geo.becomes_before")) return true;
    if (!Message(word).mentions("geo.before_a_trade")) return false;
  }
  return false;
}

/// The message without the words that name a trade rather than a place.
Message without_trades(const Message& message) {
  const std::vector<std::string_view> all_words = words_of(message.text());
  const Words words = all_words;
  std::string text = message.text();
  bool changed = false;
  for (std::size_t at = 0; at < words.size(); ++at) {
    if (!holds_a_kind_of_place(Message(words[at])) || !stands_as_a_trade(words.first(at), words.subspan(at + 1)))
      continue;
    text.replace(words[at].data() - message.text().data(), words[at].size(), std::string(words[at].size(), ' '));
    changed = true;
  }
  return changed ? Message(text) : message;
}

}  // namespace

bool names_a_kind_of_place(const Message& message) { return holds_a_kind_of_place(without_trades(message)); }

bool names_a_kind_no_map_has(const Message& message) {
  const Message places = without_trades(message);
  return (places.mentions("geo.kind_no_map_has") || places.mentions("geo.kind_beyond_the_maps") ||
          ends_in_a_kind(places, place_kind_endings().beyond_the_maps)) &&
         !places.mentions("geo.kind_a_map_has");
}

std::optional<std::string> unknown_place_named_in(const Message& message) {
  if (city_named_in(message)) return std::nullopt;
  const std::vector<std::string_view> words = words_of(message.text());
  const auto capitalised = [](std::string_view word) {
    const std::string_view first = first_chars(word, 1);
    return to_upper(first) + std::string(word.substr(first.size()));
  };
  for (std::size_t at = 1; at < words.size(); ++at)
    if (const std::string_view word = words[at];
        is_named_as_a_settlement(std::span(words).first(at)) && char_count(word) >= kShortestUnknownName &&
        std::ranges::none_of(word, is_ascii_digit) && !Message(word).mentions("geo.no_place_name") &&
        !word_names_a_kind_of_place(word))
      return capitalised(word);
  for (std::size_t at = 0; at + 1 < words.size(); ++at) {
    if (!Message(words[at]).mentions("geo.leads_to_a_place")) continue;
    std::size_t next = at + 1;
    std::optional<std::string_view> postcode;
    bool has_article = false, has_count = false;
    for (; next < words.size() && is_filler(words[next]); ++next) {
      if (is_postcode(words[next]) && !postcode) postcode = words[next];
      has_article = has_article || Message(words[next]).mentions("geo.article");
      has_count = has_count || (std::ranges::all_of(words[next], is_ascii_digit) && !is_postcode(words[next]));
    }
    // "nach dem Essen", "in der Halle": a noun, not a town; "340 Seiten von 425 Gelesen": an amount, not a place.
    if ((has_article || has_count) && !postcode) continue;
    // A postcode without a town of a known name is named by its digits: "Für 79098 habe ich keine Karte".
    if (next == words.size()) return postcode ? std::optional<std::string>(*postcode) : std::nullopt;
    const std::string_view word = words[next];
    const bool is_name = char_count(word) >= kShortestUnknownName && std::ranges::none_of(word, is_ascii_digit);
    if (!is_name || Message(word).mentions("geo.no_place_name") || word_names_a_kind_of_place(word)) {
      if (postcode) return std::string(*postcode);
      continue;
    }
    return capitalised(word);
  }
  return std::nullopt;
}

std::optional<PlaceOfAMapCity> place_of_a_map_city_named_in(const Message& message) { return place_named_in(message); }

std::optional<PlaceOfAMapCity> place_of_a_map_city_called(std::string_view name, GeoPoint where) {
  const std::string region = geo_cell_id(where, CellResolution::Region);
  for (const CityWithAMap& area : cities_with_a_map())
    if (is_one_of(name, area.districts) || is_one_of(name, area.shared_names))
      if (std::optional<GeoCityEntry> city = table_entry(area.city);
          city && geo_cell_id({city->lat, city->lng}, CellResolution::Region) == region)
        return PlaceOfAMapCity{
            .name = std::string(name), .city = std::move(*city), .is_on_the_map = is_one_of(name, area.on_the_map)};
  return std::nullopt;
}

GeoCityEntry location_of(const PlaceOfAMapCity& place) {
  GeoCityEntry location{.name = place.name, .lat = place.city.lat, .lng = place.city.lng};
  const std::string region = geo_cell_id({place.city.lat, place.city.lng}, CellResolution::Region);
  for (const TownMention& mention : town_names_in(place.name))
    if (geo_cell_id({mention.town->lat, mention.town->lng}, CellResolution::Region) == region) {
      location.lat = mention.town->lat;
      location.lng = mention.town->lng;
    }
  return location;
}

/// The city that `clause` names, or the place beyond its map that the clause puts the user in.
std::optional<GeoCityEntry> place_of_clause(const Message& clause) {
  std::optional<GeoCityEntry> city = city_named_in(clause);
  if (!city) return std::nullopt;
  const std::optional<PlaceOfAMapCity> place = place_named_in(clause);
  if (place && !place->is_on_the_map && place->city.name == city->name) return location_of(*place);
  return city;
}

bool tells_of_someone_else(const Message& clause) {
  // "unser Städtchen heißt Kulmbach" tells of the user's own town.
  return clause.mentions("geo.tells_of_someone") && !clause.mentions("geo.settlement") &&
         !clause.mentions("geo.the_user");
}

/// `clause` without the word right after each kind of place: "Krankenhaus Eppendorf", "Apotheke Linden" and "Klinikum
/// Bethel" name the place by its part of town.
Message without_names_after_kinds(const Message& clause) {
  const std::vector<std::string_view> words = words_of(clause.text());
  std::string text = clause.text();
  for (std::size_t at = 1; at < words.size(); ++at)
    if (word_names_a_kind_of_place(words[at - 1]) && !word_names_a_kind_of_place(words[at]))
      text.replace(words[at].data() - clause.text().data(), words[at].size(), std::string(words[at].size(), ' '));
  return Message(text);
}

std::vector<std::string_view> clauses_of(std::string_view text) {
  std::vector<std::string_view> clauses;
  for (const std::string_view piece :
       split_words(text, [](char32_t character) { return std::u32string_view(U",;.!?–:").contains(character); })) {
    const std::vector<std::string_view> words = words_of(piece);
    std::size_t start = 0;
    for (std::size_t at = 0; at < words.size(); ++at)
      if (Message(words[at]).mentions("geo.joins_clauses") && at > 0) {
        const std::size_t end = words[at].data() - piece.data();
        clauses.push_back(piece.substr(start, end - start));
        start = end + words[at].size();
      }
    clauses.push_back(piece.substr(start));
  }
  return clauses;
}

std::optional<GeoCityEntry> place_stated_in(const Message& message) {
  // "wohn ja in Dortmund aber bin grad in Bochum auffe Arbeit": where the user is now outweighs their home.
  for (const std::string_view clause : std::views::reverse(clauses_of(message.text())))
    if (const Message piece(clause);
        piece.mentions("geo.here_now") && !piece.mentions("geo.beside_a_town") && !tells_of_someone_else(piece))
      if (std::optional<GeoCityEntry> city = place_of_clause(piece)) return city;
  const std::vector<std::string_view> clauses =
      split_words(message.text(), [](char32_t character) { return std::u32string_view(U",;.!?").contains(character); });
  // "bin nach Dortmund gezogen …, mein Alter ist ja in Bochum geblieben", "bin in München zu Besuch, wohn eigentlich in
  // Passau", "bin in Hamburg, wo ist das Krankenhaus Eppendorf": a clause of someone else's town, of the user's home
  // elsewhere or of a place named by its part of town gives way to one of where the user is.
  std::optional<GeoCityEntry> elsewhere;
  // "bin in Augsburg, brauch ne Apotheke am Königsplatz": a square named alone lies in the town that the message names.
  const std::optional<GeoCityEntry> town_of_the_message = city_named_in(message);
  const auto names_a_square_elsewhere = [&](const Message& piece, const GeoCityEntry& city) {
    return town_of_the_message && town_of_the_message->name != city.name && !table_city_named_in(piece) &&
           !town_named_in(piece);
  };
  for (const std::string_view clause : std::views::reverse(clauses))
    if (const Message piece(clause); std::optional<GeoCityEntry> city = place_of_clause(piece)) {
      if (names_a_square_elsewhere(piece, *city)) continue;
      // "Eichenzell, so n Kaff bei Fulda": the town beside which the user's lies is not where they are.
      if (piece.mentions("geo.beside_a_town")) continue;
      if (!tells_of_someone_else(piece) && !piece.mentions("geo.home_elsewhere") &&
          place_of_clause(without_names_after_kinds(piece)))
        return city;
      if (!elsewhere) elsewhere = std::move(city);
    }
  if (elsewhere) return elsewhere;
  // "wohn in Castrop, das is neben Dortmund": the town beside the user's is no place of theirs.
  std::string text = message.text();
  for (const std::string_view clause : clauses_of(message.text()))
    if (Message(clause).mentions("geo.beside_a_town"))
      text.replace(clause.data() - message.text().data(), clause.size(), std::string(clause.size(), ' '));
  return place_of_clause(Message(text));
}

/// Whether `town` is named in full where a city of the table shares its first word: "Frankfurt (Oder)" in
/// "frankfurt oder apotheke" is not Frankfurt am Main.
bool names_the_town_in_full(const Message& message, const GeoCityEntry& city, const GeoCityEntry& town) {
  const std::string town_name = to_lower(town.name);
  const std::string city_name = to_lower(city.name);
  const std::vector<std::string_view> town_words = words_of(town_name);
  const std::vector<std::string_view> city_words = words_of(city_name);
  if (town.name == city.name || town_words.size() < 2 || town_words.front() != city_words.front()) return false;
  const std::vector<std::string_view> words = words_of(message.lower());
  return std::ranges::search(words, town_words).begin() != words.end();
}

/// Whether every word of the message that names a city of the table comes right after a word of where one comes from:
/// "ich komm eigentlich aus Dortmund, bin aber grad in Rostock".
bool table_city_is_only_an_origin(const Message& message) {
  const std::vector<std::string_view> words = words_of(message.lower());
  bool named = false;
  for (std::size_t at = 0; at < words.size(); ++at) {
    if (!is_city_word(words[at]) && !is_city_adjective(words[at])) continue;
    named = true;
    const std::size_t from = at >= 2 ? at - 2 : 0;
    const bool origin =
        std::any_of(words.begin() + static_cast<std::ptrdiff_t>(from), words.begin() + static_cast<std::ptrdiff_t>(at),
                    [](std::string_view word) { return Message(word).mentions("geo.origin"); });
    if (!origin) return false;
  }
  return named;
}

std::optional<GeoCityEntry> city_named_in(const Message& message) {
  if (const GeoCityEntry* city = table_city_named_in(message)) {
    const std::optional<GeoCityEntry> town = town_named_in(message);
    if (town && town->name != city->name && table_city_is_only_an_origin(message)) return town;
    return town && names_the_town_in_full(message, *city, *town) ? *town : *city;
  }
  if (std::optional<PlaceOfAMapCity> place = place_named_in(message)) {
    // "bin in Augsburg, brauch ne Apotheke am Königsplatz": a town named far from the city of a square of the same
    // name is where the square is looked for.
    if (const std::optional<GeoCityEntry> town = town_named_in(message);
        town && town->name != place->city.name &&
        haversine_distance_m({town->lat, town->lng}, {place->city.lat, place->city.lng}) > kFarthestDistrictM)
      return town;
    return place->city;
  }
  // "in Minga", "FFM, Apotheke?": a city of the table by another name is the table's entry, with its map.
  if (std::optional<GeoCityEntry> town = town_named_in(message)) {
    if (std::optional<GeoCityEntry> entry = table_entry(town->name)) return entry;
    return town;
  }
  if (const std::optional<std::string_view> postcode = postcode_named_in(message)) return city_of_postcode(*postcode);
  if (std::optional<GeoCityEntry> town = town_by_adjective_in(message)) return town;
  return town_misspelt_in(message);
}

}  // namespace oxel
