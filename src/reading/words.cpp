#include "reading/words.h"

#include "support/unicode.h"

namespace oxel {
namespace {

/// The words of `message`, each a run of characters of one kind; kind 0 stands alone, and blanks are left out.
std::vector<Word> runs_of(std::string_view message, int (*kind_of)(char32_t)) {
  std::vector<Word> words;
  for (std::size_t offset = 0; offset < message.size();) {
    const std::size_t begin = offset;
    const char32_t first = next_char(message, offset);
    if (is_whitespace(first) || kind_of(first) < 0) continue;
    const int kind = kind_of(first);
    while (kind != 0 && offset < message.size()) {
      std::size_t after = offset;
      if (kind_of(next_char(message, after)) != kind) break;
      offset = after;
    }
    words.push_back({{begin, offset}, folded_for_reading(message.substr(begin, offset - begin))});
  }
  return words;
}

}  // namespace

std::string folded_for_reading(std::string_view text) { return with_plain_letters(to_lower(text)); }

std::vector<Word> words_in(std::string_view message) {
  return runs_of(message, [](char32_t c) { return is_alphanumeric(c) ? 1 : -1; });
}

std::vector<Word> tokens_in(std::string_view message) {
  return runs_of(message, [](char32_t c) { return is_ascii_digit(c) ? 1 : is_alphabetic(c) ? 2 : 0; });
}

}  // namespace oxel
