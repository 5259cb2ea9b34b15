#pragma once

/// What a learner typed as an answer: a number in one of its written forms, with or without its unit.
///
/// German forms come first. "11.000" and "11 000" are eleven thousand, "3,5" is a decimal, "2 1/2" a mixed number,
/// "zwölf" and "dreihundertzwei" number words, "drei Viertel" a fraction and "keine" none. A point that is not
/// followed by groups of three digits is taken as the decimal point some keyboards offer ("1.5"), and so is one after
/// a leading zero ("0.125").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace oxel {

/// How the number was written, so that a task that asks for a fraction or a decimal can tell them apart.
enum class AnswerNumberForm { Whole, Decimal, Fraction, MixedNumber, Words, Clock };

/// A part of the answer, in bytes.
struct AnswerSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
};

struct AnswerForm {
  /// A clock time or duration "3:30" is 3.5 (hours).
  double value = 0;
  AnswerNumberForm form = AnswerNumberForm::Whole;
  /// For fractions and mixed numbers as written ("2 1/2" is 2·2+1 over 2), else the value over 1 where it is whole.
  std::int64_t numerator = 0;
  std::int64_t denominator = 1;
  /// What stands after the number (or a currency sign before it), trimmed; empty when there is none.
  std::string unit;
  AnswerSpan number_span;
  AnswerSpan unit_span;

  bool is_fraction() const { return form == AnswerNumberForm::Fraction || form == AnswerNumberForm::MixedNumber; }
  /// In lowest terms, as a task that asks for a reduced fraction wants it.
  bool is_reduced() const;
};

/// The whole answer as a number and what follows it; nothing when it begins with no number in any form. Surrounding
/// blanks and closing ".", "!" and "?" are forgiven.
std::optional<AnswerForm> read_answer_form(std::string_view text);

/// A unit that converts exactly into the others of its quantity: `factor` of them make one base unit.
struct AnswerUnit {
  std::string quantity;
  double factor = 1;
  /// The way the unit table writes it ("km", "m²").
  std::string symbol;
};

/// The unit of a table of common school units (length, area, volume, mass, time, money, percent, speed, electrical
/// and other physical quantities), by its symbol or German name; nothing for a word the table does not hold, such as
/// "Äpfel".
std::optional<AnswerUnit> read_answer_unit(std::string_view unit);

/// The unit that a task's wording asks its answer in: the last known unit right after "in" ("Wie groß ist die
/// Feldstärke in V/m?" asks V/m, "Gib das Ergebnis in Minuten an" minutes), as the wording writes it; empty when there
/// is none.
std::string unit_asked_in(std::string_view wording);

/// Whether two values agree as exactly as a converted school value can (a relative difference below 1e-9).
bool same_answer_value(double a, double b);

/// A number the German way: a decimal comma, points between groups of three digits from 10 000 on, at most six
/// decimals and no noise of binary fractions ("700.000", "2,5", "0,125").
std::string german_answer_number(double value);

}  // namespace oxel
