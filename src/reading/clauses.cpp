/*
 * Splits a message into clauses at punctuation and matches phrases at a given offset, all by byte
 * positions in the original text. Building the remaining question rests on the clause split:
 * clauses the caller has already read and clauses without digits are blanked, and the asked words
 * go behind what is left. No state is kept between calls.
 */
#include "reading/clauses.h"

#include "reading/reading.h"
#include "reading/words.h"
#include "support/text.h"

namespace oxel {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool is_alnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::size_t past_blanks(std::string_view message, std::size_t at) {
  while (at < message.size() && is_blank(message[at])) ++at;
  return at;
}

std::optional<std::size_t> phrase_at(std::string_view message, std::size_t at,
                                     const std::vector<std::string>& phrases) {
  // The first phrase in list order that fits wins, not the longest one.
  for (const std::string& phrase : phrases) {
    const std::size_t length = phrase.size();
    if (at + length > message.size() || folded_for_reading(message.substr(at, length)) != phrase) continue;
    const bool is_word = std::ranges::all_of(phrase, is_alnum);
    // A purely alphanumeric phrase must not run on into a longer word: "qm" is no match in "qmx".
    // A phrase holding any other character skips this test.
    if (is_word && at + length < message.size() && is_alnum(message[at + length])) continue;
    return at + length;
  }
  return std::nullopt;
}

std::vector<TextSpan> clause_spans(std::string_view message) {
  std::vector<TextSpan> clauses;
  std::size_t begin = 0;
  for (std::size_t at = 0; at < message.size(); ++at) {
    const char c = message[at];
    if (!std::string_view(",.;?!").contains(c)) continue;
    // "24,50" stays whole, while "10, 20" parts because a blank follows the comma.
    if ((c == ',' || c == '.') && at > 0 && at + 1 < message.size() && is_digit(message[at - 1]) &&
        is_digit(message[at + 1]))
      continue;
    clauses.push_back({begin, at});
    begin = at + 1;
  }
  // The text behind the last sign is a clause too, even when empty, so the result holds at least
  // one span: "5,20 m, ok" gives 0 to 6 and 7 to 10.
  clauses.push_back({begin, message.size()});
  return clauses;
}

std::optional<std::string> other_clauses_asking(std::string_view message, const std::vector<TextSpan>& taken,
                                                std::string_view asked) {
  std::string rest(message);
  bool is_left = false;
  for (const TextSpan& clause : clause_spans(message)) {
    const bool is_taken = std::ranges::any_of(taken, [&](const TextSpan& span) { return clause.overlaps(span); });
    if (is_taken) {
      // "fliesen kosten 24,50 pro m², 10 m² brauche ich": another number beside a taken one is one the reader leaves.
      for (const NumberPart& number : numbers_in(clause.in(message))) {
        // Numbers are found within the clause alone, so its start is added to compare them with
        // spans of the message.
        const TextSpan at{clause.begin + number.span.begin, clause.begin + number.span.end};
        if (std::ranges::none_of(taken, [&](const TextSpan& span) { return at.overlaps(span); })) return std::nullopt;
      }
    } else if (std::ranges::any_of(clause.in(message), is_digit)) {
      is_left = true;
      continue;
    }
    // As many blanks as bytes removed keep the offsets of later clauses valid; the sign behind the
    // clause stays.
    rest.replace(clause.begin, clause.end - clause.begin, clause.end - clause.begin, ' ');
  }
  if (!is_left) return std::nullopt;
  return rest + ", " + std::string(asked);
}

}  // namespace oxel
