/*
 * Guesses a question's subject by cutting words off its ends and mending the capitals of what is
 * left. The opening is split into words, `subject_words` picks a run of them, and
 * `as_part_of_name` spells each one before they are joined by single spaces. The word lists come
 * from an asset that is read once, on first use.
 */
#include "halvo_bridge/question_subject.h"

#include <set>
#include <span>

#include "support/assets.h"
#include "support/text.h"

namespace oxel {
namespace {

constexpr std::size_t kCharactersConsidered = 1 << 16;

using Words = std::span<const std::string_view>;

struct QuestionWords {
  /// Dropped from the front of a question.
  std::set<std::string> request_words;
  /// Dropped from both ends.
  std::set<std::string> filler_words;
  /// Stay in lower case inside a name.
  std::set<std::string> particles;
};
BOOST_DESCRIBE_STRUCT(QuestionWords, (), (request_words, filler_words, particles))

const QuestionWords& question_words() {
  static const auto words = read_asset<QuestionWords>("halvo_bridge/question_words.json");
  return words;
}

// Makes "Paris?" and "paris" the same key. The listed words must therefore be in lower case,
// without punctuation at their ends, or they never match.
std::string word_key(std::string_view word) {
  return to_lower(trim(word, [](char32_t c) { return !is_alphanumeric(c); }));
}

bool is_filler(std::string_view word) { return question_words().filler_words.contains(word_key(word)); }

bool introduces_question(std::string_view word) {
  return question_words().request_words.contains(word_key(word)) || is_filler(word);
}

bool begins_with_capital(std::string_view word) {
  std::size_t offset = 0;
  return is_uppercase(next_char(word, offset));
}

bool has_capital(std::string_view word) {
  for (std::size_t offset = 0; offset < word.size();)
    if (is_uppercase(next_char(word, offset))) return true;
  return false;
}

/// As in "Blüht Roter Mohn".
bool is_verb_before_name(Words words) {
  // Both words after the verb need a capital, so a lone name behind a word in -t or -en does not
  // cost that word its place.
  if (words.size() < 3 || !begins_with_capital(words[1]) || !begins_with_capital(words[2])) return false;
  const std::string verb = word_key(words[0]);
  return verb.ends_with("t") || verb.ends_with("en");
}

Words subject_words(Words words) {
  const auto first = std::ranges::find_if_not(words, introduces_question);
  // If each word is a request or filler word, all are kept, so that the subject does not come out
  // empty.
  if (first == words.end()) return words;

  // `*first` is no filler, so the loop below stops there at the latest and `kept` never runs
  // empty.
  Words kept(first, words.end());
  while (is_filler(kept.back())) kept = kept.first(kept.size() - 1);
  // A verb is looked for only if nothing was dropped in front, that is, when it opens the
  // question. The check asks for three words, so at least two remain.
  return first == words.begin() && is_verb_before_name(kept) ? kept.subspan(1) : kept;
}

// A particle goes to lower case except in first place. A word with a capital anywhere stays as
// typed, like "pH-Wert"; otherwise its first character, not byte, is raised, so "österreich" gives
// "Österreich".
std::string as_part_of_name(std::string_view word, bool is_first) {
  if (std::string lower = to_lower(word); !is_first && question_words().particles.contains(lower)) return lower;
  if (has_capital(word)) return std::string(word);
  const std::string_view initial = first_chars(word, 1);
  return to_upper(initial).append(word.substr(initial.size()));
}

}  // namespace

std::string guess_question_subject(std::string_view question) {
  const std::string_view opening = first_chars(trim(question), kCharactersConsidered);
  const std::vector<std::string_view> words = split_words(trim_any(opening, U"!\"',.:;?‘‚“„"));

  std::string subject;
  for (bool is_first = true; const std::string_view written : subject_words(words)) {
    if (const std::string_view word = trim_any(written, U"!\"',.:;?„“"); !word.empty()) {
      if (!subject.empty()) subject += ' ';
      subject += as_part_of_name(word, is_first);
    }
    // Cleared even if the word was mere punctuation: being first goes by position, not by what was
    // written out.
    is_first = false;
  }
  return subject;
}

}  // namespace oxel
