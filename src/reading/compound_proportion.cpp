/*
 * Reads a message as two cases of the same work and writes the sum that turns the one unpaired
 * measure into its value in the second case. Each number becomes a `Measure` through `measure_at`,
 * and `compound_proportion_in` groups these by `kind`, so that each kind is a pair except the one
 * asked for. Roles then decide whether a pair scales the result up or down. Any step that finds no
 * clear reading gives nothing for the whole message. The word lists are shared and only read.
 */
#include "reading/compound_proportion.h"

#include <map>

#include "reading/amounts.h"
#include "reading/story_words.h"
#include "support/assets.h"

namespace oxel {
namespace {

// `agents`, `outputs` and `repeats` are compared with the beginning of a noun, while `stay_apart`,
// `questions` and `articles` must equal the whole folded word.
struct ProportionWords {
  std::string comment;
  Texts agents;
  Texts outputs;
  Texts repeats;
  Texts questions;
  Texts long_asked;
  Texts conditions;
  std::string comment_stay_apart;
  Texts stay_apart;
  /// Between two numbers, these make a sum of them.
  Texts operators;
  Texts articles;
  std::string comment_articles;
};
// Boost.Describe knows only the members named here, so a new word list has to be added in both
// places.
BOOST_DESCRIBE_STRUCT(ProportionWords, (),
                      (comment, agents, outputs, repeats, questions, long_asked, conditions, comment_stay_apart,
                       stay_apart, operators, articles, comment_articles))

const ProportionWords& proportion_words() {
  static const ProportionWords words = read_asset<ProportionWords>("reading/proportion_words.json");
  return words;
}

/// Those who work, the time they take, and what they do.
enum class Role { Unknown, Agent, Time, Output };

/// A number of the message, with the kind of thing it counts.
struct Measure {
  // Index into the words of the story: the number itself, or the article where a "ein" stands for
  // 1. Sorting and the split into cases go by it.
  std::size_t word = 0;
  Fraction value;
  /// The unit's quantity, or the stem of the noun counted.
  std::string kind;
  Role role = Role::Unknown;
  /// As the result shows it: "kg", "Tage", "Eier".
  std::string shown;
  bool is_money = false;
};

/// The stem that the singular and plural of a noun share: "haus" of "häuser", "wand" of "wände".
std::string kind_of_noun(std::string_view noun) {
  // Umlauts spelled out lose their "e" before the cut: "waende" becomes "wande", then "wand". A
  // cut after five letters would part it from "wand".
  const std::string plain = replace_all(replace_all(replace_all(noun, "ae", "a"), "oe", "o"), "ue", "u");
  return plain.substr(0, std::min<std::size_t>(plain.size(), 4));
}

// Expects a number at `index`. Zero and negative values give nothing, since a value may end up as
// a divisor.
std::optional<Measure> measure_at(const StoryText& text, std::size_t index) {
  const ProportionWords& lexicon = proportion_words();
  const NumberPart& number = *text.words[index].number;
  auto value = amount_of(number);
  if (!value || value->to_double() <= 0) return std::nullopt;
  Measure measure{.word = index, .value = *value};
  if (const ChatUnit* unit = text.unit_behind(index)) {
    measure.kind = unit->quantity;
    // Each unit that is not a time counts as output, money included.
    measure.role = unit->quantity == "Zeit" ? Role::Time : Role::Output;
    measure.is_money = unit->quantity == "Geldbetrag";
    // The result is shown in the unit of the measure told: days as the word, others by their symbol.
    const bool is_days = unit->quantity == "Zeit" && unit_scale(*unit).to_double() >= 86400;
    measure.shown = is_days ? std::string(text.words[index + 1].span.in(text.message)) : unit->symbol;
    // The sum converts no units, so 2 h and 30 min must not pair up: the symbol makes them two
    // kinds.
    measure.kind += "/" + unit->symbol;
    return measure;
  }
  const std::string noun = text.behind(index);
  if (noun.size() < 2 || !std::ranges::all_of(to_chars(noun), is_alphabetic)) return std::nullopt;
  measure.kind = kind_of_noun(noun);
  measure.shown = std::string(text.words[index + 1].span.in(text.message));
  // The first list that matches wins; a noun of none stays `Unknown` until the whole message can
  // be weighed.
  if (begins_with_any(noun, lexicon.repeats))
    measure.role = Role::Time;
  else if (begins_with_any(noun, lexicon.agents))
    measure.role = Role::Agent;
  else if (begins_with_any(noun, lexicon.outputs))
    measure.role = Role::Output;
  return measure;
}

}  // namespace

std::optional<PriceQuestion> compound_proportion_in(std::string_view message) {
  const ProportionWords& lexicon = proportion_words();
  const StoryText text = story_text_of(message);
  const std::vector<std::size_t> numbers = text.numbers();
  // Four numbers can be enough, because an article may supply the fifth measure.
  if (numbers.size() < 4 || numbers.size() > 9 ||
      std::ranges::any_of(text.words,
                          [&](const StoryWord& word) { return is_one_of(word.folded, lexicon.stay_apart); }) ||
      text.joins_numbers(lexicon.operators))
    return std::nullopt;
  std::vector<Measure> measures;
  for (std::size_t index : numbers) {
    auto measure = measure_at(text, index);
    if (!measure) return std::nullopt;
    measures.push_back(*measure);
  }
  // "ein wasserhahn ... 2 wasserhähne", "für ein haus ... für 2 häuser": one of what is counted elsewhere.
  for (std::size_t index = 0; index + 1 < text.words.size(); ++index) {
    if (text.words[index].number || !is_one_of(text.words[index].folded, lexicon.articles) ||
        text.words[index + 1].number)
      continue;
    const std::string kind = kind_of_noun(text.words[index + 1].folded);
    const auto found = std::ranges::find_if(measures, [&](const Measure& other) { return other.kind == kind; });
    if (kind.size() < 3 || found == measures.end()) continue;
    // Copied before `push_back`, which may move the vector's elements and leave `found` dangling.
    Measure one = *found;
    one.word = index;
    one.value = *Fraction::of(1, 1);
    one.shown = std::string(text.words[index + 1].span.in(text.message));
    measures.push_back(one);
  }
  std::ranges::sort(measures, {}, &Measure::word);
  if (measures.size() % 2 == 0) return std::nullopt;
  std::map<std::string, std::vector<const Measure*>> kinds;
  // The map points into `measures`, so nothing may be added or sorted from here on.
  for (const Measure& measure : measures) kinds[measure.kind].push_back(&measure);
  const Measure* told = nullptr;
  for (const auto& [kind, of_kind] : kinds) {
    if (of_kind.size() == 1) {
      if (told) return std::nullopt;
      told = of_kind.front();
    } else if (of_kind.size() != 2) {
      return std::nullopt;
    }
  }
  if (!told) return std::nullopt;
  // Nouns of no list: the first named does the work where nobody else does, the next is what is done.
  std::map<Role, int> roles;
  for (const auto& [kind, of_kind] : kinds) ++roles[of_kind.front()->role];
  std::map<std::string, Role> unknown_roles;
  bool has_agent = roles[Role::Agent] > 0, has_output = roles[Role::Output] > 0;
  // Goes in the order of the message, which the sort above provides. A third unlisted kind, or one
  // whose role is already filled, ends the reading.
  for (const Measure& measure : measures) {
    if (measure.role != Role::Unknown || unknown_roles.contains(measure.kind)) continue;
    if (!has_agent) {
      unknown_roles[measure.kind] = Role::Agent;
      has_agent = true;
    } else if (!has_output) {
      unknown_roles[measure.kind] = Role::Output;
      has_output = true;
    } else {
      return std::nullopt;
    }
  }
  // `at` cannot throw: the loop above gave every unknown kind a role or returned.
  const auto role_of = [&](const Measure& measure) {
    return measure.role == Role::Unknown ? unknown_roles.at(measure.kind) : measure.role;
  };
  int outputs = 0;
  for (const auto& [kind, of_kind] : kinds) outputs += role_of(*of_kind.front()) == Role::Output;
  if (outputs > 1) return std::nullopt;
  // The case told and the case asked: split where the question begins, or, where it comes first, at "wenn".
  std::size_t question = text.words.size();
  for (std::size_t index = 0; index < text.words.size(); ++index)
    if (!text.words[index].number && is_one_of(text.words[index].folded, lexicon.questions)) {
      question = index;
      break;
    }
  if (question == text.words.size()) return std::nullopt;
  // With the question first, as in "wie lange brauchen 8 arbeiter, wenn 6 arbeiter 12 tage
  // brauchen", what follows "wenn" is the case told. A condition word within two words of the
  // question word does not count.
  const auto is_told_case = [&](const Measure& measure) {
    if (numbers.front() < question) return measure.word < question;
    for (std::size_t index = question; index < measure.word; ++index)
      if (text.is(index, lexicon.conditions) && index > question + 2) return true;
    return false;
  };
  // An unpaired measure in the case asked would leave no value to scale.
  if (!is_told_case(*told)) return std::nullopt;
  const Role asked = role_of(*told);
  if (text.near(question, question + 1, lexicon.long_asked) && asked != Role::Time) return std::nullopt;
  std::string sum = sum_text(told->value);
  // Factors follow the map's order of kinds, not the message: 6 workers, 4 walls and 12 days
  // against 8 workers and 6 walls give "12 * 6 / 8 * 6 / 4", which is 13.5 days.
  for (const auto& [kind, of_kind] : kinds) {
    if (of_kind.size() != 2) continue;
    const bool first_told = is_told_case(*of_kind[0]);
    // Both values in one case give no ratio between the cases.
    if (first_told == is_told_case(*of_kind[1])) return std::nullopt;
    const Measure *before = first_told ? of_kind[0] : of_kind[1], *now = first_told ? of_kind[1] : of_kind[0];
    const Role role = role_of(*before);
    // Direct means now over before. For a time asked, only output is direct; workers and a second
    // kind of time, such as hours a day, are inverse. For output asked, workers and time are both
    // direct.
    bool direct = false;
    if (asked == Role::Output && role != Role::Output)
      direct = true;
    else if (asked == Role::Time)
      direct = role == Role::Output;
    else if (asked == Role::Agent)
      direct = role == Role::Output;
    else
      return std::nullopt;
    sum += direct ? fmt::format(" * {} / {}", sum_text(now->value), sum_text(before->value))
                  : fmt::format(" * {} / {}", sum_text(before->value), sum_text(now->value));
  }
  PriceQuestion found{.sum = sum, .is_money = told->is_money, .unit = told->is_money ? "" : told->shown};
  // A 1 taken from an article has no number in the message to mark as used.
  for (const Measure& measure : measures)
    if (text.words[measure.word].number) found.reading.use(text.words[measure.word].span);
  return found;
}

}  // namespace oxel
