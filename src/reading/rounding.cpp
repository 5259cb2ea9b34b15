#include "reading/rounding.h"

#include "support/assets.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

struct RoundingWords {
  std::string comment;
  Texts to;
  Texts place_words;
  Texts whole_words;
  Texts number_words;
  Texts verbs;
  /// "auf Zehntel" is one place, "auf Cent" two.
  std::vector<std::pair<std::string, int>> place_names;
};
BOOST_DESCRIBE_STRUCT(RoundingWords, (), (comment, to, place_words, whole_words, number_words, verbs, place_names))

const RoundingWords& rounding_words() {
  static const RoundingWords words = read_asset<RoundingWords>("reading/rounding_words.json");
  return words;
}

}  // namespace

std::optional<RoundingAsked> rounding_asked(std::string_view message) {
  const RoundingWords& lexicon = rounding_words();
  const std::vector<Word> words = words_in(message);
  std::optional<RoundingAsked> found;
  for (std::size_t index = 0; index + 1 < words.size() && !found; ++index) {
    if (!is_one_of(words[index].folded, lexicon.to)) continue;
    for (const auto& [name, places] : lexicon.place_names)
      if (words[index + 1].folded == name)
        found = RoundingAsked{places, {{words[index].span.begin, words[index + 1].span.end}}};
    if (found || index + 2 >= words.size()) continue;
    const Word &amount = words[index + 1], &kind = words[index + 2];
    const TextSpan span{words[index].span.begin, kind.span.end};
    if (is_one_of(amount.folded, lexicon.whole_words) && is_one_of(kind.folded, lexicon.number_words)) {
      found = RoundingAsked{0, {span}};
    } else if (is_one_of(kind.folded, lexicon.place_words)) {
      const auto digits = parse_integer<int>(amount.folded);
      const auto spelled = spelled_number(amount.folded);
      const std::optional<int> places = digits ? digits
                                        : spelled && spelled->denominator == 1
                                            ? std::optional(static_cast<int>(spelled->numerator))
                                            : std::nullopt;
      if (places && *places >= 0 && *places <= 12) found = RoundingAsked{*places, {span}};
    }
  }
  if (!found) return std::nullopt;
  for (const Word& word : words)
    if (is_one_of(word.folded, lexicon.verbs)) found->words.push_back(word.span);
  return found;
}

}  // namespace oxel
