/*
 * Collects the weights and the heights of a message in two separate lists and pairs them by
 * position, so the first weight goes with the first height wherever each stands. A single number
 * that fits neither list makes the whole message no question.
 */
#include "reading/body_mass.h"

#include "reading/words.h"
#include "support/assets.h"
#include "support/text.h"

namespace oxel {
namespace {

struct BodyMassWords {
  std::string comment;
  Texts asks;
  // Lowest and highest number, both included, that counts as a height in metres when no unit
  // follows it.
  std::vector<double> bare_height;
};
BOOST_DESCRIBE_STRUCT(BodyMassWords, (), (comment, asks, bare_height))

const BodyMassWords& body_mass_words() {
  static const BodyMassWords words = read_asset<BodyMassWords>("reading/body_mass_words.json");
  return words;
}

}  // namespace

std::optional<BodyMassQuestion> body_mass_of_people(std::string_view message) {
  const BodyMassWords& lexicon = body_mass_words();
  const std::vector<Word> words = words_in(message);
  const auto asks = std::ranges::find_if(words, [&](const Word& word) { return is_one_of(word.folded, lexicon.asks); });
  // The size check also guards the two fixed indexes into the range below.
  if (asks == words.end() || lexicon.bare_height.size() != 2) return std::nullopt;
  BodyMassQuestion question;
  question.reading.use(asks->span);
  std::vector<double> weights, heights;
  for (const NumberPart& number : numbers_in(message)) {
    const auto unit = unit_behind(message, number.span);
    if (unit && unit->symbol == "kg") {
      weights.push_back(number.value);
    } else if (unit && unit->symbol == "m") {
      heights.push_back(number.value);
    } else if (unit && unit->symbol == "cm") {
      // Heights are kept in metres: 170 cm becomes 1.7.
      heights.push_back(number.value / 100);
    } else if (!unit && number.value >= lexicon.bare_height[0] && number.value <= lexicon.bare_height[1]) {
      heights.push_back(number.value);
    } else {
      return std::nullopt;
    }
    use_with_unit(question.reading, message, number.span);
  }
  // Unequal lists cannot be paired: "68 kg, 95 kg, 1,88 m" has two weights but one height.
  if (weights.size() < 2 || weights.size() != heights.size()) return std::nullopt;
  for (std::size_t index = 0; index < weights.size(); ++index) {
    if (weights[index] <= 0 || heights[index] <= 0) return std::nullopt;
    question.people.push_back({weights[index], heights[index]});
  }
  return question;
}

}  // namespace oxel
