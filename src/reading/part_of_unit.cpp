#include "reading/part_of_unit.h"

#include <cmath>

#include "reading/amounts.h"
#include "reading/foods.h"
#include "reading/units.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/fraction.h"
#include "support/numbers.h"

namespace oxel {
namespace {

struct PartWords {
  Texts part_words;
  Texts part_questions;
  Texts share_of;
  Texts share_in;
  Texts one_of;
  Texts fillers;
  Texts piece_words;
};

const PartWords& part_words() {
  static const PartWords words = [] {
    const Json lexicon = read_asset<Json>("reading/operation_words.json");
    const auto texts = [&](const char* key) { return lexicon[key].get<Texts>(); };
    return PartWords{.part_words = texts("part_words"),
                     .part_questions = texts("part_questions"),
                     .share_of = texts("share_of"),
                     .share_in = texts("share_in"),
                     .one_of = texts("one_of"),
                     .fillers = texts("fillers"),
                     .piece_words = texts("piece_words")};
  }();
  return words;
}

/// The unit that `word` spells or is the symbol of, also in the genitive: "eines meters".
const ChatUnit* unit_named(std::string_view word) {
  const std::string folded = folded_for_units(word);
  if (const ChatUnit* spelled = unit_spelled(folded)) return spelled;
  if (const ChatUnit* symbol = chat_unit_for_symbol(word)) return symbol;
  if (folded.size() > 4 && folded.ends_with('s'))
    return unit_spelled(std::string_view(folded).substr(0, folded.size() - 1));
  return nullptr;
}

}  // namespace

std::optional<PartOfUnit> part_of_unit_in(std::string_view message) {
  const std::vector<NumberPart> numbers = numbers_in(message);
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
    if (asks && !part && is_one_of(word.folded, part_words().part_words)) part = word.span;
    if (word.span.overlaps(unit->span) || word.span.overlaps(numbers.front().span)) continue;
    if (const ChatUnit* spelled = unit_named(word.span.in(message));
        spelled && spelled->quantity == amount_unit->quantity) {
      if (whole) return std::nullopt;
      whole = spelled;
      whole_span = word.span;
    }
  }
  if (!asks || !part || !whole || whole == amount_unit) return std::nullopt;
  const auto one_whole = unit_scale(*whole) / unit_scale(*amount_unit);
  const auto amount = amount_of(numbers.front());
  if (!one_whole || !amount || unit_offset(*whole) != unit_offset(*amount_unit)) return std::nullopt;
  PartOfUnit question{.sum = fmt::format("{} / {}", sum_text(*amount), sum_text(*one_whole))};
  use_with_unit(question.reading, message, numbers.front().span);
  question.reading.use(*part);
  question.reading.use(*whole_span);
  return question;
}

std::optional<PartOfUnit> share_left_in(std::string_view message) {
  const std::vector<Word> words = words_in(message);
  const auto asked = std::ranges::find_if(words, [&](const Word& word) {
    return is_one_of(word.folded, part_words().part_words) && &word != &words.front() &&
           is_one_of((&word - 1)->folded, part_words().part_questions);
  });
  const std::vector<NumberPart> numbers = numbers_in(message);
  if (asked == words.end() || numbers.size() < 2) return {};
  std::optional<Fraction> whole;
  Fraction taken;
  PartOfUnit question;
  Texts parts;
  for (const NumberPart& number : numbers) {
    const auto value = amount_of(number);
    if (!value || number.value <= 0 || number.value != std::floor(number.value)) return {};
    const std::string_view behind =
        with_next_word(message, number.span).in(message).substr(number.span.end - number.span.begin);
    const bool names_pieces = is_one_of(folded_for_reading(trim(behind)), part_words().piece_words);
    // "3 kg", "2 euro": an amount of a kind is no count of pieces.
    if (!names_pieces && unit_behind(message, number.span)) return {};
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
  if (!whole || parts.empty() || whole->to_double() < taken.to_double()) return {};
  question.reading.use(asked->span);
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
    numbers[0] = NumberPart{{numbers[0].span.begin, numbers[1].span.end}, share.to_double(), share};
    numbers.erase(numbers.begin() + 1);
  }
  return numbers;
}

}  // namespace

std::optional<PriceQuestion> share_of_amount_in(std::string_view message) {
  const std::vector<NumberPart> numbers = numbers_with_typed_shares(message);
  if (numbers.empty() || numbers.size() > 2 || !numbers[0].spelled || !numbers[0].spelled->is_share) return {};
  const auto share = Fraction::of(numbers[0].spelled->numerator, numbers[0].spelled->denominator);
  // The amount: a number with its unit ("1,5 kg"), or one unit named by an article ("einer stunde").
  std::optional<Fraction> amount;
  const ChatUnit* amount_unit = nullptr;
  TextSpan amount_span;
  if (numbers.size() == 2) {
    const auto unit = unit_behind(message, numbers[1].span);
    if (numbers[1].spelled || !unit) return {};
    amount = amount_of(numbers[1]);
    amount_unit = chat_unit_for_symbol(unit->symbol);
    amount_span = {numbers[1].span.begin, unit->span.end};
  } else {
    const std::vector<Word> words = words_in(message.substr(numbers[0].span.end));
    std::size_t at = 0;
    if (at < words.size() && is_one_of(words[at].folded, part_words().share_of)) ++at;
    if (at + 1 >= words.size() || !is_one_of(words[at].folded, part_words().one_of)) return {};
    amount = Fraction::of(1, 1);
    amount_unit = unit_named(words[at + 1].span.in(message.substr(numbers[0].span.end)));
    amount_span = {numbers[0].span.end + words[at].span.begin, numbers[0].span.end + words[at + 1].span.end};
  }
  if (!amount_unit || !amount || !share || unit_offset(*amount_unit) != Fraction()) return {};
  // Before the share "wie viele minuten", behind the amount "in minuten", or neither; fillers elsewhere.
  const ChatUnit* asked = nullptr;
  bool of = numbers.size() == 1, in = false, asking = false;
  for (const Word& word : tokens_in(message)) {
    if (word.span.overlaps(numbers[0].span) || word.span.overlaps(amount_span)) continue;
    const bool between = word.span.begin > numbers[0].span.end && word.span.end <= amount_span.begin;
    const bool behind = word.span.begin >= amount_span.end;
    // "zwei drittel von 1,5 kilo mehl": the food right behind the amount is what it is of.
    if (behind && !asked && !in && word.span.begin <= amount_span.end + 1 && names_a_food(word.folded)) continue;
    // "…, wie viele minuten", "sind wieviel gramm": the unit asked behind the amount by a question.
    const ChatUnit* named = !asked && (!behind || in || asking) ? unit_named(word.span.in(message)) : nullptr;
    if (behind && is_one_of(word.folded, {"wie", "wieviel", "wieviele", "welche"})) asking = true;
    if (between && is_one_of(word.folded, part_words().share_of)) {
      of = true;
    } else if (behind && !in && is_one_of(word.folded, part_words().share_in)) {
      in = true;
    } else if (named && !between && named->quantity == amount_unit->quantity && unit_offset(*named) == Fraction()) {
      asked = named;
    } else if (!is_one_of(word.folded, part_words().fillers) || between) {
      return {};
    }
  }
  if (!of || (in && !asked)) return {};
  if (!asked) asked = amount_unit;
  const auto scale = unit_scale(*amount_unit) / unit_scale(*asked);
  if (!scale) return {};
  // The share as a fraction, as it was named: "(2/5) * 250".
  const std::string share_text = fmt::format("({}/{})", numbers[0].spelled->numerator, numbers[0].spelled->denominator);
  PriceQuestion question{.sum = *scale == *Fraction::of(1, 1)
                                    ? fmt::format("{} * {}", share_text, sum_text(*amount))
                                    : fmt::format("{} * {} * {}", share_text, sum_text(*amount), sum_text(*scale)),
                         .is_money = amount_unit->quantity == "Geldbetrag",
                         .unit = asked->symbol};
  question.shown = fmt::format("{} von {} {}", numbers[0].spelled->german_text(),
                               replace_all(sum_text(*amount), ".", ","), amount_unit->symbol);
  if (asked != amount_unit) question.shown += " in " + asked->symbol;
  for (const Word& word : tokens_in(message)) question.reading.use(word.span);
  return question;
}

}  // namespace oxel
