#include "reading/reading.h"

#include <cmath>

#include "reading/german_notation.h"
#include "reading/group_size.h"
#include "reading/units.h"
#include "support/assets.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

const TextCatalogue kReadingTexts("reading/texts.txt");

bool is_digit_at(std::string_view text, std::size_t at) { return at < text.size() && is_ascii_digit(text[at]); }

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

}  // namespace oxel
