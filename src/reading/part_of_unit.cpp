#include "reading/part_of_unit.h"

#include "reading/amounts.h"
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
};
BOOST_DESCRIBE_STRUCT(PartWords, (), (part_words, part_questions))

const PartWords& part_words() {
  static const PartWords words = [] {
    const Json lexicon = read_asset<Json>("reading/operation_words.json");
    return PartWords{lexicon["part_words"].get<Texts>(), lexicon["part_questions"].get<Texts>()};
  }();
  return words;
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
    if (const ChatUnit* spelled = unit_spelled(folded_for_units(word.span.in(message)));
        spelled && spelled->quantity == amount_unit->quantity) {
      if (whole) return std::nullopt;
      whole = spelled;
      whole_span = word.span;
    }
  }
  if (!asks || !part || !whole || whole == amount_unit) return std::nullopt;
  const auto one_whole = unit_scale(*whole) / unit_scale(*amount_unit);
  const auto amount = amount_of(numbers.front().value);
  if (!one_whole || !amount || unit_offset(*whole) != unit_offset(*amount_unit)) return std::nullopt;
  PartOfUnit question{.sum = fmt::format("{} / {}", sum_text(*amount), sum_text(*one_whole))};
  use_with_unit(question.reading, message, numbers.front().span);
  question.reading.use(*part);
  question.reading.use(*whole_span);
  return question;
}

}  // namespace oxel
