#include "reading/opinion_question.h"

#include "reading/math_words.h"
#include "reading/reading.h"
#include "reading/words.h"
#include "support/assets.h"

namespace oxel {
namespace {

struct OpinionWords {
  Texts opinion_words;
  Texts choice_words;
};

const OpinionWords& opinion_words() {
  static const OpinionWords words = [] {
    const Json lexicon = read_asset<Json>("reading/operation_words.json");
    return OpinionWords{lexicon["opinion_words"].get<Texts>(), lexicon["choice_words"].get<Texts>()};
  }();
  return words;
}

}  // namespace

bool asks_opinion_on_numbers(std::string_view message) {
  const std::vector<NumberPart> numbers = numbers_in(message);
  if (numbers.size() < 2 || !MathWords(folded_for_reading(message)).have_any(opinion_words().opinion_words))
    return false;
  // "15 oder 20", "10 prozent ... oder eher 15": a choice between two of its numbers.
  for (std::size_t index = 0; index + 1 < numbers.size(); ++index) {
    const std::string_view between =
        message.substr(numbers[index].span.end, numbers[index + 1].span.begin - numbers[index].span.end);
    for (const Word& word : words_in(between))
      if (is_one_of(word.folded, opinion_words().choice_words)) return true;
  }
  return false;
}

}  // namespace oxel
