#include "reading/reading.h"

#include <cmath>
#include <map>
#include <mutex>
#include <set>

#include "reading/german_notation.h"
#include "reading/group_size.h"
#include "reading/units.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

const TextCatalogue kReadingTexts("reading/texts.txt");

struct RoleEntry {
  std::string role;
  Texts words;
  Texts stems;
};
BOOST_DESCRIBE_STRUCT(RoleEntry, (), (role, words, stems))

/// Words that say how the numbers beside them are put together, and the signs of a result that take them into account.
struct OperationEntry {
  std::string says;
  Texts words;
  std::string signs;
  /// Said in the clause that asks, of the result as a whole, rather than between two numbers.
  bool asked = false;
};
BOOST_DESCRIBE_STRUCT(OperationEntry, (), (says, words, signs, asked))

struct RoleLexicon {
  std::string comment;
  std::vector<RoleEntry> roles;
  std::string operations_comment;
  std::vector<OperationEntry> operations;
  /// Phrases in which a role's word says nothing of what is asked: "bis zur spitze" is a height, "tor frei lassen" a
  /// gap in a fence.
  Texts sizes_and_places;
};
BOOST_DESCRIBE_STRUCT(RoleLexicon, (), (comment, roles, operations_comment, operations, sizes_and_places))

const RoleLexicon& role_lexicon() {
  static const RoleLexicon lexicon = read_asset<RoleLexicon>("reading/role_words.json");
  return lexicon;
}

std::vector<std::string> phrase_words(std::string_view phrase) {
  std::vector<std::string> words;
  for (const std::string_view word : split_words(phrase)) words.emplace_back(word);
  return words;
}

/// A role word or phrase as its words: "pro kopf" is "pro", "kopf".
struct RoleForm {
  std::vector<std::string> words;
  const std::string* role = nullptr;
  bool is_stem = false;
};

/// The forms of every role, the longest phrases first so that "pro kopf" is found before any word of it.
const std::vector<RoleForm>& role_forms() {
  static const std::vector<RoleForm> forms = [] {
    const RoleLexicon& lexicon = role_lexicon();
    std::vector<RoleForm> all;
    for (const RoleEntry& entry : lexicon.roles) {
      for (const std::string& word : entry.words) all.push_back({phrase_words(word), &entry.role, false});
      for (const std::string& stem : entry.stems) all.push_back({{stem}, &entry.role, true});
    }
    for (const std::string& phrase : lexicon.sizes_and_places) all.push_back({phrase_words(phrase), nullptr, false});
    std::ranges::stable_sort(all, std::greater{}, [](const RoleForm& form) { return form.words.size(); });
    return all;
  }();
  return forms;
}

bool is_digit_at(std::string_view text, std::size_t at) { return at < text.size() && is_ascii_digit(text[at]); }

/// "12.06.2025", "1.3.26": a day and a month of a year, with points, as no thousands are grouped.
bool is_typed_date(std::string_view typed) {
  const std::vector<std::string_view> parts = split(typed, ".");
  return parts.size() == 3 && parts[0].size() <= 2 && parts[1].size() <= 2 && !parts[0].empty() && !parts[1].empty() &&
         (parts[2].size() == 2 || parts[2].size() == 4);
}

bool letter_before(std::string_view message, std::size_t at) {
  if (at == 0) return false;
  return is_alphabetic(previous_char(message, at));
}

/// "1.250,5" and "3,5" the German way, "3.5" and "1,250.5" the English way; a lone "1.500" groups thousands.
double value_of_digits(std::string_view message, std::size_t begin, std::string_view digits) {
  const std::size_t comma = digits.rfind(','), point = digits.rfind('.');
  std::string plain(digits);
  const auto drop = [&](char c) { std::erase(plain, c); };
  if (comma != std::string_view::npos && (point == std::string_view::npos || comma > point)) {
    drop('.');
    std::ranges::replace(plain, ',', '.');
  } else if (point != std::string_view::npos && comma != std::string_view::npos) {
    drop(',');
  } else if (point != std::string_view::npos) {
    if (groups_thousands(message, begin, digits)) drop('.');
  }
  return parse_real(plain).value_or(0);
}

/// The numbers written in digits: a run of digits with single points or commas between digits.
std::vector<NumberPart> numbers_in_digits(std::string_view message) {
  std::vector<NumberPart> numbers;
  for (std::size_t at = 0; at < message.size();) {
    if (!is_digit_at(message, at)) {
      ++at;
      continue;
    }
    const std::size_t begin = at;
    while (is_digit_at(message, at) ||
           (at < message.size() && (message[at] == ',' || message[at] == '.') && is_digit_at(message, at + 1)))
      ++at;
    const bool negative = begin > 0 && message[begin - 1] == '-' && (begin == 1 || !is_digit_at(message, begin - 2));
    if (letter_before(message, begin)) continue;
    const double value = value_of_digits(message, begin, message.substr(begin, at - begin));
    numbers.push_back({{negative ? begin - 1 : begin, at}, negative ? -value : value});
  }
  return numbers;
}

/// Every word and phrase that the JSON asset `name` holds, folded, leaving out its comments and its lists of words
/// that stop the reader ("blockers", "not_…").
struct LexiconWords {
  std::set<std::string, std::less<>> phrases;
  std::vector<std::string> stems;
  /// The phrases of more than one word, each as its words.
  std::vector<std::vector<std::string>> long_phrases;
};

void collect_words(const Json& value, LexiconWords& words) {
  if (value.is_string()) {
    // A phrase names only itself: "hin und zurück" is no "zurück" of change given back.
    const std::string folded = folded_for_reading(value.get<std::string>());
    words.phrases.insert(folded);
    // "zwei" of an amount begins "zweimal" and "dreifach", which say how often it is taken: a number is no stem.
    const std::vector<NumberPart> number = numbers_in(folded);
    const bool is_number =
        number.size() == 1 && number.front().span.begin == 0 && number.front().span.end == folded.size();
    if (folded.size() >= 4 && !folded.contains(' ') && !is_number) words.stems.push_back(folded);
    if (folded.contains(' ')) words.long_phrases.push_back(phrase_words(folded));
  } else if (value.is_array()) {
    for (const Json& item : value) collect_words(item, words);
  } else if (value.is_object()) {
    // Words that stop a reader are no words it models.
    static const std::set<std::string, std::less<>> kStoppers{"blockers", "declines", "declining_words", "stay_apart",
                                                              "other_questions"};
    for (const auto& [key, item] : value.items())
      if (!key.starts_with("comment") && !key.starts_with("not_") && !kStoppers.contains(key))
        collect_words(item, words);
  }
}

const LexiconWords& lexicon_words(std::string_view name) {
  static std::mutex mutex;
  static std::map<std::string, LexiconWords, std::less<>> read;
  const std::lock_guard lock(mutex);
  if (const auto known = read.find(name); known != read.end()) return known->second;
  LexiconWords words;
  collect_words(read_asset<Json>(name), words);
  return read.emplace(std::string(name), std::move(words)).first->second;
}

bool names_role_word(const LexiconWords& lexicon, std::string_view folded) {
  if (lexicon.phrases.contains(folded)) return true;
  return std::ranges::all_of(split_words(folded), [&](std::string_view word) {
    return lexicon.phrases.contains(word) ||
           std::ranges::any_of(lexicon.stems, [&](const std::string& stem) { return word.starts_with(stem); });
  });
}

}  // namespace

TextSpan with_next_word(std::string_view message, TextSpan span) {
  std::size_t at = span.end;
  while (at < message.size() && message[at] == ' ') ++at;
  std::size_t end = at;
  while (end < message.size()) {
    std::size_t next = end;
    const char32_t c = next_char(message, next);
    // "kg/m3", "m2": a power typed as a plain digit behind the letters of its unit.
    const bool is_power = (c == '2' || c == '3') && end > at &&
                          is_alphabetic(static_cast<unsigned char>(message[end - 1])) &&
                          (next == message.size() || !is_alphanumeric(static_cast<unsigned char>(message[next])));
    if (!is_alphabetic(c) && !is_power && c != U'²' && c != U'³' && c != '/' && c != U'°' && c != U'€' && c != '%')
      break;
    end = next;
  }
  return end > at ? TextSpan{span.begin, end} : span;
}

bool Reading::has_used(const TextSpan& span) const {
  return std::ranges::any_of(used, [&](const TextSpan& taken) { return taken.overlaps(span); });
}

std::vector<NumberPart> numbers_in(std::string_view message) {
  std::vector<NumberPart> numbers = numbers_in_digits(message);
  for (const NumberInWords& number : numbers_in_words(message))
    numbers.push_back({number.span, number.value.to_double(), number.value});
  // "zu dritt" counts people as surely as "drei" does.
  for (const GroupWord& group : group_words_in(message))
    numbers.push_back({group.span, static_cast<double>(group.people)});
  std::ranges::sort(numbers, {}, [](const NumberPart& number) { return number.span.begin; });
  return numbers;
}

void use_numbers_of_value(Reading& reading, std::string_view message, std::span<const double> values) {
  use_numbers_of_value(reading, message, values, UnitsTaken::WithTheirNumbers);
}

void use_numbers_of_value(Reading& reading, std::string_view message, std::span<const double> values,
                          UnitsTaken units) {
  // Each value computed with stands for one number of the message: "2 pizzen für 2 leute" computed with one 2 has
  // left the other aside.
  std::vector<bool> spent(values.size(), false);
  const auto take = [&](double wanted) {
    for (std::size_t index = 0; index < values.size(); ++index)
      if (!spent[index] &&
          std::abs(std::abs(values[index]) - std::abs(wanted)) <= 1e-9 * std::max(1.0, std::abs(values[index]))) {
        spent[index] = true;
        return true;
      }
    return false;
  };
  const std::vector<NumberPart> numbers = numbers_in(message);
  const auto use = [&](const NumberPart& number) {
    reading.use(number.span);
    if (units == UnitsTaken::WithTheirNumbers)
      if (const auto unit = unit_behind(message, number.span)) reading.use(unit->span);
  };
  for (std::size_t index = 0; index < numbers.size(); ++index) {
    const NumberPart& number = numbers[index];
    if (reading.has_used(number.span)) continue;
    // "12.06.2025" is a day, which no value computed with stands for.
    if (is_typed_date(number.span.in(message))) continue;
    if (take(number.value)) {
      use(number);
      continue;
    }
    // "drei viertel" computed with as 3 and 4.
    if (number.spelled && number.spelled->denominator != 1) {
      const std::vector<bool> before = spent;
      if (take(static_cast<double>(number.spelled->numerator)) &&
          take(static_cast<double>(number.spelled->denominator))) {
        use(number);
        continue;
      }
      spent = before;
    }
    // "3/4 Liter" computed with as 0,75.
    if (index + 1 < numbers.size() && number.span.end + 1 == numbers[index + 1].span.begin &&
        message[number.span.end] == '/' && numbers[index + 1].value != 0 &&
        take(number.value / numbers[index + 1].value)) {
      reading.use(number.span);
      use(numbers[index + 1]);
    }
  }
}

std::optional<UnitBehind> unit_behind(std::string_view message, TextSpan number) {
  const TextSpan word = with_next_word(message, number);
  if (word == number) return std::nullopt;
  std::size_t begin = number.end;
  while (begin < word.end && message[begin] == ' ') ++begin;
  const ChatUnit* unit = unit_spelled(folded_for_units(message.substr(begin, word.end - begin)));
  if (!unit) return std::nullopt;
  return UnitBehind{{begin, word.end}, unit->symbol, unit->quantity};
}

void use_with_unit(Reading& reading, std::string_view message, TextSpan number) {
  reading.use(number);
  if (const auto unit = unit_behind(message, number)) reading.use(unit->span);
}

std::vector<TextSpan> unread_parts(std::string_view message, const Reading& reading) {
  const std::vector<NumberPart> numbers = numbers_in(message);
  std::vector<std::optional<UnitBehind>> units;
  for (const NumberPart& number : numbers) units.push_back(unit_behind(message, number.span));
  // "2 m 40 cm", "3 stunden 45 min", "40 cent und 0,90 euro": where a kind of quantity comes in several units, a
  // number computed with apart from its unit is taken in the wrong one. A bare price is in euros, so "40 cent" is
  // another unit of money already.
  const auto in_several_units = [&](const UnitBehind& unit) {
    return (unit.quantity == "Geldbetrag" && unit.symbol != "€") ||
           std::ranges::any_of(units, [&](const std::optional<UnitBehind>& other) {
             return other && other->quantity == unit.quantity && other->symbol != unit.symbol;
           });
  };
  std::vector<TextSpan> unread;
  for (std::size_t index = 0; index < numbers.size(); ++index) {
    const NumberPart& number = numbers[index];
    const std::optional<UnitBehind>& unit = units[index];
    if (!reading.has_used(number.span) || (unit && in_several_units(*unit) && !reading.has_used(unit->span)))
      unread.push_back(number.span);
  }
  return unread;
}

std::vector<RoleWord> role_words_in(std::string_view message) {
  const std::vector<Word> words = words_in(message);
  std::vector<RoleWord> found;
  for (std::size_t at = 0; at < words.size();) {
    const RoleForm* match = nullptr;
    for (const RoleForm& form : role_forms()) {
      if (at + form.words.size() > words.size()) continue;
      bool fits = true;
      for (std::size_t index = 0; fits && index < form.words.size(); ++index)
        fits = form.is_stem ? begins_with_stem(words[at].folded, form.words.front())
                            : words[at + index].folded == form.words[index];
      if (fits) {
        match = &form;
        break;
      }
    }
    if (!match) {
      ++at;
      continue;
    }
    if (match->role)
      found.push_back({{words[at].span.begin, words[at + match->words.size() - 1].span.end}, *match->role});
    at += match->words.size();
  }
  return found;
}

void use_role_words(Reading& reading, std::string_view message, std::initializer_list<std::string_view> roles) {
  for (const RoleWord& word : role_words_in(message))
    if (std::ranges::find(roles, word.role) != roles.end()) reading.use(word.span);
}

void use_role_words_within(Reading& reading, std::string_view message, TextSpan region) {
  for (const RoleWord& word : role_words_in(message))
    if (word.span.begin >= region.begin && word.span.end <= region.end) reading.use(word.span);
}

void use_role_words_of_lexicon(Reading& reading, std::string_view message, std::string_view lexicon) {
  const LexiconWords& known = lexicon_words(lexicon);
  // "jedes jahr", "wie viel fehlt noch": where a phrase of the lexicon stands, the reader has read its words.
  std::vector<TextSpan> phrases;
  const std::vector<Word> words = words_in(message);
  for (const std::vector<std::string>& phrase : known.long_phrases)
    for (std::size_t at = 0; at + phrase.size() <= words.size(); ++at)
      if (std::ranges::equal(phrase, std::span(words).subspan(at, phrase.size()), {}, {}, &Word::folded))
        phrases.push_back({words[at].span.begin, words[at + phrase.size() - 1].span.end});
  const std::vector<RoleWord> roles = role_words_in(message);
  std::vector<bool> named(roles.size(), false);
  for (std::size_t index = 0; index < roles.size(); ++index)
    named[index] = names_role_word(known, folded_for_reading(roles[index].span.in(message))) ||
                   std::ranges::any_of(phrases, [&](const TextSpan& phrase) {
                     return phrase.begin <= roles[index].span.begin && roles[index].span.end <= phrase.end;
                   });
  // "fehlt noch", "noch übrig": two words of one role side by side say it once.
  const auto word_at = [&](std::size_t begin) {
    return std::ranges::find_if(words, [&](const Word& word) { return word.span.begin == begin; }) - words.begin();
  };
  for (std::size_t index = 0; index < roles.size(); ++index) {
    const auto beside = [&](std::size_t other) {
      return other < roles.size() && named[other] && roles[other].role == roles[index].role &&
             std::abs(word_at(roles[other].span.begin) - word_at(roles[index].span.begin)) <= 2;
    };
    if (named[index] || beside(index - 1) || beside(index + 1)) reading.use(roles[index].span);
  }
}

TextSpan asking_clause(std::string_view message) {
  static const std::set<std::string, std::less<>> kQuestionWords{"wie",     "wieviel", "wieviele", "was",  "welche",
                                                                 "welcher", "welches", "welchen",  "wann", "wievielen"};
  const std::vector<Word> words = words_in(message);
  for (auto word = words.rbegin(); word != words.rend(); ++word)
    if (kQuestionWords.contains(word->folded)) return {word->span.begin, message.size()};
  // "gehalt 3250 und 4 % mehr" asks for nothing but the sum it names.
  return {message.size(), message.size()};
}

Reading without_asked_roles(Reading reading, std::string_view message, std::initializer_list<std::string_view> roles) {
  const TextSpan asked = asking_clause(message);
  for (const RoleWord& word : role_words_in(message))
    if (word.span.begin >= asked.begin && std::ranges::find(roles, word.role) != roles.end())
      std::erase(reading.used, word.span);
  return reading;
}

std::vector<TextSpan> unread_role_words(std::string_view message, const Reading& reading) {
  std::vector<TextSpan> unread;
  for (const RoleWord& word : role_words_in(message))
    if (!reading.has_used(word.span)) unread.push_back(word.span);
  return unread;
}

std::string unread_role_sentence(std::string_view message, const std::vector<TextSpan>& unread) {
  // "noch" twice is one word that was not taken into account.
  std::vector<TextSpan> distinct;
  for (const TextSpan& span : unread)
    if (std::ranges::none_of(distinct, [&](const TextSpan& seen) {
          return folded_for_reading(seen.in(message)) == folded_for_reading(span.in(message));
        }))
      distinct.push_back(span);
  return kReadingTexts.fill(distinct.size() == 1 ? "role_unread_one" : "role_unread_many",
                            quoted_parts(message, distinct));
}

std::string unread_sentence(std::string_view message, const std::vector<TextSpan>& unread) {
  std::vector<TextSpan> phrases;
  for (const TextSpan& span : unread) phrases.push_back(with_next_word(message, span));
  return unread_phrases_sentence(message, phrases);
}

std::string quoted_parts(std::string_view message, const std::vector<TextSpan>& phrases) {
  Texts quoted;
  for (const TextSpan& span : phrases) quoted.push_back("„" + std::string(span.in(message)) + "“");
  if (quoted.size() <= 1) return quoted.empty() ? "" : quoted.front();
  return join(std::span(quoted).first(quoted.size() - 1), ", ") + " und " + quoted.back();
}

std::string unread_phrases_sentence(std::string_view message, const std::vector<TextSpan>& phrases) {
  return kReadingTexts.fill(phrases.size() == 1 ? "unread_one" : "unread_many", quoted_parts(message, phrases));
}

std::vector<TextSpan> unsaid_operations(std::string_view message, std::string_view written) {
  // An equation is a story's own.
  if (written.contains('=')) return {};
  std::string expression(written);
  for (const auto& [sign, plain] : {std::pair{"·", "*"}, {"×", "*"}, {"−", "-"}, {"÷", "/"}, {":", "/"}})
    expression = replace_all(expression, sign, plain);
  const std::vector<NumberPart> typed = numbers_in(message);
  const std::vector<NumberPart> computed = numbers_in(expression);
  const auto same = [](double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(a)); };
  // Where the result is not made of the numbers typed ("3 stunden" as 10800 s), its signs cannot be matched to them.
  std::vector<std::size_t> place;
  std::vector<bool> taken(computed.size(), false);
  for (const NumberPart& number : typed) {
    std::size_t at = 0;
    while (at < computed.size() && (taken[at] || !same(number.value, computed[at].value))) ++at;
    if (at == computed.size()) return {};
    taken[at] = true;
    place.push_back(at);
  }
  if (typed.size() < 2) return {};
  // "(2 - 24 - 4) / 5" of "2 bleche mit je 24": the sign that joins two numbers typed one after the other.
  const auto join_after = [&](std::size_t index) -> char {
    if (place[index + 1] != place[index] + 1) return ' ';
    const std::size_t from = computed[place[index]].span.end, to = computed[place[index + 1]].span.begin;
    for (std::size_t at = from; at < to; ++at)
      if (std::string_view("+-*/").contains(expression[at])) return expression[at];
    return ' ';
  };
  std::vector<TextSpan> unsaid;
  const TextSpan asked = asking_clause(message);
  for (const Word& word : words_in(message)) {
    const bool between_numbers = word.span.begin >= typed.front().span.end && word.span.end <= typed.back().span.begin;
    const auto entry = std::ranges::find_if(role_lexicon().operations, [&](const OperationEntry& operation) {
      return is_one_of(word.folded, operation.words) &&
             (operation.asked ? word.span.begin >= asked.begin : between_numbers);
    });
    if (entry == role_lexicon().operations.end()) continue;
    const bool in_result = std::ranges::any_of(entry->signs, [&](char sign) { return expression.contains(sign); });
    // The "zu" of "zu fünft" joins the number that it is part of.
    const auto next =
        std::ranges::find_if(typed, [&](const NumberPart& number) { return number.span.end > word.span.begin; });
    const auto index = static_cast<std::size_t>(next - typed.begin());
    // "7 m mal 4 m" and "7 mal 3 cm" are the sides of a rectangle, whatever is asked of it.
    const auto is_length = [&](std::size_t at) {
      const auto unit = unit_behind(message, typed[at].span);
      return unit && unit->quantity == "Länge";
    };
    const auto is_side = [&](std::size_t at) { return is_length(at) || !unit_behind(message, typed[at].span); };
    if (entry->says == "times" && index > 0 && index < typed.size() && is_length(index) && is_side(index - 1)) continue;
    const char join = index > 0 && index < typed.size() ? join_after(index - 1) : ' ';
    if (!in_result || (join != ' ' && !entry->signs.contains(join))) unsaid.push_back(word.span);
  }
  return unsaid;
}

std::vector<TextSpan> dates_taken_as_numbers(std::string_view message, std::string_view expression) {
  // "12.6.2025 + 4 Wochen" names its day; a sum of bare numbers names none.
  if (std::ranges::any_of(expression, [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }) ||
      std::ranges::any_of(numbers_in(expression),
                          [&](const NumberPart& number) { return is_typed_date(number.span.in(expression)); }))
    return {};
  std::vector<TextSpan> dates;
  std::vector<double> values;
  for (const NumberPart& number : numbers_in(message))
    if (is_typed_date(number.span.in(message)))
      dates.push_back(number.span);
    else
      values.push_back(number.value);
  if (dates.empty()) return {};
  const bool computes_with_other = std::ranges::any_of(numbers_in(expression), [&](const NumberPart& number) {
    return std::ranges::none_of(values, [&](double value) { return std::abs(value - number.value) <= 1e-9; });
  });
  return computes_with_other ? dates : std::vector<TextSpan>{};
}

}  // namespace oxel
