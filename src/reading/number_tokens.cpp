/*
 * Walks the words of a message beside the numbers read from it and merges both into one list of
 * tokens, with a stem test for the words.
 */
#include "reading/number_tokens.h"

#include "reading/words.h"

namespace oxel {

std::vector<NumberToken> number_tokens_in(std::string_view message) {
  const std::vector<NumberPart> numbers = numbers_in(message);
  std::vector<NumberToken> tokens;
  // Both lists must run from left to right, as this iterator only moves forward. In "drei viertel"
  // the second word still lies inside the number's span and adds no token.
  auto number = numbers.begin();
  for (const Word& word : tokens_in(message)) {
    while (number != numbers.end() && number->span.end <= word.span.begin) ++number;
    if (number != numbers.end() && number->span.begin <= word.span.begin) {
      // The first token of a number stands for all of it.
      if (number->span.begin == word.span.begin)
        tokens.push_back({number->span, std::string(number->span.in(message)), *number});
      continue;
    }
    tokens.push_back({word.span, word.folded, std::nullopt});
  }
  return tokens;
}

bool is_stem_word(std::string_view word, const Texts& stems) {
  return std::ranges::any_of(
      stems, [&](const std::string& stem) { return stem.size() <= 2 ? word == stem : begins_with_stem(word, stem); });
}

}  // namespace oxel
