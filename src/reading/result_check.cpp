/*
 * Finds a sum and the result someone claims for it, by the text between neighbouring numbers.
 * Words that ask for a check must be present, an operation must join all numbers but the last, and
 * the last must stand apart as the result.
 */
#include "reading/result_check.h"

#include <algorithm>
#include <span>

#include "reading/words.h"
#include "support/assets.h"
#include "support/text.h"

namespace oxel {
namespace {

struct ResultCheckWords {
  std::string comment;
  Texts checks;
  Texts operations;
};
BOOST_DESCRIBE_STRUCT(ResultCheckWords, (), (comment, checks, operations))

const ResultCheckWords& result_check_words() {
  static const ResultCheckWords words = read_asset<ResultCheckWords>("reading/result_check_words.json");
  return words;
}

/// Whether `between`, the text between two numbers, joins them by an operation.
bool joins_by_operation(std::string_view between) {
  const std::vector<Word> words = words_in(between);
  return std::ranges::any_of(result_check_words().operations, [&](const std::string& operation) {
    // An operation without words in it, such as a sign, is searched as plain text; the others must
    // equal a whole word, so "durch" is not found inside a longer one.
    if (words_in(operation).empty()) return between.contains(operation);
    return std::ranges::any_of(words, [&](const Word& word) { return word.folded == operation; });
  });
}

}  // namespace

std::optional<ResultCheck> result_check_in(std::string_view message) {
  const std::vector<TextSpan> checks = phrases_among(words_in(message), result_check_words().checks);
  const std::vector<NumberPart> numbers = numbers_in(message);
  // Two numbers for the sum and one result are the least; this also keeps `last - 1` from
  // wrapping.
  if (checks.empty() || numbers.size() < 3) return std::nullopt;
  const auto between = [&](std::size_t index) {
    return message.substr(numbers[index].span.end, numbers[index + 1].span.begin - numbers[index].span.end);
  };
  // "3,6 + 1,25 + 0,9 gerechnet und komme auf 5,75": each number of the sum joined to the next, the result apart.
  const std::size_t last = numbers.size() - 1;
  // With four numbers this tests gaps 0 and 1; gap 2, before the result, must hold no operation.
  for (std::size_t index = 0; index + 1 < last; ++index)
    if (!joins_by_operation(between(index))) return std::nullopt;
  if (joins_by_operation(between(last - 1))) return std::nullopt;
  ResultCheck check{.sum = {numbers.front().span.begin, numbers[last - 1].span.end}, .result = numbers[last].span};
  for (const TextSpan& span : checks) check.reading.use(span);
  return check;
}

}  // namespace oxel
