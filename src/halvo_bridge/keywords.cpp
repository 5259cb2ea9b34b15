/*
 * Splits lower-cased text into words for matching questions with labels. Keywords are trimmed and
 * filtered; the other two functions keep short words and stop words.
 */
#include "halvo_bridge/keywords.h"

#include <set>

#include "support/assets.h"
#include "support/text.h"

namespace oxel {
namespace {

constexpr std::size_t kShortestKeyword = 4;

// Inner hyphens and underscores do not split, so "e-mail" is one word.
bool separates_words(char32_t c) { return !is_alphanumeric(c) && c != '_' && c != '-'; }

bool is_stop_word(std::string_view word) {
  // Read once, on first use.
  static const auto stop_words = read_asset<std::set<std::string, std::less<>>>("halvo_bridge/stop_words.json");
  return stop_words.contains(word);
}

}  // namespace

std::vector<std::string_view> extract_keywords(std::string_view lower_text) {
  std::vector<std::string_view> keywords;
  for (const std::string_view piece : split_words(lower_text, separates_words)) {
    // A cheap test in bytes, which never exceeds what the character count allows: "für" has four
    // bytes and passes, then fails below with three characters.
    if (piece.size() < kShortestKeyword) continue;
    const std::string_view word = trim_any(piece, U"_-");
    if (char_count(word) >= kShortestKeyword && !is_stop_word(word)) keywords.push_back(word);
  }
  return keywords;
}

std::vector<std::string_view> extract_words(std::string_view lower_text) {
  return split_words(lower_text, separates_words);
}

std::vector<std::string_view> extract_label_words(std::string_view lower_label) {
  auto words = extract_words(lower_label);
  std::erase_if(words, [](std::string_view word) { return is_one_of(word, {"wissen", "halvo"}); });
  return words;
}

}  // namespace oxel
