/*
 * Cuts a message into words or tokens with byte spans and compares their folded forms with lexicon
 * entries. Both splitters share one scanner and differ only in how they classify a character. The
 * matching functions compare bytes and fold nothing themselves, so words and stems must come in
 * already folded; only the phrase search folds its phrases, by splitting them like a message.
 */
#include "reading/words.h"

#include <algorithm>
#include <span>

#include "support/text.h"
#include "support/unicode.h"

namespace oxel {
namespace {

/// The words of `message`, each a run of characters of one kind; kind 0 stands alone, and blanks are left out.
std::vector<Word> runs_of(std::string_view message, int (*kind_of)(char32_t)) {
  std::vector<Word> words;
  for (std::size_t offset = 0; offset < message.size();) {
    const std::size_t begin = offset;
    const char32_t first = next_char(message, offset);
    // A negative kind separates words just as a blank does; `offset` has already moved past the
    // character, so the loop advances.
    if (is_whitespace(first) || kind_of(first) < 0) continue;
    const int kind = kind_of(first);
    while (kind != 0 && offset < message.size()) {
      // Looks ahead on a copy, so the character that ends the run stays unread and starts the next
      // round.
      std::size_t after = offset;
      if (kind_of(next_char(message, after)) != kind) break;
      offset = after;
    }
    // The span counts bytes of `message`, while the folded text can differ in length, so offsets
    // into one don't fit the other.
    words.push_back({{begin, offset}, folded_for_reading(message.substr(begin, offset - begin))});
  }
  return words;
}

/// At most one letter wrong, missing, added, or two neighbours swapped.
bool is_one_edit_apart(std::string_view a, std::string_view b) {
  if (a.size() > b.size()) std::swap(a, b);
  if (b.size() - a.size() > 1) return false;
  std::size_t front = 0;
  while (front < a.size() && a[front] == b[front]) ++front;
  // The shorter text is used up: the two are equal or the longer has one more letter at its end.
  if (front == a.size()) return true;
  if (a.size() == b.size())
    return a.substr(front + 1) == b.substr(front + 1) ||
           (front + 1 < a.size() && a[front] == b[front + 1] && a[front + 1] == b[front] &&
            a.substr(front + 2) == b.substr(front + 2));
  return a.substr(front) == b.substr(front + 1);
}

}  // namespace

bool begins_with_stem(std::string_view word, std::string_view stem) {
  constexpr std::size_t kShortestForgiven = 6, kShortestWord = 5;
  if (word.starts_with(stem)) return true;
  // A typo keeps the first letter: "teuer" is no "steuer" missing its "s".
  if (stem.size() < kShortestForgiven || word.size() < kShortestWord || word.front() != stem.front()) return false;
  // The typo may change the length, so beginnings one shorter to one longer than the stem are
  // tried: "prozet" matches "prozent" at length 6, where skipping the "n" makes the rests equal.
  for (std::size_t length = stem.size() - 1; length <= stem.size() + 1; ++length)
    if (length <= word.size() && is_one_edit_apart(word.substr(0, length), stem)) return true;
  return false;
}

bool is_one_of(std::string_view word, const std::vector<std::string>& words) {
  return std::ranges::find(words, word) != words.end();
}

bool begins_with_any(std::string_view word, const std::vector<std::string>& stems) {
  return std::ranges::any_of(stems, [&](const std::string& stem) { return word.starts_with(stem); });
}

std::string folded_for_reading(std::string_view text) { return with_plain_letters(to_lower(text)); }

std::vector<Word> words_in(std::string_view message) {
  return runs_of(message, [](char32_t c) { return is_alphanumeric(c) ? 1 : -1; });
}

std::vector<Word> tokens_in(std::string_view message) {
  return runs_of(message, [](char32_t c) { return is_ascii_digit(c) ? 1 : is_alphabetic(c) ? 2 : 0; });
}

bool names_same_thing(std::string_view a, std::string_view b) {
  const auto plain = [](std::string_view word) {
    return replace_all(replace_all(replace_all(std::string(word), "ae", "a"), "oe", "o"), "ue", "u");
  };
  std::string x = plain(a), y = plain(b);
  if (x.size() > y.size()) std::swap(x, y);
  // After the swap `x` is the shorter; under three letters it would begin too many unrelated
  // words.
  if (x.size() < 3 || !y.starts_with(x)) return false;
  // "buecher" becomes "bucher" and leaves "er" behind "buch", but "brotchen" leaves "chen", which
  // is no listed ending.
  return is_one_of(std::string_view(y).substr(x.size()), {"", "e", "n", "en", "s", "er", "ern", "nen"});
}

/// The spans of the phrases of `phrases` that stand among `words`, each of whole words.
std::vector<TextSpan> phrases_among(const std::vector<Word>& words, const std::vector<std::string>& phrases) {
  std::vector<TextSpan> found;
  for (const std::string& phrase : phrases) {
    const std::vector<Word> parts = words_in(phrase);
    if (parts.empty()) continue;
    // Adding on the left avoids an unsigned wrap when the phrase is longer than the message.
    for (std::size_t at = 0; at + parts.size() <= words.size(); ++at)
      if (std::ranges::equal(parts, std::span(words).subspan(at, parts.size()),
                             [](const Word& part, const Word& word) { return part.folded == word.folded; }))
        found.push_back({words[at].span.begin, words[at + parts.size() - 1].span.end});
  }
  // Spans follow the order of `phrases`, not of the message, and may overlap.
  return found;
}

}  // namespace oxel
