/*
 * Turns a sentence that lists numbers into the figures asked, the values and their weights; the
 * figures themselves are not worked out here. list_question_in finds the words, figures and
 * numbers, then sorts the numbers into a mean to reach, percent shares and values. A number that
 * only counts the list is taken out before weights and units are settled, since it would otherwise
 * pass as a value. The helpers change the one vector of values in place and mark the spans they
 * used in the question's Reading. An empty result means the message is no such list; a filled
 * `missing` means it is one that cannot be settled as written.
 */
#include "reading/list_statistics.h"

#include "reading/german_notation.h"

#include <algorithm>

#include "reading/amounts.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/text.h"
#include "support/unicode.h"

namespace oxel {
namespace {

struct StatisticsLexicon {
  std::string comment;
  Texts mean_inside;
  Texts mean;
  Texts median;
  Texts range;
  Texts largest;
  Texts smallest;
  Texts sum;
  // The start of a folded word and the whole-number weight it gives; the first entry that matches
  // wins, so a longer start has to stand before a shorter one it contains.
  std::vector<std::pair<std::string, int>> weights;
  Texts need;
  // Starts of labels for the written part, consulted only when the clause of a weight word holds
  // no value.
  Texts exams;
  // Whole folded words, one of which is enough to leave the message to other readers; `operators`
  // count only between two numbers.
  Texts calculations;
  Texts operators;
  // Words that ask for a mean only if the message also names a weight or a percent share.
  Texts mean_when_weighted;
  Texts rates;
  Texts counted;
};
// A new field has to be listed here too, or code that walks the struct by its description does not
// see it.
BOOST_DESCRIBE_STRUCT(StatisticsLexicon, (),
                      (comment, mean_inside, mean, median, range, largest, smallest, sum, weights, need, exams,
                       calculations, operators, mean_when_weighted, rates, counted))

const StatisticsLexicon& statistics_lexicon() {
  // Loaded at the first call and kept; the language makes this initialisation happen once, even
  // with several threads.
  static const StatisticsLexicon lexicon = read_asset<StatisticsLexicon>("reading/statistics_words.json");
  return lexicon;
}

bool is_mean_word(std::string_view word) {
  const StatisticsLexicon& lexicon = statistics_lexicon();
  // Tested first, so a compound that holds both a rate part and a mean part is not taken for a
  // mean.
  if (std::ranges::any_of(lexicon.rates, [&](const std::string& rate) { return word.contains(rate); })) return false;
  return begins_with_any(word, lexicon.mean) || std::ranges::any_of(lexicon.mean_inside, [&](const std::string& part) {
           return word.contains(part) || begins_with_stem(word, part);  // "durchschnit", typed short.
         });
}

/// The figures asked, in the order the message names them.
std::vector<ListFigure> figures_named(const std::vector<Word>& words) {
  const StatisticsLexicon& lexicon = statistics_lexicon();
  std::vector<ListFigure> figures;
  const auto add = [&](ListFigure figure) {
    // A figure named twice is kept once, at its first place.
    if (std::ranges::find(figures, figure) == figures.end()) figures.push_back(figure);
  };
  // The bounds check lets the caller ask for the word after the last one.
  const auto is_number = [&](std::size_t at) {
    return at < words.size() && is_ascii_digit(static_cast<unsigned char>(words[at].folded.front()));
  };
  for (std::size_t at = 0; at < words.size(); ++at) {
    const std::string_view folded = words[at].folded;
    // "ich 12, lisa 15, max 18": a name between the amounts of a list, not the largest of them.
    const bool names_one = at > 0 && is_number(at - 1) && is_number(at + 1);
    // The first match wins, so one word gives at most one figure.
    if (is_mean_word(folded))
      add(ListFigure::Mean);
    else if (begins_with_any(folded, lexicon.median))
      add(ListFigure::Median);
    else if (begins_with_any(folded, lexicon.range))
      add(ListFigure::Range);
    else if (begins_with_any(folded, lexicon.largest) && !names_one)
      add(ListFigure::Largest);
    else if (begins_with_any(folded, lexicon.smallest) && !names_one)
      add(ListFigure::Smallest);
    else if (begins_with_any(folded, lexicon.sum))
      add(ListFigure::Sum);
  }
  return figures;
}

/// A sum, a price or a clock time, which other readers work out: "3 * 4", "2 brot je 3,20", "7:45".
bool holds_calculation(std::string_view message, const std::vector<Word>& words) {
  const StatisticsLexicon& lexicon = statistics_lexicon();
  const auto is_number = [](const Word& word) {
    return is_ascii_digit(static_cast<unsigned char>(word.folded.front()));
  };
  for (std::size_t at = 0; at < words.size(); ++at) {
    if (std::ranges::find(lexicon.calculations, words[at].folded) != lexicon.calculations.end()) return true;
    if (at > 0 && at + 1 < words.size() && is_number(words[at - 1]) && is_number(words[at + 1]) &&
        std::ranges::find(lexicon.operators, words[at].folded) != lexicon.operators.end())
      return true;
  }
  // Starts at 1 and stops before the last character, because a sign needs something on both sides.
  // Minus is not among the signs, so "3-4" does not end the reading here.
  for (std::size_t at = 1; at + 1 < message.size(); ++at) {
    const char sign = message[at];
    if (!std::string_view("+*/:=^x").contains(sign)) continue;
    // Blanks around the sign are skipped, so "3 * 4" and "3*4" are alike. In "noten: 3, 4" a
    // letter stands before the colon, so the list goes on; "7:45" has digits on both sides and
    // stops it.
    std::size_t before = at, after = at + 1;
    while (before > 0 && message[before - 1] == ' ') --before;
    while (after < message.size() && message[after] == ' ') ++after;
    if (before > 0 && after < message.size() && is_ascii_digit(static_cast<unsigned char>(message[before - 1])) &&
        is_ascii_digit(static_cast<unsigned char>(message[after])))
      return true;
  }
  return false;
}

bool is_percent(std::string_view message, const NumberPart& number) {
  const std::string behind = folded_for_reading(trim_start(message.substr(number.span.end)));
  return behind.starts_with("%") || behind.starts_with("prozent");
}

/// The clause around `span`, between the signs that end one: "die schulaufgabe mit 4 zählt doppelt".
TextSpan clause_of(std::string_view message, TextSpan span) {
  // The walk starts at the edges of the span and stops next to the ending signs, which stay
  // outside. "2,5" holds together, while the comma in "2, 5" ends the clause because a blank
  // follows it.
  std::size_t begin = span.begin, end = span.end;
  const auto ends_clause = [&](std::size_t at) {
    const char c = message[at];
    // A decimal comma between digits does not end a clause.
    if (c == ',' && at > 0 && at + 1 < message.size() && is_ascii_digit(static_cast<unsigned char>(message[at - 1])) &&
        is_ascii_digit(static_cast<unsigned char>(message[at + 1])))
      return false;
    return c == ',' || c == ';' || c == ':' || c == '.' || c == '?' || c == '!' || c == '\n';
  };
  while (begin > 0 && !ends_clause(begin - 1)) --begin;
  while (end < message.size() && !ends_clause(end)) ++end;
  return {begin, end};
}

bool within(const TextSpan& inner, const TextSpan& outer) {
  return inner.begin >= outer.begin && inner.end <= outer.end;
}

/// The folded word right before `span`: the label of a value, "schriftlich 2".
std::string label_before(const std::vector<Word>& words, const TextSpan& span) {
  std::string label;
  // The last word before the span that does not start with a digit wins, so numbers in between are
  // skipped: in "schriftlich 2, 60" both numbers get the label "schriftlich". Empty if no such
  // word precedes.
  for (const Word& word : words) {
    if (word.span.begin >= span.begin) break;
    if (!word.folded.empty() && !is_ascii_digit(static_cast<unsigned char>(word.folded.front()))) label = word.folded;
  }
  return label;
}

struct Value {
  NumberPart number;
  // Weight 1 makes values without a weight word count once.
  Fraction weight = *Fraction::of(1, 1);
  bool is_weighted = false;
};

/// "die schulaufgabe mit 4 zählt doppelt": the value in the clause of the word, else the one behind a word for the
/// written part. False where the word belongs to no one value.
bool weight_values(std::string_view message, const std::vector<Word>& words, std::vector<Value>& values,
                   Reading& reading) {
  const StatisticsLexicon& lexicon = statistics_lexicon();
  for (const Word& word : words) {
    const auto weight =
        std::ranges::find_if(lexicon.weights, [&](const auto& entry) { return word.folded.starts_with(entry.first); });
    if (weight == lexicon.weights.end()) continue;
    const TextSpan clause = clause_of(message, word.span);
    // The pointers stay valid because the vector is not resized in this function.
    std::vector<Value*> in_clause;
    for (Value& value : values)
      if (within(value.number.span, clause)) in_clause.push_back(&value);
    if (in_clause.empty())
      for (Value& value : values)
        if (begins_with_any(label_before(words, value.number.span), lexicon.exams)) in_clause.push_back(&value);
    // "3 und 4 zählen doppelt" leaves two candidates in the clause, and a word with no candidate
    // is just as open; both end the search rather than guess.
    if (in_clause.size() != 1) return false;
    in_clause.front()->weight = *Fraction::of(weight->second, 1);
    in_clause.front()->is_weighted = true;
    reading.use(word.span);
  }
  return true;
}

/// "schriftlich 60 %, mündlich 40 %": each value weighted by the share with its label, else the shares in order.
bool weight_by_shares(const std::vector<Word>& words, const std::vector<NumberPart>& shares,
                      std::vector<Value>& values) {
  if (shares.empty()) return true;
  // Shares must pair one to one with values; three grades with two shares cannot be matched.
  if (shares.size() != values.size()) return false;
  // A share goes to one value only, so two values under the same label take two different shares.
  std::vector<bool> taken(shares.size(), false);
  for (Value& value : values) {
    const std::string label = label_before(words, value.number.span);
    for (std::size_t index = 0; index < shares.size(); ++index)
      if (!taken[index] && !label.empty() && label_before(words, shares[index].span) == label) {
        taken[index] = true;
        // The number before the percent sign is used as it is, without dividing by a hundred in
        // this step.
        value.weight = *amount_of(shares[index]);
        value.is_weighted = true;
        break;
      }
  }
  if (std::ranges::all_of(values, [](const Value& value) { return value.is_weighted; })) return true;
  // If a value is still unweighted, all weights are set anew by position, including those just
  // matched by label, so that no share is used twice.
  for (std::size_t index = 0; index < values.size(); ++index) {
    values[index].weight = *amount_of(shares[index]);
    values[index].is_weighted = true;
  }
  return true;
}

/// "für einen schnitt von 2,5": the number right behind the word for a mean, or right before it.
std::optional<std::size_t> mean_to_reach_in(const std::vector<Word>& words, const std::vector<NumberPart>& numbers) {
  for (std::size_t at = 0; at < words.size(); ++at) {
    if (!is_mean_word(words[at].folded)) continue;
    // Relies on the numbers being in message order: the first one behind the word decides, and the
    // loop then breaks to the next mean word.
    for (std::size_t index = 0; index < numbers.size(); ++index) {
      const TextSpan& span = numbers[index].span;
      if (span.begin > words[at].span.end) {
        std::size_t between = 0;
        for (std::size_t next = at + 1; next < words.size() && words[next].span.end <= span.begin; ++next) ++between;
        // In "schnitt von 2,5" one word lies between, so 2,5 is the target. In "schnitt habe ich
        // bei den noten 3, 4" there are five, so 3 stays a value.
        if (between <= 2) return index;
        break;
      }
    }
  }
  return std::nullopt;
}

/// The unit the values share, with the words that name it marked as read; nothing where they differ.
std::optional<std::string> shared_unit(std::string_view message, const std::vector<Value>& values, Reading& reading) {
  std::string unit;
  for (const Value& value : values) {
    const TextSpan with_word = with_next_word(message, value.number.span);
    const std::string word =
        folded_for_reading(trim(message.substr(value.number.span.end, with_word.end - value.number.span.end)));
    std::string symbol;
    // Spellings of the euro are brought to one symbol first, so "3 €, 4 euro" share a unit.
    if (word == "€" || word == "euro" || word == "eur")
      symbol = "€";
    else if (const ChatUnit* found = unit_of_amount(with_decimal_points(with_word.in(message))))
      symbol = found->symbol;
    // A value without a unit does not conflict: "3, 4 und 5 km" gives "km". If none has one, the
    // result is an empty text, which differs from no result.
    if (symbol.empty()) continue;
    if (!unit.empty() && unit != symbol) return std::nullopt;
    unit = symbol;
    reading.use(with_word);
  }
  return unit;
}

/// "4 tests geschrieben: 72, 85, 90, 65" counts the values, "beim 3. test" names the place of the one to come: such a
/// number is taken out of the values, and must agree with them, else the question says so.
bool count_agrees(std::string_view message, const std::vector<Word>& words, std::vector<Value>& values,
                  ListQuestion& question) {
  const StatisticsLexicon& lexicon = statistics_lexicon();
  for (std::size_t index = 0; index < values.size(); ++index) {
    const NumberPart& number = values[index].number;
    // A point directly behind digits marks a place, as in "3. test"; a number written as a word
    // cannot be one.
    const bool is_ordinal = !number.spelled && number.span.end < message.size() && message[number.span.end] == '.';
    const auto behind =
        std::ranges::find_if(words, [&](const Word& word) { return word.span.begin >= number.span.end; });
    if (behind == words.end() || !begins_with_any(behind->folded, lexicon.counted)) continue;
    // With a comma before the counted word, the number is an entry of the list, not its count.
    if (!is_ordinal && message.substr(number.span.end, behind->span.begin - number.span.end).contains(',')) continue;
    const double others = static_cast<double>(values.size() - 1);
    // "4 tests: 72, 85, 90, 65" has 5 numbers, so 4 others, which agrees. "beim 3. test" with two
    // grades and a mean to reach expects 2 + 1 = 3, as the coming value is not listed.
    const double expected = is_ordinal ? others + (question.mean_to_reach ? 1 : 0) : others;
    if (number.value != expected) {
      question.missing = fmt::format(
          "„{}“ passt nicht zu den {} Werten, die du aufzählst – schreib bitte alle Werte oder die richtige Anzahl.",
          TextSpan{number.span.begin, behind->span.end}.in(message), fmt::format("{}", values.size() - 1));
      return false;
    }
    // `number` refers into this vector and is dead after the erase, so the function returns at
    // once; only the first count is handled.
    values.erase(values.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
  }
  return true;
}

}  // namespace

std::optional<ListQuestion> list_question_in(std::string_view message) {
  // Two line breaks or more end the reading before the words are looked at.
  if (std::ranges::count(message, '\n') >= 2) return std::nullopt;  // A pasted table.
  const StatisticsLexicon& lexicon = statistics_lexicon();
  const std::vector<Word> words = words_in(message);
  std::vector<ListFigure> figures = figures_named(words);
  const std::vector<NumberPart> numbers = numbers_in(message);
  const bool names_weight = std::ranges::any_of(words, [&](const Word& word) {
    return std::ranges::any_of(lexicon.weights,
                               [&](const auto& entry) { return word.folded.starts_with(entry.first); });
  });
  const bool names_shares =
      std::ranges::any_of(numbers, [&](const NumberPart& number) { return is_percent(message, number); });
  // Weights alone do not ask for anything; a word from mean_when_weighted must be there as well.
  if (figures.empty() && (names_weight || names_shares) && std::ranges::any_of(words, [&](const Word& word) {
        return begins_with_any(word.folded, lexicon.mean_when_weighted);
      }))
    figures.push_back(ListFigure::Mean);
  if (figures.empty() || numbers.size() < 2 || holds_calculation(message, words)) return std::nullopt;

  ListQuestion question;
  question.figures = figures;
  std::optional<std::size_t> target;
  if (std::ranges::any_of(words, [&](const Word& word) { return begins_with_any(word.folded, lexicon.need); }))
    target = mean_to_reach_in(words, numbers);
  std::vector<Value> values;
  std::vector<NumberPart> shares;
  for (std::size_t index = 0; index < numbers.size(); ++index) {
    question.reading.use(numbers[index].span);
    // An empty target equals no index, so without a mean to reach the numbers become shares or
    // values.
    if (target == index)
      question.mean_to_reach = amount_of(numbers[index]);
    else if (is_percent(message, numbers[index])) {
      shares.push_back(numbers[index]);
      question.reading.use(with_next_word(message, numbers[index].span));
    } else
      values.push_back({numbers[index]});
  }
  // Has to follow the loop, since the place of a coming value depends on mean_to_reach. On a
  // mismatch the question goes back with `missing` set and no values.
  if (!count_agrees(message, words, values, question)) return question;
  // With a mean to reach, one known value is enough; otherwise a figure needs two.
  if (values.size() < (question.mean_to_reach ? 1u : 2u)) return std::nullopt;
  // If the weight words are ambiguous, the shares are not tried. The reading still goes on, so
  // differing units can yet turn the result into nothing.
  if (!weight_values(message, words, values, question.reading) || !weight_by_shares(words, shares, values))
    question.missing =
        "Welcher Wert wie stark zählt, konnte ich nicht eindeutig zuordnen – schreib bitte zu jeder "
        "Zahl, wie sie gewichtet wird.";
  // "45 km in 2 stunden, durchschnittsgeschwindigkeit": values of different units are a rate, not a list.
  const auto unit = shared_unit(message, values, question.reading);
  if (!unit) return std::nullopt;
  // "18 km/h im mittel, 63 km, wie lange brauche ich": a mean to reach is of the values' unit.
  if (target) {
    // The target is only compared with the values' unit, so its marks go into a Reading that is
    // dropped. A target without a unit does not match values in "km".
    Reading scratch;
    const std::vector<Value> reached{{numbers[*target]}};
    if (shared_unit(message, reached, scratch) != unit) return std::nullopt;
  }
  question.unit = *unit;
  for (const Value& value : values) {
    const auto exact = amount_of(value.number);
    if (!exact) return std::nullopt;
    // Values and weights are pushed together, so the same index in both belongs to one number.
    question.values.push_back(*exact);
    question.weights.push_back(value.weight);
    question.is_weighted = question.is_weighted || value.is_weighted;
  }
  return question;
}

}  // namespace oxel
