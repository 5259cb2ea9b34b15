#pragma once

/// The amounts in a chat message: numbers in digits or words, each with the unit written behind it, and the unit a
/// message asks for.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reading/units.h"

namespace oxel {

/// A message as words, folded for units, with a number split from a unit written right behind it ("750g", "20°C").
using AmountWords = std::vector<std::string>;
AmountWords amount_words_of(std::string_view message);

/// A unit that begins at a word, and how many words it takes.
struct UnitAt {
  const ChatUnit* unit = nullptr;
  std::size_t length = 0;
};
UnitAt unit_at(const AmountWords& words, std::size_t index);

/// "12", "-1.5", "3/4", "eine", "anderthalb".
std::optional<Fraction> number_at(const AmountWords& words, std::size_t index);

/// A number and its unit.
struct Amount {
  Fraction value;
  const ChatUnit* unit = nullptr;
  std::size_t first = 0;
  /// Behind the unit.
  std::size_t end = 0;
  /// For an amount in two units, as typed and in the verifier's notation: "5 ft 9 in" for 5,75 ft.
  std::string typed;

  std::optional<Fraction> in_si() const;
};

std::optional<Amount> amount_at(const AmountWords& words, std::size_t index);
/// The amounts, where one in two units of a kind ("5 Fuß 9 Zoll", "3 Stunden 45 min", "2 kg 300 g") counts as one.
std::vector<Amount> amounts_in(const AmountWords& words);

/// Whether `word` is one of `spellings`, or one of `words` begins with one of `stems`, folded alike.
bool is_any_of(std::string_view word, const Texts& spellings);
bool has_stem(const AmountWords& words, const Texts& stems);

/// Whether a "Pfund" among `words` is the imperial pound: beside "englisch", or beside an amount in feet, inches or
/// miles ("5 fuß 9 und 180 pfund").
bool is_imperial_context(const AmountWords& words);

/// The unit of `quantity` that the words ask for: "in cm²", "wie viele Quadratmeter". Null when they ask for none.
const ChatUnit* asked_unit(const AmountWords& words, std::string_view quantity);
const ChatUnit* unit_asked_in(std::string_view message, std::string_view quantity);

/// The unit that a verifier symbol such as "m^2" stands for.
const ChatUnit* chat_unit_for_symbol(std::string_view symbol);

/// The unit that a value such as "3 cm" is given in; null when it is not a number and a unit alone.
const ChatUnit* unit_of_amount(std::string_view amount);

/// How many places a result is shown to where it has more: four, and four figures of a value below one.
int shown_places(double value);

/// "8,0467", "0,25", "≈ 0,3333" for what has more places than `shown_places`: the German form of a value.
std::string german_amount(const Fraction& value);

/// "4,73", "11,50", "84": an amount of money rounded to the cent, in German, with both places where it has cents.
std::string cents_text(const Fraction& value);

/// "8,0467 km", "≈ 28,2743 cm²", "20°C", "1 Woche".
std::string amount_text(const Fraction& value, const ChatUnit& unit);

/// The decimal that a double computed from typed decimals stands for: 2999.9999999999995 is 3000.
std::optional<Fraction> amount_of(double value);

struct NumberPart;

/// The exact value of a number of a message: a share in words is the fraction it names ("ein Drittel" is 1/3, not
/// 0,333…), a number in digits the decimal it was typed as.
std::optional<Fraction> amount_of(const NumberPart& number);

}  // namespace oxel
