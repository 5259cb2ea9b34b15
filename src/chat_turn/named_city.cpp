#include "chat_turn/named_city.h"

#include <ranges>

namespace oxel {
namespace {

using Words = std::span<const std::string_view>;

bool is_city_word(std::string_view word) {
  return std::ranges::any_of(known_cities(),
                             [word](const GeoCityEntry& city) { return is_one_of(word, city.match_words); });
}

bool is_city_adjective(std::string_view word) {
  return word.ends_with("er") && is_city_word(word.substr(0, word.size() - 2));
}

bool is_filler(std::string_view word) { return Message(word).mentions("geo.filler"); }

bool stands_as_place(Words before, Words behind) {
  for (const std::string_view word : std::views::reverse(before))
    if (!is_filler(word)) return Message(word).mentions("geo.leads_to_a_place");
  return std::ranges::all_of(behind, is_filler);
}

}  // namespace

const GeoCityEntry* city_named_in(const Message& message) {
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

}  // namespace oxel
