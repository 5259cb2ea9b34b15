/*
 * Turns a message into one line of lower-case words and looks up keyword stems in it, so that
 * several keyword lists can be tried after a single split.
 */
#include "reading/math_words.h"

#include "support/assets.h"

namespace oxel {

const MathChatVocabulary& math_chat_vocabulary() {
  static const auto vocabulary = read_asset<MathChatVocabulary>("reading/math_words.json");
  return vocabulary;
}

MathWords::MathWords(std::string_view text) {
  const std::string lower = to_lower(text);
  for (const std::string_view word : split_words(lower, [](char32_t c) { return !is_alphabetic(c); }))
    line_.append(1, ' ').append(word);
}

bool MathWords::have_any(const Texts& keywords) const {
  const auto has_every_stem = [&](std::string_view keyword) {
    // The stems of a keyword may match in any order and apart from each other.
    for (std::string_view stem = take_word(keyword); !stem.empty(); stem = take_word(keyword))
      if (!contains_word_start(line_, stem)) return false;
    return true;
  };
  return std::ranges::any_of(keywords, has_every_stem);
}

}  // namespace oxel
