/*
 * Turns three kinds of questions about parts into a sum in text form: an amount over one unit,
 * pieces taken or left over a whole, and a share of an amount or a change by a share. Each reader
 * picks out the numbers first, returns nothing as soon as one does not fit, and records the words
 * it understood next to the sum. The first two readers leave words they do not know unrecorded,
 * while the last returns nothing on a word it cannot place. All of them draw on one set of word
 * lists, loaded once.
 */
#include "reading/part_of_unit.h"

#include <cmath>
#include <utility>

#include "reading/amounts.h"
#include "reading/foods.h"
#include "reading/units.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/fraction.h"
#include "support/numbers.h"

namespace oxel {
namespace {

// The designated initializers in `part_words` must follow the order of these fields, so a new list
// goes to the same place in both.
struct PartWords {
  Texts part_words;
  Texts part_questions;
  Texts share_of;
  Texts share_in;
  Texts one_of;
  Texts fillers;
  Texts piece_words;
  Texts percent_signs;
  Texts share_less;
  Texts share_more;
  Texts share_articles;
  Texts share_refers_back;
};

const PartWords& part_words() {
  static const PartWords words = [] {
    // The asset is read as plain JSON and the lists are picked by key, once, on the first call.
    const Json lexicon = read_asset<Json>("reading/operation_words.json");
    const auto texts = [&](const char* key) { return lexicon[key].get<Texts>(); };
    return PartWords{.part_words = texts("part_words"),
                     .part_questions = texts("part_questions"),
                     .share_of = texts("share_of"),
                     .share_in = texts("share_in"),
                     .one_of = texts("one_of"),
                     .fillers = texts("fillers"),
                     .piece_words = texts("piece_words"),
                     .percent_signs = texts("percent_signs"),
                     .share_less = texts("share_less"),
                     .share_more = texts("share_more"),
                     .share_articles = texts("share_articles"),
                     .share_refers_back = texts("share_refers_back")};
  }();
  return words;
}

/// The unit that `word` spells or is the symbol of, also in the genitive: "eines meters".
const ChatUnit* unit_named(std::string_view word) {
  // The spelled name is tried on the folded word, the symbol on the word as typed.
  const std::string folded = folded_for_units(word);
  if (const ChatUnit* spelled = unit_spelled(folded)) return spelled;
  if (const ChatUnit* symbol = chat_unit_for_symbol(word)) return symbol;
  // Only words longer than four bytes lose their final "s": "meters" is tried again as "meter",
  // while a short word stays as it is.
  if (folded.size() > 4 && folded.ends_with('s'))
    return unit_spelled(std::string_view(folded).substr(0, folded.size() - 1));
  return nullptr;
}

}  // namespace

std::optional<PartOfUnit> part_of_unit_in(std::string_view message) {
  const std::vector<NumberPart> numbers = numbers_in(message);
  // A second number would leave open which one is the amount.
  if (numbers.size() != 1) return std::nullopt;
  const auto unit = unit_behind(message, numbers.front().span);
  const ChatUnit* amount_unit = unit ? chat_unit_for_symbol(unit->symbol) : nullptr;
  if (!amount_unit) return std::nullopt;
  const std::vector<Word> words = words_in(message);
  std::optional<TextSpan> part, whole_span;
  const ChatUnit* whole = nullptr;
  bool asks = false;
  for (const Word& word : words) {
    if (is_one_of(word.folded, part_words().part_questions)) asks = true;
    // The part word counts from the question word on: in "welcher bruchteil" the first word sets
    // `asks`, and the second is then taken as the part.
    if (asks && !part && is_one_of(word.folded, part_words().part_words)) part = word.span;
    // Without this, "minuten" in "45 minuten" would be taken for the whole that the amount is a
    // part of.
    if (word.span.overlaps(unit->span) || word.span.overlaps(numbers.front().span)) continue;
    if (const ChatUnit* spelled = unit_named(word.span.in(message));
        spelled && spelled->quantity == amount_unit->quantity) {
      // Two further units of the amount's kind leave the whole open, so neither is chosen.
      if (whole) return std::nullopt;
      whole = spelled;
      whole_span = word.span;
    }
  }
  if (!asks || !part || !whole || whole == amount_unit) return std::nullopt;
  // One whole expressed in the amount's unit: an hour against minutes gives 60, so "45 minuten"
  // becomes "45 / 60".
  const auto one_whole = unit_scale(*whole) / unit_scale(*amount_unit);
  const auto amount = amount_of(numbers.front());
  // Units whose zero points differ, as temperatures do, cannot be converted by the ratio of their
  // scales alone.
  if (!one_whole || !amount || unit_offset(*whole) != unit_offset(*amount_unit)) return std::nullopt;
  PartOfUnit question{.sum = fmt::format("{} / {}", sum_text(*amount), sum_text(*one_whole))};
  use_with_unit(question.reading, message, numbers.front().span);
  question.reading.use(*part);
  question.reading.use(*whole_span);
  return question;
}

std::optional<PartOfUnit> share_left_in(std::string_view message) {
  const std::vector<Word> words = words_in(message);
  // The part word must stand directly behind a question word. The test against the first word
  // comes before `&word - 1`, which would otherwise point ahead of the list.
  const auto asked = std::ranges::find_if(words, [&](const Word& word) {
    return is_one_of(word.folded, part_words().part_words) && &word != &words.front() &&
           is_one_of((&word - 1)->folded, part_words().part_questions);
  });
  const std::vector<NumberPart> numbers = numbers_in(message);
  // At least a whole and one number taken from it are needed.
  if (asked == words.end() || numbers.size() < 2) return {};
  std::optional<Fraction> whole;
  Fraction taken;
  PartOfUnit question;
  Texts parts;
  for (const NumberPart& number : numbers) {
    const auto value = amount_of(number);
    // Pieces are counted, so zero, negative and broken numbers such as 2,5 end the reading.
    if (!value || number.value <= 0 || number.value != std::floor(number.value)) return {};
    // The span with the next word, cut by the number's own length, leaves what follows the number:
    // for "12 stücke" that is " stücke", trimmed below.
    const std::string_view behind =
        with_next_word(message, number.span).in(message).substr(number.span.end - number.span.begin);
    const bool names_pieces = is_one_of(folded_for_reading(trim(behind)), part_words().piece_words);
    // "3 kg", "2 euro": an amount of a kind is no count of pieces.
    if (!names_pieces && unit_behind(message, number.span)) return {};
    // The first number followed by a piece word is the whole. Every other number counts as taken,
    // also one before the whole or one that names pieces again: in "12 stücke, ich ess 3 stücke"
    // the 3 is taken.
    if (names_pieces && !whole) {
      whole = *value;
      question.reading.use(with_next_word(message, number.span));
      continue;
    }
    const auto sum = taken + *value;
    if (!sum) return {};
    taken = *sum;
    parts.push_back(sum_text(*value));
    use_with_unit(question.reading, message, number.span);
  }
  // More pieces taken than there are gives no answer; exactly as many passes and leaves a rest of
  // zero.
  if (!whole || parts.empty() || whole->to_double() < taken.to_double()) return {};
  question.reading.use(asked->span);
  // A word for the rest anywhere in the message decides between what is left and what was taken.
  // With 3 and 2 of 12 pieces the sum is "(12 - 3 - 2) / 12" with such a word and "(3 + 2) / 12"
  // without.
  const bool asks_rest =
      std::ranges::any_of(role_words_in(message), [](const RoleWord& word) { return word.role == "rest"; });
  if (asks_rest) {
    use_role_words(question.reading, message, {"rest"});
    question.sum = fmt::format("({} - {}) / {}", sum_text(*whole), join(parts, " - "), sum_text(*whole));
  } else {
    question.sum = parts.size() == 1 ? fmt::format("{} / {}", parts.front(), sum_text(*whole))
                                     : fmt::format("({}) / {}", join(parts, " + "), sum_text(*whole));
  }
  return question;
}

namespace {

/// The numbers of `message`, with a share typed in digits ("3/4 von 2 stunden") as one share, as if in words.
std::vector<NumberPart> numbers_with_typed_shares(std::string_view message) {
  // Only the first two numbers of the message are looked at. They must be whole, from 1 to 999,
  // joined by a bare "/" and the first smaller: "3/4" becomes one share, while "3 / 4" and "4/3"
  // stay two numbers.
  std::vector<NumberPart> numbers = numbers_in(message);
  const auto whole = [](const NumberPart& number) {
    return !number.spelled && number.value >= 1 && number.value < 1000 && number.value == std::floor(number.value);
  };
  if (numbers.size() >= 2 && whole(numbers[0]) && whole(numbers[1]) &&
      message.substr(numbers[0].span.end, numbers[1].span.begin - numbers[0].span.end) == "/" &&
      numbers[0].value < numbers[1].value) {
    const SpelledValue share{.numerator = static_cast<std::int64_t>(numbers[0].value),
                             .denominator = static_cast<std::int64_t>(numbers[1].value),
                             .is_share = true};
    // The merged number covers both spans and carries a spelled share, so the checks on `is_share`
    // treat it like "drei viertel".
    numbers[0] = NumberPart{{numbers[0].span.begin, numbers[1].span.end}, share.to_double(), share};
    numbers.erase(numbers.begin() + 1);
  }
  return numbers;
}

}  // namespace

std::optional<PriceQuestion> share_of_amount_in(std::string_view message) {
  const PartWords& lexicon = part_words();
  const std::vector<NumberPart> numbers = numbers_with_typed_shares(message);
  if (numbers.empty() || numbers.size() > 2) return {};
  const auto is_share = [](const NumberPart& number) { return number.spelled && number.spelled->is_share; };
  // "10 % von 250 ml", "32 kilo minus 10 prozent": a rate is a share of the amount as well.
  const auto sign_behind = [&](const NumberPart& number) -> std::optional<TextSpan> {
    // The tokens are read from the text behind the number, so their positions are moved by the
    // number's end. Only a number in digits can be a rate here.
    const std::vector<Word> behind = tokens_in(message.substr(number.span.end));
    if (number.spelled || behind.empty() || !is_one_of(behind.front().folded, lexicon.percent_signs)) return {};
    return TextSpan{number.span.end + behind.front().span.begin, number.span.end + behind.front().span.end};
  };
  // The share may come first or second. If the first number is none, the second is tried, and the
  // next line catches a message that has no second.
  const std::size_t share_at = is_share(numbers[0]) || sign_behind(numbers[0]) ? 0 : 1;
  if (share_at >= numbers.size()) return {};
  const NumberPart& share_number = numbers[share_at];
  const std::optional<TextSpan> sign = sign_behind(share_number);
  if (!is_share(share_number) && !sign) return {};
  // The percent sign belongs to the span, so the walk over the words below skips it together with
  // its number.
  const TextSpan share_span = sign ? TextSpan{share_number.span.begin, sign->end} : share_number.span;
  // The share as it was named: "(2/5)", "10 %".
  const std::string share_text =
      sign ? plain_number(share_number.value) + " %"
           : fmt::format("({}/{})", share_number.spelled->numerator, share_number.spelled->denominator);
  // The amount: a number with its unit ("1,5 kg"), or one unit named by an article ("einer stunde").
  std::optional<Fraction> amount;
  const ChatUnit* amount_unit = nullptr;
  TextSpan amount_span;
  if (numbers.size() == 2) {
    const NumberPart& amount_number = numbers[1 - share_at];
    const auto unit = unit_behind(message, amount_number.span);
    // The amount beside a share must be typed in digits and have a unit, which also turns away a
    // second spelled share.
    if (amount_number.spelled || !unit) return {};
    amount = amount_of(amount_number);
    amount_unit = chat_unit_for_symbol(unit->symbol);
    amount_span = {amount_number.span.begin, unit->span.end};
  } else {
    // A percentage needs a typed amount. For a share in words, the unit must follow directly: in
    // "ein drittel von einer stunde" the "von" is stepped over, "einer" gives the amount 1 and
    // "stunde" its unit.
    if (sign) return {};
    const std::vector<Word> words = words_in(message.substr(share_span.end));
    std::size_t at = 0;
    if (at < words.size() && is_one_of(words[at].folded, lexicon.share_of)) ++at;
    if (at + 1 >= words.size() || !is_one_of(words[at].folded, lexicon.one_of)) return {};
    amount = Fraction::of(1, 1);
    amount_unit = unit_named(words[at + 1].span.in(message.substr(share_span.end)));
    amount_span = {share_span.end + words[at].span.begin, share_span.end + words[at + 1].span.end};
  }
  // A unit with a shifted zero point, such as a temperature scale, has no meaningful share, so it
  // is refused.
  if (!amount_unit || !amount || unit_offset(*amount_unit) != Fraction()) return {};
  const bool share_first = share_span.end <= amount_span.begin;
  // Before the share "wie viele minuten", behind the amount "in minuten", or neither; fillers elsewhere. "weniger",
  // "plus": the amount less or more by its share ("ein drittel von 90 minuten weniger", "30 % mehr als 40 kg").
  const ChatUnit* asked = nullptr;
  // With a single number the amount was read right behind the share, so the link between them is
  // already known.
  bool of = numbers.size() == 1, in = false, asking = false;
  std::optional<TextSpan> change;
  bool less = false, change_before_share = false;
  // These two mark the gap between share and amount, whichever stands first: in "10 % von 250 ml"
  // only "von" lies in it.
  const std::size_t first_end = std::min(share_span.end, amount_span.end);
  const std::size_t last_begin = std::max(share_span.begin, amount_span.begin);
  std::string previous;
  for (const Word& word : tokens_in(message)) {
    if (word.span.overlaps(share_span) || word.span.overlaps(amount_span)) continue;
    const bool between = word.span.begin >= first_end && word.span.end <= last_begin;
    const bool behind = word.span.begin >= std::max(share_span.end, amount_span.end);
    // Updated before any branch can skip the rest of the turn, so that "als" is compared with the
    // word right before it: in "30 % mehr als 40 kg" that is "mehr".
    const std::string before = std::exchange(previous, word.folded);
    // "zwei drittel von 1,5 kilo mehl": the food right behind the amount is what it is of.
    // "500 g hack minus ein fünftel": before the share as well.
    if ((behind || !share_first) && !asked && !in && word.span.begin <= amount_span.end + 1 &&
        word.span.begin >= amount_span.end && names_a_food(word.folded))
      continue;
    // "…, wie viele minuten", "sind wieviel gramm": the unit asked behind the amount by a question.
    const ChatUnit* named = !asked && (!behind || in || asking) ? unit_named(word.span.in(message)) : nullptr;
    // Set after `named` was looked up, so it takes effect from the next word on. Behind the
    // amount, a unit is looked up only after such a question word or after "in".
    if (behind && is_one_of(word.folded, {"wie", "wieviel", "wieviele", "welche"})) asking = true;
    const bool names_less = is_one_of(word.folded, lexicon.share_less);
    // Only the first word for less or more counts; a further one must fit another branch or the
    // reading ends.
    if (!change && (names_less || is_one_of(word.folded, lexicon.share_more))) {
      change = word.span;
      less = names_less;
      change_before_share = word.span.end <= share_span.begin;
    } else if (change && word.folded == "als" &&
               (is_one_of(before, lexicon.share_less) || is_one_of(before, lexicon.share_more))) {
      continue;
    } else if (between && share_first && is_one_of(word.folded, lexicon.share_of)) {
      of = true;
    } else if (!share_first && ((between && change && is_one_of(word.folded, lexicon.share_articles)) ||
                                (behind && is_one_of(word.folded, lexicon.share_refers_back)))) {
      // "1,5 liter minus die hälfte", "90 min minus ein drittel davon".
      of = of || behind;
    } else if (behind && !in && is_one_of(word.folded, lexicon.share_in)) {
      in = true;
    } else if (named && !between && named->quantity == amount_unit->quantity && unit_offset(*named) == Fraction()) {
      // The unit asked must be of the amount's kind, since the sum converts between the two by a
      // plain factor.
      asked = named;
    } else if (!is_one_of(word.folded, lexicon.fillers) || between) {
      // Between share and amount even a filler ends the reading; elsewhere fillers pass.
      return {};
    }
  }
  // Something must link the two, either "von" or a change. An amount standing before its share
  // needs the change, and an "in" must have led to a unit.
  if ((!of && !change) || (!share_first && !change) || (in && !asked)) return {};
  // "2 stunden minus ein viertel" may take a quarter of an hour off as well as a quarter of the two.
  if (change && !share_first && change_before_share && !sign && !of && amount_unit->quantity == "Zeit") return {};
  // Where no unit was asked, the answer stays in the amount's own and the scale below is 1.
  if (!asked) asked = amount_unit;
  const auto scale = unit_scale(*amount_unit) / unit_scale(*asked);
  if (!scale) return {};
  // "(2/5) * 250", "90 * (1 - (1/3))": the share as a factor of the amount, or what it leaves of it.
  const std::string factors = !change ? share_text + " * " + sum_text(*amount)
                                      : fmt::format("{} * (1 {} {})", sum_text(*amount), less ? "-" : "+", share_text);
  // The factor for the unit is added only when it is not 1: "zwei drittel von 3 kg in gramm" gives
  // "(2/3) * 3 * 1000", while "30 % mehr als 40 kg" gives "40 * (1 + 30 %)".
  PriceQuestion question{.sum = *scale == *Fraction::of(1, 1) ? factors : factors + " * " + sum_text(*scale),
                         .is_money = amount_unit->quantity == "Geldbetrag",
                         .unit = asked->symbol};
  // Only a plain share gets a text to show. That text has a decimal comma where the sum keeps the
  // point, so a rate of 12.5 reads "12,5 %".
  if (!change) {
    const std::string named_share =
        sign ? replace_all(plain_number(share_number.value), ".", ",") + " %" : share_number.spelled->german_text();
    question.shown =
        fmt::format("{} von {} {}", named_share, replace_all(sum_text(*amount), ".", ","), amount_unit->symbol);
    if (asked != amount_unit) question.shown += " in " + asked->symbol;
  }
  // A word the loop could not place has already ended the reading, so the whole message can be
  // marked as understood.
  for (const Word& word : tokens_in(message)) question.reading.use(word.span);
  return question;
}

}  // namespace oxel
