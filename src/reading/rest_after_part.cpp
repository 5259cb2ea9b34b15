/*
 * Turns a message with exactly two numbers into a sum for what remains, what results or what a
 * share amounts to. Each number is read together with the percent sign or unit behind it, and the
 * pair is then sorted into a whole and a part. Word lists from an asset choose between two
 * readings: money paid with the rest asked, or a share taken off or put on a measured amount. A
 * message that fits neither gives nothing, and an answer also records which words were read.
 */
#include "reading/rest_after_part.h"

#include "reading/amounts.h"
#include "reading/story_words.h"
#include "support/assets.h"

namespace oxel {
namespace {

struct RestAfterPartWords {
  std::string comment;
  Texts percent_signs;
  Texts paid;
  Texts rest_asked;
  Texts rest_phrases;
  std::string comment_taken;
  Texts taken_off;
  Texts put_on;
  Texts outcome_asked;
  std::string comment_stay_apart;
  Texts stay_apart;
  std::string comment_part_values;
  Texts part_values;
  Texts known;
};
// Boost.Describe sees just the members listed here, so a new field must be added to this list as
// well as to the struct.
BOOST_DESCRIBE_STRUCT(RestAfterPartWords, (),
                      (comment, percent_signs, paid, rest_asked, rest_phrases, comment_taken, taken_off, put_on,
                       outcome_asked, comment_stay_apart, stay_apart, comment_part_values, part_values, known))

const RestAfterPartWords& rest_after_part_words() {
  // Loaded on the first call; later calls share the same object.
  static const RestAfterPartWords words = read_asset<RestAfterPartWords>("reading/rest_after_part_words.json");
  return words;
}

/// One of the two numbers: a percent, or an amount with its unit (none for money told bare).
struct Told {
  std::size_t word = 0;
  Fraction value;
  bool is_percent = false;
  const ChatUnit* unit = nullptr;
};

// `index` must point at a word that holds a number. Zero, and a value that cannot be held as a
// fraction, give nothing.
std::optional<Told> told_at(const StoryText& text, std::size_t index) {
  const NumberPart& number = *text.words[index].number;
  auto value =
      number.spelled ? Fraction::of(number.spelled->numerator, number.spelled->denominator) : amount_of(number.value);
  if (!value || value->to_double() <= 0) return std::nullopt;
  Told told{.word = index, .value = *value, .unit = text.unit_behind(index)};
  told.is_percent = index + 1 < text.words.size() && text.is(index + 1, rest_after_part_words().percent_signs);
  return told;
}

// A number without a unit passes as money, like the 399 in "das handy kostet 399".
bool is_money(const Told& told) { return !told.is_percent && (!told.unit || told.unit->quantity == "Geldbetrag"); }

}  // namespace

std::optional<PriceQuestion> rest_after_part_in(std::string_view message) {
  const RestAfterPartWords& lexicon = rest_after_part_words();
  const StoryText text = story_text_of(message);
  const std::vector<std::size_t> numbers = text.numbers();
  if (numbers.size() != 2 || text.has(lexicon.stay_apart) || text.has_phrase(lexicon.part_values)) return std::nullopt;
  const auto first = told_at(text, numbers[0]), second = told_at(text, numbers[1]);
  // Two percents leave no whole to apply them to.
  if (!first || !second || (first->is_percent && second->is_percent)) return std::nullopt;
  // The whole is the amount beside a percent, or the larger of two amounts of one kind.
  const bool by_percent = first->is_percent || second->is_percent;
  // Two equal amounts are turned away because neither could be told to be the whole.
  if (!by_percent && (!is_money(*first) || !is_money(*second) || first->value == second->value)) return std::nullopt;
  const Told& whole = by_percent ? (first->is_percent ? *second : *first)
                                 : (first->value.to_double() > second->value.to_double() ? *first : *second);
  // Compares addresses, not values: `whole` refers to one of the two optionals, so the part is the
  // other one.
  const Told& part = &whole == &*first ? *second : *first;
  const std::string whole_text = sum_text(whole.value), part_text = sum_text(part.value);
  // With 300000 and 20 % this gives "300000 * (1 - 20 %)", with 399 and 50 "399 - 50".
  const std::string rest = by_percent ? fmt::format("{} * (1 - {} %)", whole_text, part_text)
                                      : fmt::format("{} - {}", whole_text, part_text);
  PriceQuestion found;
  const bool rest_asked = text.has(lexicon.rest_asked) || text.has_phrase(lexicon.rest_phrases);
  if (text.has(lexicon.paid) && rest_asked && is_money(whole)) {
    // "20 % eigenkapital, wie viel muss ich finanzieren", "350 gespart, wie viel fehlt noch".
    found = {.sum = rest, .is_money = true};
  } else if (by_percent && whole.unit && !is_money(whole) &&
             (text.has(lexicon.taken_off) != text.has(lexicon.put_on))) {
    // "82 kilo, 10 % abnehmen": what one weighs then, or the kilos that the share is.
    const bool off = text.has(lexicon.taken_off);
    // "ich wiege 82 kilo …, was wiege ich dann": the question behind the numbers asks for the outcome.
    const bool outcome_asked = text.near(numbers[1] + 1, text.words.size(), lexicon.outcome_asked);
    // 82 kilos and 10 % give 73.8 when taken off and 90.2 when put on; if the outcome is not
    // asked, the share alone, 8.2.
    const std::string outcome = off ? rest : fmt::format("{} * (1 + {} %)", whole_text, part_text);
    found = {.sum = outcome_asked ? outcome : fmt::format("{} * {} %", whole_text, part_text),
             .is_money = false,
             .unit = whole.unit->symbol};
  } else {
    return std::nullopt;
  }
  for (const Told* told : {&whole, &part}) {
    found.reading.use(text.words[told->word].span);
    // The word behind is marked as read only where it is a percent sign or unit; behind bare money
    // it may be any word.
    if ((told->is_percent || told->unit) && told->word + 1 < text.words.size())
      found.reading.use(text.words[told->word + 1].span);
  }
  return found;
}

}  // namespace oxel
