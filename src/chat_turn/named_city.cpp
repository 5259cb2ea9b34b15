#include "chat_turn/named_city.h"

#include <ranges>

#include "reading/towns.h"

namespace oxel {
namespace {

using Words = std::span<const std::string_view>;

/// Shorter words are mostly abbreviations ("in do") or words of their own ("ins", "hof"), and name a place only
/// where they are introduced as one.
constexpr std::size_t kShortestUnknownName = 5;

bool is_city_word(std::string_view word) {
  return std::ranges::any_of(known_cities(),
                             [word](const GeoCityEntry& city) { return is_one_of(word, city.match_words); });
}

bool is_city_adjective(std::string_view word) {
  return word.ends_with("er") && is_city_word(word.substr(0, word.size() - 2));
}

/// A postcode before the name ("in 34117 Kassel") is filler too.
bool is_filler(std::string_view word) {
  return Message(word).mentions("geo.filler") || std::ranges::all_of(word, is_ascii_digit);
}

bool names_a_kind_of_place(std::string_view word) { return Message(word).mentions("geo.names_a_kind_of_place"); }

bool stands_as_place(Words before, Words behind) {
  for (const std::string_view word : std::views::reverse(before))
    if (!is_filler(word)) return Message(word).mentions("geo.leads_to_a_place");
  return std::ranges::all_of(behind, is_filler);
}

/// "Apotheke Bielefeld" and "Bielefeld Apotheke" name the town beside what is looked for there.
bool stands_beside_a_kind_of_place(Words before, Words behind) {
  return (!before.empty() && names_a_kind_of_place(before.back())) ||
         (!behind.empty() && names_a_kind_of_place(behind.front()));
}

const GeoCityEntry* table_city_named_in(const Message& message) {
  const std::vector<std::string_view> all_words = words_of(message.lower());
  const Words words = all_words;
  Texts places;
  for (std::size_t at = 0; at < words.size(); ++at) {
    const std::string_view word = words[at];
    const bool is_name = is_city_word(word);
    if (!is_name && !is_city_adjective(word)) continue;
    const bool is_plain = is_name && word != "essen" && !is_ascii_digit(word.front());
    if (is_plain || stands_as_place(words.first(at), words.subspan(at + 1))) places.emplace_back(word);
  }
  return match_city_alias(join(places, " "));
}

std::optional<GeoCityEntry> town_named_in(const Message& message) {
  const std::vector<std::string_view> all_words = words_of(message.text());
  const Words words = all_words;
  for (const TownMention& mention : town_names_in(message.text())) {
    const auto first =
        std::ranges::find_if(words, [&](std::string_view word) { return word.data() >= mention.words.data(); });
    const auto behind = std::ranges::find_if(
        words, [&](std::string_view word) { return word.data() >= mention.words.data() + mention.words.size(); });
    const Words before_words = words.first(first - words.begin());
    const Words behind_words = words.subspan(behind - words.begin());
    const bool is_long_name = char_count(mention.words) >= kShortestUnknownName;
    if (stands_as_place(before_words, behind_words) ||
        (is_long_name && stands_beside_a_kind_of_place(before_words, behind_words)))
      return GeoCityEntry{.name = mention.town->name, .lat = mention.town->lat, .lng = mention.town->lng};
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> unknown_place_named_in(const Message& message) {
  if (city_named_in(message)) return std::nullopt;
  const std::vector<std::string_view> words = words_of(message.text());
  for (std::size_t at = 0; at + 1 < words.size(); ++at) {
    if (!Message(words[at]).mentions("geo.leads_to_a_place")) continue;
    std::size_t next = at + 1;
    while (next < words.size() && is_filler(words[next])) ++next;
    if (next == words.size()) return std::nullopt;
    const std::string_view word = words[next];
    const bool is_name = char_count(word) >= kShortestUnknownName && std::ranges::none_of(word, is_ascii_digit);
    if (!is_name || Message(word).mentions("geo.no_place_name") || names_a_kind_of_place(word)) continue;
    const std::string_view first = first_chars(word, 1);
    return to_upper(first) + std::string(word.substr(first.size()));
  }
  return std::nullopt;
}

std::optional<GeoCityEntry> city_named_in(const Message& message) {
  if (const GeoCityEntry* city = table_city_named_in(message)) return *city;
  return town_named_in(message);
}

}  // namespace oxel
