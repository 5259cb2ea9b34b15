/*
 * Turns a question about measured amounts, such as what is left of a length, what is missing, what
 * they come to or how big each part is, into one arithmetic expression. The message is split into
 * words and amounts, and each number outside an amount must then find a role as a multiplier or a
 * divisor. Exactly one kind of question has to remain, and the amounts are converted to one unit
 * before the terms are joined. Doubt at any step gives an empty result instead of a partial sum.
 * The word lists come from an asset that is loaded once and shared by all calls.
 */
#include "reading/amounts_left.h"

#include "reading/amounts.h"
#include "reading/german_notation.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/fraction.h"
#include "support/text.h"

namespace oxel {
namespace {

struct AmountsLeftWords {
  std::string comment;
  Texts quantities;
  Texts left;
  Texts missing;
  Texts whole;
  Texts part;
  Texts each;
  Texts into;
  Texts spans;
  Texts questions;
  Texts ways_round;
  Texts sides;
};
// Reflection sees only the members listed here, so a new list has to be added in both places.
BOOST_DESCRIBE_STRUCT(AmountsLeftWords, (),
                      (comment, quantities, left, missing, whole, part, each, into, spans, questions, ways_round,
                       sides))

const AmountsLeftWords& amounts_left_words() {
  static const AmountsLeftWords words = [] {
    auto read = read_asset<AmountsLeftWords>("reading/amounts_left_words.json");
    // These lists are compared with words already folded by amount_words_of, so they are folded
    // the same way. The sides are compared as the asset spells them and must stand there in folded
    // form.
    for (Texts* list : {&read.left, &read.missing, &read.whole, &read.part, &read.each, &read.into, &read.questions})
      for (std::string& word : *list) word = folded_for_units(word);
    return read;
  }();
  return words;
}

// Accepts any word of letters longer than two bytes, adjectives included, which lets "gleiche"
// follow the 5 in "in 5 gleiche teile".
bool is_noun(std::string_view word) { return word.size() > 2 && std::ranges::all_of(to_chars(word), is_alphabetic); }

}  // namespace

std::optional<PriceQuestion> amounts_left_in(std::string_view message) {
  const AmountsLeftWords& lexicon = amounts_left_words();
  const AmountWords words = amount_words_of(with_decimal_points(message));
  const std::vector<Amount> amounts = amounts_in(words);
  if (amounts.empty() || !has_stem(words, lexicon.questions)) return std::nullopt;
  // "garten 25 m lang und 14 m breit, zaun rundherum, 3 m für das tor": the sizes of a shape.
  const auto sides = std::ranges::count_if(
      lexicon.sides, [&](const std::string& side) { return std::ranges::find(words, side) != words.end(); });
  if (sides >= 2 ||
      std::ranges::any_of(words, [&](const std::string& word) { return is_one_of(word, lexicon.ways_round); }))
    return std::nullopt;
  // One shared quantity is what makes the later conversion to a single unit meaningful.
  const std::string& quantity = amounts.front().unit->quantity;
  if (!is_one_of(quantity, lexicon.quantities) ||
      std::ranges::any_of(amounts, [&](const Amount& amount) { return amount.unit->quantity != quantity; }))
    return std::nullopt;
  const bool asks_left = has_stem(words, lexicon.left), asks_missing = has_stem(words, lexicon.missing),
             asks_whole = has_stem(words, lexicon.whole);
  // The counts: "4 stücke à 75 cm" takes an amount so many times, "in 5 gleiche teile" cuts it.
  std::vector<Fraction> times(amounts.size(), *Fraction::of(1, 1));
  std::optional<Fraction> parts;
  std::size_t numbers_in_amounts = 0, counts = 0;
  // An amount in two units spans both numbers: "2 kg 300 g" adds two here.
  for (const Amount& amount : amounts)
    for (std::size_t at = amount.first; at < amount.end; ++at) numbers_in_amounts += number_at(words, at) ? 1 : 0;
  for (std::size_t at = 0; at < words.size(); ++at) {
    if (std::ranges::any_of(amounts, [&](const Amount& amount) { return at >= amount.first && at < amount.end; }))
      continue;
    const auto count = number_at(words, at);
    if (!count) continue;
    // "ein brett": an article, no count; "und eins 2 kg 400 g": one more of the things, named by its amount.
    const bool in_digits = std::ranges::any_of(words[at], is_ascii_digit);
    if (!in_digits && is_one_of(words[at], {"ein", "eine", "einen", "einem", "einer"})) continue;
    if (!in_digits && words[at] == "eins" &&
        std::ranges::any_of(amounts, [&](const Amount& amount) { return amount.first == at + 1; })) {
      ++counts;
      continue;
    }
    // A number without a clear role rejects the whole message, since leaving it out would falsify
    // the sum.
    if (!count->is_whole() || count->to_double() < 1 || at + 1 >= words.size() || !is_noun(words[at + 1]) ||
        is_one_of(words[at + 1], lexicon.spans))
      return std::nullopt;
    // "4 stücke à 75 cm".
    const auto taken = std::ranges::find_if(amounts, [&](const Amount& amount) {
      return amount.first == at + 3 && is_one_of(words[at + 2], lexicon.each);
    });
    // "in 5 gleiche teile", "auf 4 flaschen".
    const bool cuts = (at >= 1 && is_one_of(words[at - 1], lexicon.into)) ||
                      (at >= 2 && is_one_of(words[at - 2], lexicon.into) && is_noun(words[at - 1]));
    if (taken != amounts.end())
      times[static_cast<std::size_t>(taken - amounts.begin())] = *count;
    else if (cuts && !parts)
      parts = count;
    else
      return std::nullopt;
    ++counts;
  }
  // numbers_in reads the message independently, so a differing total means that some number was
  // overlooked or read differently.
  if (numbers_in_amounts + counts != numbers_in(message).size()) return std::nullopt;
  // Left and missing count as one question because both lead to a difference.
  const int asked = (asks_left || asks_missing ? 1 : 0) + (asks_whole ? 1 : 0) + (parts ? 1 : 0);
  if (asked != 1 || (!parts && amounts.size() < 2) || (parts && amounts.size() != 1)) return std::nullopt;
  // In the unit asked for, else the finest of the message: "240 cm − 75 cm".
  const ChatUnit* unit = asked_unit(words, quantity);
  if (!unit)
    for (const Amount& amount : amounts)
      if (!unit || unit_scale(*amount.unit).to_double() < unit_scale(*unit).to_double()) unit = amount.unit;
  Texts terms, shown;
  for (std::size_t index = 0; index < amounts.size(); ++index) {
    const auto si = amounts[index].in_si();
    const auto value = si ? *si / unit_scale(*unit) : std::nullopt;
    if (!value) return std::nullopt;
    // A value without a finite decimal stays exact as a fraction, bracketed to remain one operand.
    const std::string text = value->decimal_text().value_or("(" + value->fraction_text() + ")");
    const bool counted = times[index] != *Fraction::of(1, 1);
    terms.push_back(counted ? fmt::format("{} * {}", sum_text(times[index]), text) : text);
    shown.push_back(counted
                        ? fmt::format("{} · {} {}", sum_text(times[index]), replace_all(text, ".", ","), unit->symbol)
                        : fmt::format("{} {}", replace_all(text, ".", ","), unit->symbol));
  }
  PriceQuestion found{.is_money = false, .unit = unit->symbol};
  if (parts) {
    found.sum = fmt::format("{} / {}", terms.front(), sum_text(*parts));
    found.shown = fmt::format("{} / {}", shown.front(), sum_text(*parts));
  } else if (asks_whole) {
    found.sum = join(terms, " + ");
    found.shown = join(shown, " + ");
  } else {
    // The first amount named is the one the others are taken from, so message order matters.
    found.sum = join(terms, " - ");
    found.shown = join(shown, " − ");
    const auto left = exact_value_of(found.sum);
    if (!left) return std::nullopt;
    if (left->to_double() < 0) {
      // "ich hab 2 m und brauche 3 stücke à 80 cm, wie viel fehlt": what is needed less what is there. Where more is
      // taken than there was, nothing is left to give.
      if (!asks_missing || amounts.size() != 2) return std::nullopt;
      // For 2 m and three times 80 cm, 200 less 240 gives −40, and swapping the terms gives the
      // missing 40 cm.
      found.sum = terms[1] + " - " + terms[0];
      found.shown = shown[1] + " − " + shown[0];
    }
  }
  for (const NumberPart& number : numbers_in(message)) use_with_unit(found.reading, message, number.span);
  return found;
}

}  // namespace oxel
