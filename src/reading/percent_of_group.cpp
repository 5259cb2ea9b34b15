#include "reading/percent_of_group.h"

#include "reading/amounts.h"
#include "reading/percent_question.h"
#include "reading/story_words.h"
#include "support/assets.h"

namespace oxel {
namespace {

struct GroupPercentWords {
  std::string comment;
  Texts percent_signs;
  Texts count_asked;
  /// "über 65", "unter 18", "älter als 80": a bound that says who is meant.
  Texts bounds;
  Texts bound_comparisons;
  Texts negations;
  Texts stay_apart;
  /// Words beside which a share of the group asks what remains, which the readers of remainders answer.
  Texts shares_apart;
  std::vector<std::pair<std::string, std::string>> opposites;
  std::string comment_opposites;
  Texts not_nouns;
  std::string comment_not_nouns;
  /// "im homeoffice", "im büro": the place where a part of the group is.
  Texts places;
  std::string comment_places;
  Texts refers_back;
};
BOOST_DESCRIBE_STRUCT(GroupPercentWords, (),
                      (comment, percent_signs, count_asked, bounds, bound_comparisons, negations, stay_apart,
                       shares_apart, opposites, comment_opposites, not_nouns, comment_not_nouns, places, comment_places,
                       refers_back))

const GroupPercentWords& group_percent_words() {
  static const GroupPercentWords words = read_asset<GroupPercentWords>("reading/group_percent_words.json");
  return words;
}

}  // namespace

std::optional<PriceQuestion> percent_of_group_in(std::string_view message) {
  const GroupPercentWords& lexicon = group_percent_words();
  const StoryText text = story_text_of(message);
  if (std::ranges::any_of(text.words, [&](const StoryWord& word) {
        return !word.number && begins_with_any(word.folded, lexicon.stay_apart);
      }))
    return std::nullopt;
  std::size_t question = text.words.size();
  for (std::size_t index = 0; index + 1 < text.words.size(); ++index)
    if (is_one_of(text.words[index].folded, lexicon.count_asked) ||
        (text.words[index].folded == "wie" && is_one_of(text.words[index + 1].folded, {"viele", "viel"}))) {
      question = index;
      break;
    }
  if (question == text.words.size()) return std::nullopt;
  // "wie viel prozent" asks a rate, not a count.
  if (text.near(question, question + 2, lexicon.percent_signs)) return std::nullopt;
  // A rate is a percent ("25 %") or a share of the group ("5/12", "drei viertel"), written as a factor of the sum.
  struct Rate {
    std::size_t first, last;
    std::string factor;
  };
  std::vector<Rate> rates;
  std::vector<std::size_t> bounds;
  std::optional<std::size_t> group;
  const auto typed_share_at = [&](std::size_t index) {
    return index + 2 < text.words.size() && text.words[index + 1].folded == "/" && text.words[index + 2].number &&
           text.words[index + 1].span.begin == text.words[index].span.end &&
           text.words[index + 2].span.begin == text.words[index + 1].span.end;
  };
  const std::vector<std::size_t> numbers = text.numbers();
  for (std::size_t at = 0; at < numbers.size(); ++at) {
    const std::size_t index = numbers[at];
    const NumberPart& number = *text.words[index].number;
    if (number.value <= 0) return std::nullopt;
    if (typed_share_at(index)) {
      const double below = text.words[index + 2].number->value;
      if (below <= number.value || number.value != std::floor(number.value) || below != std::floor(below))
        return std::nullopt;
      rates.push_back({index, index + 2, fmt::format("({}/{})", plain_number(number.value), plain_number(below))});
      ++at;
    } else if (number.spelled && number.spelled->is_share && number.value < 1) {
      rates.push_back({index, index, fmt::format("({}/{})", number.spelled->numerator, number.spelled->denominator)});
    } else if (is_one_of(text.behind(index), lexicon.percent_signs) || text.is(index + 1, lexicon.percent_signs)) {
      rates.push_back({index, index, plain_number(number.value) + " %"});
    } else if (!rates.empty() && (is_one_of(text.before(index), lexicon.bounds) ||
                                  (is_one_of(text.before(index), {"als"}) && index >= 2 &&
                                   begins_with_any(text.words[index - 2].folded, lexicon.bound_comparisons)))) {
      bounds.push_back(index);
    } else if (!group && text.behind(index).size() > 2 && !text.unit_behind(index) &&
               number.value == std::floor(number.value) && !is_one_of(text.behind(index), lexicon.not_nouns) &&
               std::ranges::all_of(to_chars(text.behind(index)), is_alphabetic)) {
      group = index;
    } else {
      return std::nullopt;
    }
  }
  if (!group || rates.empty() || rates.size() > 3) return std::nullopt;
  // "30 % der 240 mitarbeiter in teilzeit, davon 25 % männer": a further rate is of the part before it where a word
  // beside it refers back; "ein drittel krank und ein viertel im urlaub" are two parts of the group, read elsewhere.
  for (std::size_t index = 1; index < rates.size(); ++index) {
    const std::size_t first = rates[index - 1].last + 1;
    if (!text.near(first, rates[index].last + 2, lexicon.refers_back)) return std::nullopt;
  }
  // "24 kinder, 5/12 davon": a share of the group named before it. "ein viertel von 36 schülern hat gefehlt, wie
  // viele waren da" tells of the share first, and who is asked for is read by the stories of shares.
  const bool has_share = std::ranges::any_of(rates, [](const Rate& rate) { return !rate.factor.ends_with('%'); });
  if (std::ranges::any_of(rates,
                          [&](const Rate& rate) { return !rate.factor.ends_with('%') && rate.first < *group; }) ||
      (has_share && std::ranges::any_of(text.words, [&](const StoryWord& word) {
         return !word.number && is_one_of(word.folded, lexicon.shares_apart);
       })))
    return std::nullopt;
  std::string sum = plain_number(text.words[*group].number->value);
  // "40 % mädchen, wie viele jungen": a count asked of the opposite of the part named is the rest of the group.
  const auto opposite_asked = [&] {
    const std::size_t part = rates.back().last + 2;
    for (const auto& [one, other] : lexicon.opposites)
      for (const auto& [named, asked] : {std::pair{one, other}, std::pair{other, one}})
        if (text.near(part, part + 2, {named}) && text.near(question + 1, question + 3, {asked})) return true;
    return false;
  };
  // "3/8 davon sind im homeoffice, wie viele sind im büro": the opposite place after the same word is the rest of the
  // group, the same place the part; "wie viele sind vor ort" names another place in another way, which may be either.
  const auto place_in = [&](std::size_t first, std::size_t last) -> std::optional<std::pair<std::string, std::string>> {
    for (std::size_t at = first; at + 1 < last && at + 1 < text.words.size(); ++at)
      if (!text.words[at].number && is_one_of(text.words[at].folded, lexicon.places) && !text.words[at + 1].number &&
          std::ranges::all_of(to_chars(text.words[at + 1].folded), is_alphabetic))
        return std::pair{text.words[at].folded, text.words[at + 1].folded};
    return std::nullopt;
  };
  const auto part_place = place_in(rates.back().last + 1, question);
  const auto asked_place = place_in(question + 1, text.words.size());
  const bool other_place = part_place && asked_place && part_place->second != asked_place->second;
  // "40 % davon sind im chor, wie viele im sportverein": two places need not part the group; only a pair of
  // opposites ("homeoffice", "büro") does.
  const bool places_part_group =
      other_place && std::ranges::any_of(lexicon.opposites, [&](const auto& pair) {
        return (part_place->second.starts_with(pair.first) && asked_place->second.starts_with(pair.second)) ||
               (part_place->second.starts_with(pair.second) && asked_place->second.starts_with(pair.first));
      });
  if (other_place && (part_place->first != asked_place->first || !places_part_group)) return std::nullopt;
  // "wie viele kinder ohne haustier": the rest of the last part; "15 % sind faul, wie viele sind gut" too.
  const bool denied = text.near(question, text.words.size(), lexicon.negations);
  const std::optional<bool> others = asks_the_others(message, text.words[question].span.begin);
  if (!others && !denied && !opposite_asked() && !other_place) return std::nullopt;
  const bool rest_asked = denied || opposite_asked() || other_place || *others;
  for (std::size_t index = 0; index < rates.size(); ++index)
    sum +=
        index + 1 == rates.size() && rest_asked ? " * (1 - " + rates[index].factor + ")" : " * " + rates[index].factor;
  PriceQuestion found{.sum = sum, .is_money = false};
  // "fehlen", "übrig": the words of the side told and asked were weighed.
  if (others) use_role_words(found.reading, message, {"rest"});
  found.reading.use(text.words[*group].span);
  for (const Rate& rate : rates) found.reading.use({text.words[rate.first].span.begin, text.words[rate.last].span.end});
  for (std::size_t bound : bounds) found.reading.use(text.words[bound].span);
  return found;
}

}  // namespace oxel
