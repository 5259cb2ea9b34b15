/*
 * Loads the chat's vocabulary once and tests a text for its keywords by the beginnings of words.
 */
#include "math_verifier/chat_vocabulary.h"

#include "support/assets.h"

namespace oxel {

const MathChatVocabulary& math_chat_vocabulary() {
  static const auto vocabulary = read_asset<MathChatVocabulary>("math_verifier/chat_vocabulary.json");
  return vocabulary;
}

bool has_math_keyword(std::string_view text, const Texts& keywords) {
  // The space before each word ties a stem to a word's start: "zahl" fits "zahlen" but not
  // "anzahl". The words of one keyword may stand in any order.
  const std::string words = ' ' + join(split_words(to_lower(text), [](char32_t c) { return !is_alphabetic(c); }), " ");
  const auto begins_a_word = [&](std::string_view stem) { return words.contains(' ' + std::string(stem)); };
  return std::ranges::any_of(
      keywords, [&](const std::string& keyword) { return std::ranges::all_of(split_words(keyword), begins_a_word); });
}

}  // namespace oxel
