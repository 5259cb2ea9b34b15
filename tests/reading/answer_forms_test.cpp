/*
 * Checks how a typed answer is taken apart into value, written form and unit, and the helpers
 * around that: unit lookup with conversion factors, finding the unit a question asks for, and
 * writing a number in German notation.
 */
#include "reading/answer_forms.h"

#include <gtest/gtest.h>

namespace oxel::testing {
namespace {

TEST(AnswerForms, ReadsEveryWrittenFormOfANumber) {
  struct Case {
    std::string_view typed;
    double value;
    AnswerNumberForm form;
    // The unit as it was typed, capitals kept, or empty where none stands beside the number.
    std::string_view unit;
  };
  using enum AnswerNumberForm;
  // A point before exactly three digits groups thousands, so "11.000" is 11000, but "1.5" and
  // "0.125" stay decimals. Minutes count as sixtieths of an hour: "3:30" is 3 + 30/60 = 3.5, and
  // "16.30" is read that way beside "Uhr".
  const Case cases[] = {
      {"11.000", 11000, Whole, ""},
      {"11 000", 11000, Whole, ""},
      {"300.000", 300000, Whole, ""},
      {"1.234.567", 1234567, Whole, ""},
      {"1.234,5", 1234.5, Decimal, ""},
      {"3,5", 3.5, Decimal, ""},
      {"1.5", 1.5, Decimal, ""},
      {"0.125", 0.125, Decimal, ""},
      {"-20.000", -20000, Whole, ""},
      {"12,50 €", 12.5, Decimal, "€"},
      {"€ 7", 7, Whole, "€"},
      {"700 000 cm", 700000, Whole, "cm"},
      {"2 1/2", 2.5, MixedNumber, ""},
      {"2/8", 0.25, Fraction, ""},
      {"3 / 4", 0.75, Fraction, ""},
      {"1½", 1.5, MixedNumber, ""},
      {"zwölf", 12, Words, ""},
      {"Drei", 3, Words, ""},
      {"einundzwanzig", 21, Words, ""},
      {"zweihundertelf", 211, Words, ""},
      {"elftausend", 11000, Words, ""},
      {"eine Million", 1e6, Words, ""},
      {"keine", 0, Words, ""},
      {"zwölf Äpfel", 12, Words, "Äpfel"},
      {"drei Viertel", 0.75, Fraction, ""},
      {"zweieinhalb", 2.5, MixedNumber, ""},
      {"3:30", 3.5, Clock, ""},
      {"16.30 Uhr", 16.5, Clock, "Uhr"},
      {"5. cm", 5, Whole, "cm"},
      {"45°", 45, Whole, "°"},
      {"7 km!", 7, Whole, "km"},
      {",5", 0.5, Decimal, ""},
  };
  for (const auto& [typed, value, form, unit] : cases) {
    const auto read = read_answer_form(typed);
    ASSERT_TRUE(read) << typed;
    EXPECT_DOUBLE_EQ(read->value, value) << typed;
    EXPECT_EQ(read->form, form) << typed;
    EXPECT_EQ(read->unit, unit) << typed;
  }
}

// "1.234.5" ends in a group of one digit, "einszwei" is two number words run together, and "€ 7
// cm" has a unit on both sides.
TEST(AnswerForms, RefusesWhatIsNoNumber) {
  for (const std::string_view typed : {"", "Hund", "x", "1.234.5", "einszwei", "€ 7 cm"})
    EXPECT_FALSE(read_answer_form(typed)) << typed;
}

TEST(AnswerForms, KnowsTheUnitsAndTheirExactConversions) {
  const auto km = read_answer_unit("km"), cm = read_answer_unit("Zentimeter"), square = read_answer_unit("cm2");
  ASSERT_TRUE(km && cm && square);
  EXPECT_EQ(km->quantity, cm->quantity);
  EXPECT_NE(square->quantity, cm->quantity);
  // Converting multiplies by the factor of the unit given and divides by that of the unit wanted,
  // which makes 700000 cm equal 7 km.
  EXPECT_TRUE(same_answer_value(700000 * cm->factor / km->factor, 7));
  EXPECT_EQ(read_answer_unit("mA")->quantity, "current");
  EXPECT_FALSE(read_answer_unit("Äpfel"));
}

// "in 3 kg" tells an amount and "in der Klasse" names no unit; neither may be taken for the unit
// asked.
TEST(AnswerForms, FindsTheUnitThatAWordingAsksFor) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Wie groß ist die Feldstärke in V/m?", "V/m"},
      {"Gib das Ergebnis in Minuten an.", "Minuten"},
      {"Wie viele Äpfel sind in 3 kg, gerechnet in g?", "g"},
      {"Wie viele Kinder sind in der Klasse?", ""},
  };
  for (const auto& [wording, unit] : cases) EXPECT_EQ(unit_asked_in(wording), unit) << wording;
}

TEST(AnswerForms, WritesNumbersTheGermanWay) {
  // In binary 0.1 + 0.2 is slightly more than 0.3, and that excess must not show. Zero loses its
  // minus sign, and 1234 stays ungrouped while 700000 gets its point.
  const std::pair<double, std::string_view> cases[] = {{700000, "700.000"}, {2.5, "2,5"},   {0.1 + 0.2, "0,3"},
                                                       {-0.0, "0"},         {1234, "1234"}, {-12.25, "-12,25"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(german_answer_number(value), text) << value;
}

}  // namespace
}  // namespace oxel::testing
