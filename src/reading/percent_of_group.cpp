#include "reading/percent_of_group.h"

#include "reading/amounts.h"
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
  std::vector<std::pair<std::string, std::string>> opposites;
  std::string comment_opposites;
  Texts not_nouns;
  std::string comment_not_nouns;
};
BOOST_DESCRIBE_STRUCT(GroupPercentWords, (),
                      (comment, percent_signs, count_asked, bounds, bound_comparisons, negations, stay_apart, opposites,
                       comment_opposites, not_nouns, comment_not_nouns))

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
  std::vector<std::size_t> rates, bounds;
  std::optional<std::size_t> group;
  for (std::size_t index : text.numbers()) {
    const NumberPart& number = *text.words[index].number;
    if (number.value <= 0) return std::nullopt;
    if (is_one_of(text.behind(index), lexicon.percent_signs) || text.is(index + 1, lexicon.percent_signs)) {
      rates.push_back(index);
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
  std::string sum = plain_number(text.words[*group].number->value);
  for (std::size_t rate : rates) sum += " * " + plain_number(text.words[rate].number->value) + " %";
  // "40 % mädchen, wie viele jungen": a count asked of the opposite of the part named is the rest of the group.
  const auto opposite_asked = [&] {
    const std::size_t part = rates.back() + 2;
    for (const auto& [one, other] : lexicon.opposites)
      for (const auto& [named, asked] : {std::pair{one, other}, std::pair{other, one}})
        if (text.near(part, part + 2, {named}) && text.near(question + 1, question + 3, {asked})) return true;
    return false;
  };
  // "wie viele kinder ohne haustier": the rest of the last part.
  if (text.near(question, text.words.size(), lexicon.negations) || opposite_asked()) {
    const std::size_t last = rates.back();
    const std::string tail = " * " + plain_number(text.words[last].number->value) + " %";
    sum = sum.substr(0, sum.size() - tail.size()) + " * (1 - " + plain_number(text.words[last].number->value) + " %)";
  }
  PriceQuestion found{.sum = sum, .is_money = false};
  found.reading.use(text.words[*group].span);
  for (std::size_t rate : rates) found.reading.use(text.words[rate].span);
  for (std::size_t bound : bounds) found.reading.use(text.words[bound].span);
  return found;
}

}  // namespace oxel
