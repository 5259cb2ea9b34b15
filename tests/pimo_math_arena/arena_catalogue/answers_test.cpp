/*
 * Checks how typed answers are judged, from plain text up to quantities with units, with tables of
 * typed and expected values. Normalising comes first: it strips habits of writing, so that texts
 * can be compared. On top of that come equivalent answers, units that convert exactly, number
 * words and fractions, and options for tasks that ask for a certain form. Wrong answers that look
 * nearly right have a place in the tables beside the right ones, because leniency in one rule
 * easily lets them through.
 */
#include "pimo_math_arena/arena_catalogue/answers.h"

#include <gtest/gtest.h>

#include "support/text.h"

namespace oxel::testing {
namespace {

TEST(Answers, NormalisingForgivesTypingHabits) {
  // A comma becomes a point, zeros at the end of a decimal go, and so do a unit and closing
  // punctuation: " 12,50 € " gives "12.5". A fraction keeps its zeros, and a tab is not taken for
  // a blank between digits. Taken alone, "1.000" is a decimal and gives "1".
  const std::pair<std::string_view, std::string_view> cases[] = {
      {" 12,50 € ", "12.5"},  {"12,50 Euro", "12.5"}, {"100", "100"},   {"100,00", "100"},
      {"0,0", "0"},           {"1.000", "1"},         {",0", ""},       {"3/4", "3/4"},
      {"1,50/20", "1.50/20"}, {"12 cm2", "12"},       {"12 CM³", "12"}, {"45 °", "45"},
      {"50 %", "50"},         {"Ja?!", "ja"},         {"ja .", "ja"},   {"5. cm", "5"},
      {"1 000", "1000"},      {"1\t0", "1\t0"},       {"!!!", ""},      {"SÓN", "són"},
  };
  for (const auto& [typed, normalised] : cases) EXPECT_EQ(normalize_answer(typed), normalised) << typed;
}

TEST(Answers, EquivalenceIsTextualAndRefusesTheEmptyAnswer) {
  const Texts half = {"1/2", "50 %"};
  for (const char* right : {"0,50", "1/2", "50%"}) EXPECT_TRUE(answers_equivalent(right, "0.5", half)) << right;
  // Not listed, but equal in value to the listed 1/2.
  EXPECT_TRUE(answers_equivalent("2/4", "0.5", half));
  // "50 %" and "50" both normalise to "50", so the percent sign has to be compared as well: fifty
  // is not a half.
  EXPECT_FALSE(answers_equivalent("50", "0.5", half));
  EXPECT_FALSE(answers_equivalent("!", "", {}));
  EXPECT_TRUE(judge_challenge("?", {.expected_answer = "%"}).right);
  EXPECT_FALSE(judge_challenge("", {.expected_answer = "5", .accepted_equivalents = {"%"}}).right);
}

TEST(Answers, AQuantityIsRightOnlyInItsUnitOrOneThatConvertsExactly) {
  struct Case {
    std::string_view typed;
    std::string_view expected;
    std::string_view unit;
    bool right;
  };
  // A bare number counts in the expected unit, so "7" is right for 7 km while "7 cm" is not; 700
  // 000 cm is right, as 100 000 cm make a kilometre. "210 min" is right for 3:30 because 3 × 60 +
  // 30 = 210, but "3,3" hours are only 3:18. Case matters in units: mW is not MW.
  const Case cases[] = {
      {"7", "7", "km", true},           {"7 km", "7", "km", true},
      {"7 cm", "7", "km", false},       {"700 000 cm", "7", "km", true},
      {"7000 m", "7", "km", true},      {"7001 m", "7", "km", false},
      {"12 cm³", "12", "cm²", false},   {"12 cm2", "12", "cm²", true},
      {"12 %", "12", "€", false},       {"12 €", "12", "€", true},
      {"1200 ct", "12", "€", true},     {"12 Euro", "12", "€", true},
      {"7 cm", "7 km", "", false},      {"7 km", "7 km", "", true},
      {"7", "7 km", "", true},          {"12 Äpfel", "12", "Äpfel", true},
      {"12 kg", "12", "Äpfel", false},  {"45°", "45", "°", true},
      {"6", "6000", "mL/min", false},   {"6 L/min", "6000", "mL/min", true},
      {"6000", "6000", "mL/min", true}, {"3,3", "3:30", "h", false},
      {"3:30", "3:30", "h", true},      {"210 min", "3:30", "h", true},
      {"20 °C", "20", "°C", true},      {"20°", "20", "°C", true},
      {"20 K", "20", "°C", false},      {"0,8 kPa", "800", "Pa", true},
      {"0,8 mW", "800", "MW", false},
  };
  for (const auto& [typed, expected, unit, right] : cases)
    EXPECT_EQ(judge_answer(typed, {.expected = expected, .unit = unit}).right, right)
        << typed << " for " << expected << " " << unit;
  // The conversion is given only where the learner used another unit than the expected one.
  EXPECT_EQ(judge_answer("700 000 cm", {.expected = "7", .unit = "km"}).conversion_de, "700.000 cm = 7 km");
  EXPECT_EQ(judge_answer("7 km", {.expected = "7", .unit = "km"}).conversion_de, "");
  // 40 V/cm are 4000 V/m, since a metre has 100 cm, whereas 4000 V is another kind of quantity.
  for (const auto& [typed, right] : {std::pair{"40 V/cm", true}, {"4000", true}, {"4000 V", false}, {"4 kV/m", true}})
    EXPECT_EQ(judge_answer(typed, {.expected = "4000", .asked_unit = "V/m"}).right, right) << typed;
  EXPECT_TRUE(judge_answer("0,15 GHz", {.expected = "150", .asked_unit = "Megahertz"}).right);
  EXPECT_TRUE(judge_answer("30,- €", {.expected = "30", .unit = "€"}).right);
  // A listed equivalent without a unit does not help here: a bare 6 would mean 6 mL/min, not 6
  // L/min.
  const Texts litres = {"6,0"};
  EXPECT_FALSE(judge_answer("6", {.expected = "6000", .equivalents = litres, .unit = "mL/min"}).right);
  EXPECT_FALSE(judge_answer("6,0", {.expected = "6000", .equivalents = litres, .unit = "mL/min"}).right);
}

TEST(Answers, ReadsNumberWordsFractionsAndNone) {
  struct Case {
    std::string_view typed;
    std::string_view expected;
    bool reduced;
    bool right;
  };
  // An unreduced fraction is right for a fraction, 2/8 for 1/4, unless the reduced one is asked;
  // for a decimal or whole number it is not, so 10/4 fails for 2,5 and 48/16 for 3. "11.000" means
  // eleven thousand and not 11. "ca." and "rund" are dropped before a number, but "rundweg" is
  // another word.
  const Case cases[] = {
      {"zwölf", "12", false, true},    {"drei", "3", false, true},       {"vier", "3", false, false},
      {"2 1/2", "5/2", false, true},   {"2 1/2", "2,5", false, true},    {"2/8", "1/4", false, true},
      {"2/8", "1/4", true, false},     {"1/4", "1/4", true, true},       {"0,25", "1/4", false, false},
      {"keine", "0", false, true},     {"0", "keine", false, true},      {"11.000", "11000", false, true},
      {"11.000", "11", false, false},  {"11 000", "11000", false, true}, {"x = 3", "3", false, true},
      {"3", "x = 3", false, true},     {"3", "3 und 4", false, false},   {"3 und 4", "3 und 4", false, true},
      {"5/2", "2,5", false, true},     {"10/4", "2,5", false, false},    {"48/16", "3", false, false},
      {"= 12", "12", false, true},     {"ca. 300", "300", false, true},  {"rund 300", "300", false, true},
      {"ca.300", "300", false, true},  {"ca. 310", "300", false, false}, {"- 9", "-9", false, true},
      {"= ca. 14", "14", false, true}, {"rundweg 3", "3", false, false}, {"=", "0", false, false},
  };
  for (const auto& [typed, expected, reduced, right] : cases)
    EXPECT_EQ(judge_answer(typed, {.expected = expected, .reduced_fraction = reduced}).right, right)
        << typed << " for " << expected;
  // Where a decimal is asked, the fraction of the task is no answer.
  EXPECT_FALSE(judge_answer("5/8", {.expected = "0,625", .decimal_asked = true}).right);
  EXPECT_TRUE(judge_answer("0,625", {.expected = "0,625", .decimal_asked = true}).right);
}

TEST(Answers, AThousandsPointIsNoDecimalPoint) {
  // The listed "20.000" would normalise to "20" if its point were read as a decimal one, and then
  // "20" would be right for 20000.
  const Texts newtons = {"20000", "20.000", "20000 N"};
  for (const char* right : {"20000", " 20.000 ", "20 000", "20000 n"})
    EXPECT_TRUE(answers_equivalent(right, "20000", newtons)) << right;
  for (const char* wrong : {"20", "20,000", "20.0"}) EXPECT_FALSE(answers_equivalent(wrong, "20000", newtons)) << wrong;
  EXPECT_FALSE(answers_equivalent("1,5", "1500", Texts{"1.500"}));
  // With one digit after it, the point in "7.5" cannot mark thousands, so it stays a decimal
  // point.
  EXPECT_TRUE(answers_equivalent("7,5", "75", Texts{"7.5"}));
}

TEST(Answers, LetterCaseCanBeKept) {
  // In a genotype the case carries the meaning, so "aa" is not "Aa"; blanks and a full stop are
  // still forgiven.
  const Texts genotypes = {"Aa", "aA"};
  for (const char* right : {"Aa", " aA."}) EXPECT_TRUE(answers_equivalent(right, "Aa", genotypes, LetterCase::Kept));
  for (const char* wrong : {"AA", "aa"}) EXPECT_FALSE(answers_equivalent(wrong, "Aa", genotypes, LetterCase::Kept));
}

}  // namespace
}  // namespace oxel::testing
