#include "reading/supplies.h"

#include "reading/number_tokens.h"
#include "reading/units.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/fraction.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

const TextCatalogue kSupplyTexts("reading/texts.txt");

struct SupplyWords {
  std::string comment;
  Texts people;
  Texts each;
  Texts containers;
  Texts asks;
  Texts remainder;
  Texts costs;
  Texts clause_ends;
  /// "30 % vom buch": a share in percent, which no count of heads and containers answers.
  Texts percent_signs;
  Texts not_containers;
  /// "am tag", "in einer woche": a share per a period, which a rate story reads.
  Texts periods;
  /// "12 flaschen à 0,75 l", "3 gläser zu je 0,2 l": so many of a size each.
  Texts sized_each;
};
BOOST_DESCRIBE_STRUCT(SupplyWords, (),
                      (comment, people, each, containers, asks, remainder, costs, clause_ends, percent_signs,
                       not_containers, periods, sized_each))

const SupplyWords& supply_words() {
  static const SupplyWords words = read_asset<SupplyWords>("reading/supply_words.json");
  return words;
}

/// "säcke" and "sack", "busse" and "bus", "kisten" and "kiste": one noun, singular or plural.
bool same_noun(std::string_view a, std::string_view b) {
  const std::string x = replace_all(replace_all(replace_all(std::string(a), "ae", "a"), "oe", "o"), "ue", "u");
  const std::string y = replace_all(replace_all(replace_all(std::string(b), "ae", "a"), "oe", "o"), "ue", "u");
  const std::size_t shorter = std::min(x.size(), y.size());
  if (shorter < 3) return x == y;
  const std::size_t needed = std::min<std::size_t>(4, shorter);
  return x.compare(0, needed, y, 0, needed) == 0;
}

/// "luftballons" and "ballons": a compound and its last part name one thing.
bool is_compound_of(std::string_view a, std::string_view b) {
  const std::string_view longer = a.size() >= b.size() ? a : b, shorter = a.size() >= b.size() ? b : a;
  return shorter.size() >= 4 && longer.ends_with(shorter);
}

bool is_word(const NumberToken& token) {
  return !token.number && std::ranges::any_of(to_chars(token.folded), is_alphabetic);
}

enum class Role { Heads, Each, Holds, Needed, Cost };

struct Told {
  const NumberToken* number;
  Role role;
  /// In the SI unit of its unit, where it has one.
  Fraction value;
  const ChatUnit* unit = nullptr;
  /// The word behind it, past its unit: "flaschen" of "2 flaschen", "fleisch" of "250 g fleisch".
  std::string noun;
  /// The size of each of a count: "0,75 l" of "12 flaschen à 0,75 l".
  const NumberToken* sized = nullptr;
};

std::string shown_number(const NumberToken& number, std::string_view message) {
  const auto value = Fraction::from_decimal(plain_number(number.number->value));
  std::string text =
      value ? value->decimal_text().value_or(plain_number(number.number->value)) : plain_number(number.number->value);
  text = replace_all(text, ".", ",");
  if (const auto unit = unit_behind(message, number.span)) text += " " + std::string(unit->span.in(message));
  return text;
}

std::string shown_value(const Told& told, std::string_view message) {
  const std::string count = shown_number(*told.number, message);
  return told.sized ? "(" + count + " · " + shown_number(*told.sized, message) + ")" : count;
}

}  // namespace

std::optional<SupplyQuestion> supply_question_in(std::string_view message) {
  const SupplyWords& lexicon = supply_words();
  const std::vector<NumberToken> tokens = number_tokens_in(message);
  for (std::size_t index = 0; index + 1 < tokens.size(); ++index)
    if (tokens[index].number && is_one_of(tokens[index + 1].folded, lexicon.percent_signs)) return std::nullopt;
  if (std::ranges::any_of(tokens, [&](const NumberToken& token) { return is_one_of(token.folded, lexicon.periods); }))
    return std::nullopt;
  // "wie viele kisten", "wie viel kg fleisch", "wie viel bleibt übrig": what is asked.
  std::optional<std::size_t> asked;
  for (std::size_t index = 0; index + 1 < tokens.size() && !asked; ++index)
    if (is_one_of(tokens[index].folded, {"viel", "viele", "wieviel", "wieviele"}) && is_word(tokens[index + 1]))
      asked = index + 1;
  // "was bleibt übrig" asks what is left without "wie viel".
  const auto remainder_from = [&](std::size_t from) {
    return std::ranges::any_of(
        tokens.begin() + static_cast<std::ptrdiff_t>(from), tokens.end(),
        [&](const NumberToken& token) { return is_word(token) && is_stem_word(token.folded, lexicon.remainder); });
  };
  if (!asked && !(std::ranges::any_of(tokens, [](const NumberToken& token) { return token.folded == "was"; }) &&
                  remainder_from(0)))
    return std::nullopt;
  const ChatUnit* asked_unit = asked ? unit_spelled(folded_for_units(tokens[*asked].span.in(message))) : nullptr;
  // "wie viel hat sie" asks for an amount, not for a container called "hat".
  const std::string asked_noun =
      asked && !asked_unit && !is_one_of(tokens[*asked].folded, lexicon.not_containers) ? tokens[*asked].folded : "";
  const bool asks_remainder = remainder_from(asked.value_or(0));

  // The clause of each token: from one clause end to the next.
  std::vector<std::size_t> clause(tokens.size());
  for (std::size_t index = 0, id = 0; index < tokens.size(); ++index) {
    if (!tokens[index].number && is_one_of(tokens[index].folded, lexicon.clause_ends)) ++id;
    clause[index] = id;
  }
  const auto in_clause = [&](std::size_t at, auto&& test) {
    for (std::size_t index = 0; index < tokens.size(); ++index)
      if (clause[index] == clause[at] && index != at && test(tokens[index], index)) return true;
    return false;
  };
  // "ein blech ergibt 16 stücke, wie viele bleche": what is asked for is a container where a clause tells what one
  // holds, as surely as where the word is a known container.
  const bool tells_what_one_holds =
      !asked_noun.empty() && std::ranges::any_of(std::views::iota(std::size_t{0}, tokens.size()), [&](std::size_t at) {
        return at != *asked && is_word(tokens[at]) && same_noun(tokens[at].folded, asked_noun) &&
               in_clause(at, [](const NumberToken& other, std::size_t) { return other.number.has_value(); });
      });
  const bool asks_containers =
      !asked_noun.empty() && (is_one_of(asked_noun, lexicon.containers) || tells_what_one_holds);
  if (!asks_containers && !asked_unit && !asks_remainder) return std::nullopt;

  std::vector<Told> told;
  for (std::size_t index = 0; index < tokens.size(); ++index) {
    const NumberToken& token = tokens[index];
    if (!token.number) continue;
    if (token.number->value < 0) return std::nullopt;
    const auto unit = unit_behind(message, token.span);
    const ChatUnit* chat_unit = unit ? unit_spelled(folded_for_units(unit->span.in(message))) : nullptr;
    std::size_t behind = index + 1;
    while (behind < tokens.size() && unit && tokens[behind].span.begin < unit->span.end) ++behind;
    const std::string noun = behind < tokens.size() && is_word(tokens[behind]) ? tokens[behind].folded : "";
    auto value = Fraction::from_decimal(plain_number(token.number->value));
    if (!value) return std::nullopt;
    if (chat_unit)
      if (const auto si = *value * unit_scale(*chat_unit)) value = si;
    // "3 kisten" counts the containers asked for: a question for another reader.
    if (!asked_noun.empty() && !noun.empty() && same_noun(noun, asked_noun)) return std::nullopt;
    const bool names_container = !asked_noun.empty() && in_clause(index, [&](const NumberToken& other, std::size_t) {
      return is_word(other) && same_noun(other.folded, asked_noun);
    });
    // "wir sind 12": the heads, named by who they are.
    const bool we_are = index >= 2 && is_one_of(tokens[index - 2].folded, {"wir", "sind"}) &&
                        is_one_of(tokens[index - 1].folded, {"sind", "waren", "wir"});
    const bool of_people = is_stem_word(noun, lexicon.people) || we_are;
    const bool each =
        (index > 0 && is_one_of(tokens[index - 1].folded, lexicon.each)) ||
        in_clause(index, [&](const NumberToken& other, std::size_t at) {
          // "jeder der 24 schüler" names the heads in the clause of each one.
          return is_one_of(other.folded, lexicon.each) && !(of_people && at + 1 < tokens.size() && at < index);
        });
    const bool costs = chat_unit && chat_unit->quantity == "Geldbetrag" &&
                       in_clause(index, [&](const NumberToken& other, std::size_t) {
                         return is_word(other) && is_stem_word(other.folded, lexicon.costs);
                       });
    Role role = names_container && asks_containers                                               ? Role::Holds
                : of_people && !(index > 0 && is_one_of(tokens[index - 1].folded, lexicon.each)) ? Role::Heads
                : each                                                                           ? Role::Each
                : costs                                                                          ? Role::Cost
                                                                                                 : Role::Needed;
    // "jeder der 24 schüler zahlt 12,50 euro": the heads of the clause, and what each one pays.
    if (role == Role::Each && of_people) role = Role::Heads;
    // "eine kiste hat 12 flaschen à 0,75 l", "jeder trinkt 3 gläser à 0,2 l": a count of things of a size each is
    // that much in all, in the role of the count.
    std::size_t before = index;
    while (before > 0 && !tokens[before - 1].number && is_one_of(tokens[before - 1].folded, lexicon.sized_each))
      --before;
    const std::size_t count_at = before > 1 && is_word(tokens[before - 1]) ? before - 2 : before - 1;
    if (before < index && before > 0 && !told.empty() && chat_unit && told.back().number == &tokens[count_at] &&
        !told.back().unit && clause[count_at] == clause[index]) {
      Told& count = told.back();
      const auto product = count.value * *value;
      if (!product) return std::nullopt;
      count.value = *product;
      count.unit = chat_unit;
      count.sized = &token;
      continue;
    }
    told.push_back({&token, role, *value, chat_unit, noun});
  }
  const auto all = [&](Role role) {
    std::vector<const Told*> found;
    for (const Told& item : told)
      if (item.role == role) found.push_back(&item);
    return found;
  };
  const auto heads = all(Role::Heads), each = all(Role::Each), holds = all(Role::Holds), needed = all(Role::Needed),
             costs = all(Role::Cost);
  if (heads.size() > 1 || each.size() > 1 || holds.size() > 1 || needed.size() > 1) return std::nullopt;
  const auto decimal = [](const Fraction& value) {
    return value.decimal_text().value_or("(" + value.fraction_text() + ")");
  };

  SupplyQuestion found;
  for (const Told& item : told) {
    use_with_unit(found.reading, message, item.number->span);
    if (item.sized) use_with_unit(found.reading, message, item.sized->span);
  }
  // What the group needs in all: heads times each one's share, or the whole told as such.
  std::string need_sum, need_shown;
  const Told* need_of = nullptr;  // what the need is counted in
  if (heads.size() == 1 && each.size() == 1 && needed.empty()) {
    need_sum = decimal(heads[0]->value) + " * " + decimal(each[0]->value);
    need_shown = shown_value(*heads[0], message) + " · " + shown_value(*each[0], message);
    need_of = each[0];
  } else if (needed.size() == 1 && heads.empty() && each.empty()) {
    need_sum = decimal(needed[0]->value);
    need_shown = shown_value(*needed[0], message);
    need_of = needed[0];
  } else if (heads.size() == 1 && each.empty() && needed.empty()) {
    need_sum = decimal(heads[0]->value);
    need_shown = shown_value(*heads[0], message);
    need_of = heads[0];
  } else {
    return std::nullopt;
  }

  if (asks_containers) {
    if (!costs.empty()) return std::nullopt;
    if (holds.empty()) {
      // "wie viele kisten bier für 50 leute": without what each one drinks, the people are no content of a crate.
      if (need_of->noun.empty() || (!heads.empty() && need_of == heads.front())) return std::nullopt;
      found.missing = kSupplyTexts.fill("supply_capacity_missing", "„" + need_of->noun + "“",
                                        "„" + std::string(tokens[*asked].span.in(message)) + "“");
      return found;
    }
    const Told& one = *holds[0];
    // "eine kiste hat 20 flaschen" holds what each one drinks: "2 flaschen", never "250 g" against "20 flaschen".
    const bool alike = (one.unit == nullptr) == (need_of->unit == nullptr) &&
                       (!one.unit || one.unit->quantity == need_of->unit->quantity) &&
                       (one.unit || one.noun.empty() || need_of->noun.empty() || same_noun(one.noun, need_of->noun) ||
                        is_compound_of(one.noun, need_of->noun) ||
                        (is_stem_word(one.noun, lexicon.people) && is_stem_word(need_of->noun, lexicon.people)));
    if (!alike || one.value == Fraction()) return std::nullopt;
    // "ich hab 20 €, ein eis kostet 1,50 €, wie viele eis": what money buys is counted down, not up to containers.
    if (one.unit && one.unit->quantity == "Geldbetrag") return std::nullopt;
    found.sum = fmt::format("{} / {}", need_sum.contains(' ') ? "(" + need_sum + ")" : need_sum, decimal(one.value));
    found.shown = fmt::format("{} / {}", need_shown.contains(' ') ? "(" + need_shown + ")" : need_shown,
                              shown_value(one, message));
    const std::string_view typed = tokens[*asked].span.in(message);
    found.containers = to_upper(first_chars(typed, 1)) + std::string(typed.substr(first_chars(typed, 1).size()));
    return found;
  }
  if (!holds.empty()) return std::nullopt;
  if (asks_remainder) {
    // "jeder der 24 schüler zahlt 12,50 euro, der bus kostet 240 euro": what is paid in less what it costs.
    if (costs.empty() || heads.size() != 1 || each.size() != 1 || !each[0]->unit ||
        each[0]->unit->quantity != "Geldbetrag")
      return std::nullopt;
    found.sum = need_sum;
    found.shown = need_shown;
    for (const Told* cost : costs) {
      found.sum += " - " + decimal(cost->value);
      found.shown += " − " + shown_value(*cost, message);
    }
    found.is_money = true;
    return found;
  }
  // "wie viel kg fleisch": the whole in the unit asked for.
  if (!costs.empty() || !asked_unit || heads.size() != 1 || each.size() != 1 || !each[0]->unit ||
      each[0]->unit->quantity != asked_unit->quantity || asked_unit->offset != "0")
    return std::nullopt;
  const auto scale = unit_scale(*asked_unit).decimal_text();
  if (!scale) return std::nullopt;
  found.sum = fmt::format("{} / {}", need_sum, *scale);
  found.shown = need_shown + " in " + asked_unit->symbol;
  found.unit = asked_unit->symbol;
  return found;
}

}  // namespace oxel
