#include "reading/typed_words.h"

#include <algorithm>
#include <unordered_set>

#include "reading/number_words.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/text.h"
#include "support/unicode.h"

namespace oxel {
namespace {

struct TypedWordsLexicon {
  std::string comment;
  Texts lexicons;
  Texts known_lexicons;
  Texts right_as_typed;
  /// What a word of a lexicon may end in as another form of it: "aufgaben" is no slip for "aufgabe".
  Texts endings;
};
BOOST_DESCRIBE_STRUCT(TypedWordsLexicon, (), (comment, lexicons, known_lexicons, right_as_typed, endings))

constexpr std::size_t kShortestForgiven = 6, kShortestForgivenTwice = 10;

/// Every word of letters in the texts of `value`, folded, except in its comments.
void collect_words(const Json& value, std::unordered_set<std::string>& words) {
  if (value.is_string()) {
    const std::string folded = folded_for_reading(value.get<std::string>());
    for (const std::string_view word : split_words(folded, [](char32_t c) { return !is_alphabetic(c); }))
      words.emplace(word);
  } else if (value.is_array()) {
    for (const Json& item : value) collect_words(item, words);
  } else if (value.is_object()) {
    for (const auto& [key, item] : value.items())
      if (key != "comment") collect_words(item, words);
  }
}

/// A folded word with "ae", "oe" and "ue" as the one key each is typed with.
std::u32string as_typed_keys(std::string_view folded) {
  std::u32string keys = to_chars(folded);
  for (const auto& [pair, key] : {std::pair{U"ae", U'ä'}, std::pair{U"oe", U'ö'}, std::pair{U"ue", U'ü'}})
    for (std::size_t at; (at = keys.find(pair)) != std::u32string::npos;) keys.replace(at, 2, 1, key);
  return keys;
}

/// Whether two keys lie side by side on a German keyboard, in a row or between two rows.
bool are_neighbour_keys(char32_t a, char32_t b) {
  static constexpr std::u32string_view kRows[] = {U"qwertzuiopü", U"asdfghjklöä", U"yxcvbnm"};
  for (std::size_t row = 0; row < std::size(kRows); ++row) {
    const std::size_t at = kRows[row].find(a);
    if (at == std::u32string_view::npos) continue;
    const auto around = [&](std::size_t other, std::size_t from, std::size_t to) {
      return from < kRows[other].size() && kRows[other].substr(from, to - from).contains(b);
    };
    return around(row, at == 0 ? 0 : at - 1, at + 2) || (row > 0 && around(row - 1, at, at + 2)) ||
           (row + 1 < std::size(kRows) && around(row + 1, at == 0 ? 0 : at - 1, at + 1));
  }
  return false;
}

struct Vocabulary {
  std::unordered_set<std::string> known;
  std::unordered_set<std::string> targets;
  /// Every word known of five letters or more, with its keys, which a slip may stand for; by the number of its keys.
  std::vector<std::pair<std::string, std::u32string>> near;
  Texts endings;
};

const Vocabulary& vocabulary() {
  static const Vocabulary vocabulary = [] {
    const auto lexicon = read_asset<TypedWordsLexicon>("reading/typed_words.json");
    Vocabulary built{.endings = lexicon.endings};
    for (const std::string& name : lexicon.lexicons) collect_words(read_asset<Json>(name), built.targets);
    built.known = built.targets;
    for (const std::string& name : lexicon.known_lexicons) collect_words(read_asset<Json>(name), built.known);
    for (const std::string& word : lexicon.right_as_typed) built.known.insert(folded_for_reading(word));
    for (const std::string& word : built.known)
      if (char_count(word) >= kShortestForgiven - 1) built.near.emplace_back(word, as_typed_keys(word));
    std::ranges::sort(built.near, {}, [](const auto& word) { return std::pair(word.second.size(), word.first); });
    return built;
  }();
  return vocabulary;
}

/// Whether `word` is `other` in another form: one ends where the other goes on with an ending.
bool is_form_of(std::string_view word, std::string_view other, const Texts& endings) {
  const auto ends_with_ending = [&](std::string_view text, std::size_t length) {
    return length == 0 || std::ranges::any_of(endings, [&](const std::string& ending) {
             return ending.size() == length && text.ends_with(ending);
           });
  };
  for (std::size_t cut = 0; cut <= 3 && cut <= word.size(); ++cut) {
    const std::string_view stem = word.substr(0, word.size() - cut);
    if (!ends_with_ending(word, cut) || !other.starts_with(stem)) continue;
    // "zusammn" lacks a letter of "zusammen": an ending that is the end of the other's is no form of its own.
    if (cut > 0 && other.ends_with(word.substr(stem.size()))) continue;
    if (ends_with_ending(other, other.size() - stem.size())) return true;
  }
  return false;
}

/// The edit distance of two words in keys, where it is at most `limit`: a wrong key costs one where it lies beside the
/// right one and two elsewhere, a missing, added or doubled key one, two neighbours swapped one.
std::optional<std::size_t> keys_apart(std::u32string_view a, std::u32string_view b, std::size_t limit) {
  if (a.size() > b.size()) std::swap(a, b);
  if (b.size() - a.size() > limit) return std::nullopt;
  std::vector<std::size_t> before_last(b.size() + 1), last(b.size() + 1), row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) last[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    std::size_t best = row[0];
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t swap = a[i - 1] == b[j - 1] ? 0 : are_neighbour_keys(a[i - 1], b[j - 1]) ? 1 : 2;
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + swap});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        row[j] = std::min(row[j], before_last[j - 2] + 1);
      best = std::min(best, row[j]);
    }
    if (best > limit) return std::nullopt;
    before_last = last;
    last = row;
  }
  if (last[b.size()] > limit) return std::nullopt;
  return last[b.size()];
}

}  // namespace

std::string meant_word(std::string_view word) {
  const Vocabulary& words = vocabulary();
  const std::size_t length = char_count(word);
  if (length < kShortestForgiven || words.known.contains(std::string(word)) || spelled_number(word) ||
      std::ranges::any_of(word, is_ascii_digit))
    return std::string(word);
  // "zeiten" is "zeit" with an ending: a form of a known word, not a slip; "minuss" strikes the last key twice.
  if (std::ranges::any_of(words.endings, [&](const std::string& ending) {
        const std::string_view stem = word.substr(0, word.size() - std::min(word.size(), ending.size()));
        return stem.size() > 2 && word.ends_with(ending) && words.known.contains(std::string(stem)) &&
               !(ending.size() == 1 && stem.back() == ending.front());
      }))
    return std::string(word);
  const std::size_t limit = length >= kShortestForgivenTwice ? 2 : 1;
  const std::u32string keys = as_typed_keys(word);
  std::vector<const std::string*> closest;
  std::size_t least = limit + 1;
  // Only words within `limit` keys of its length can be as close.
  const auto shortest = std::ranges::lower_bound(words.near, keys.size() - std::min(keys.size(), limit), {},
                                                 [](const auto& word) { return word.second.size(); });
  for (auto at = shortest; at != words.near.end() && at->second.size() <= keys.size() + limit; ++at) {
    const auto& [known, known_keys] = *at;
    const auto apart = keys_apart(keys, known_keys, limit);
    if (!apart || *apart > least) continue;
    if (*apart < least) closest.clear();
    least = *apart;
    closest.push_back(&known);
  }
  // A slip rarely hits the first letter: "gteilt" is "geteilt", not "teilt".
  if (std::ranges::any_of(closest, [&](const std::string* known) { return known->front() == word.front(); }))
    std::erase_if(closest, [&](const std::string* known) { return known->front() != word.front(); });
  // Two words as close leave it open which was meant, unless they are forms of one word ("wieviel", "wieviele").
  std::ranges::sort(closest, {}, [](const std::string* known) { return known->size(); });
  if (closest.empty() || std::ranges::any_of(closest, [&](const std::string* other) {
        return other != closest.front() && !is_form_of(*closest.front(), *other, words.endings);
      }))
    return std::string(word);
  // Of the forms, the whole word rather than a stem: "zusammenrechnen", not "zusammenrechn".
  const std::string& meant = *closest.back();
  // A word that no lexicon of reading looks up is right as typed, and so is one that differs from the lexicon word
  // only by an ending, or that begins with it as with a stem ("erreicht" with "erreich").
  // "minuss": a key struck twice at the end is a slip, not an ending.
  const bool doubles_the_end =
      word.size() == meant.size() + 1 && word.starts_with(meant) && word.back() == meant.back();
  if (!words.targets.contains(meant) || meant.front() != word.front() ||
      (!doubles_the_end && (is_form_of(word, meant, words.endings) || word.starts_with(meant))))
    return std::string(word);
  return meant;
}

TextSpan RewrittenText::typed_span(TextSpan written) const {
  const auto at = [&](std::size_t position, bool is_end) {
    std::ptrdiff_t shift = 0;
    for (const Replaced& piece : replaced) {
      if (position < piece.written.begin || (is_end && position == piece.written.begin)) break;
      if (position < piece.written.end || (is_end && position == piece.written.end))
        return is_end ? piece.typed.end : piece.typed.begin;
      shift = static_cast<std::ptrdiff_t>(piece.typed.end) - static_cast<std::ptrdiff_t>(piece.written.end);
    }
    return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(position) + shift);
  };
  return {at(written.begin, false), at(written.end, true)};
}

RewrittenText with_typed_words_repaired(std::string_view message) {
  // A pasted document is not typed word by word; it stays as it is.
  constexpr std::size_t kLongestTyped = 2000;
  RewrittenText result;
  if (message.size() > kLongestTyped) {
    result.text = message;
    return result;
  }
  std::size_t copied = 0;
  for (const Word& word : tokens_in(message)) {
    if (!is_alphabetic(to_chars(word.folded).front())) continue;
    const std::string meant = meant_word(word.folded);
    if (meant == word.folded) continue;
    result.text.append(message.substr(copied, word.span.begin - copied));
    const std::size_t begin = result.text.size();
    result.text += meant;
    result.replaced.push_back({{begin, result.text.size()}, word.span});
    copied = word.span.end;
  }
  result.text.append(message.substr(copied));
  return result;
}

}  // namespace oxel
