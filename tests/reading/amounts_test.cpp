#include "reading/amounts.h"

#include <gmock/gmock.h>

#include "reading/german_notation.h"
#include "reading/reading.h"
#include "reading/units.h"

namespace oxel::testing {
namespace {

std::string amounts_of(std::string_view message) {
  Texts found;
  for (const Amount& amount : amounts_in(amount_words_of(message)))
    found.push_back(amount.value.decimal_text().value_or("?") + " " + amount.unit->symbol);
  return join(found, "; ");
}

TEST(Amounts, CountsThingsAtAnAmountEach) {
  const std::pair<const char*, const char*> cases[] = {
      {"25 runden à 90 s", "2250 s"},
      {"10000 schritte je 75 cm", "750000 cm"},
      {"3 t-shirts", ""},
      {"er misst 6' und wiegt 80 kg", "6 ft; 80 kg"},
  };
  for (const auto& [message, amounts] : cases) EXPECT_EQ(amounts_of(message), amounts) << message;
}

TEST(Amounts, TakesAPfundBesideFeetOrInchesForTheImperialPound) {
  // A German pound is 500 g; beside feet, inches or miles the person counts in pounds avoirdupois.
  const std::pair<const char*, const char*> cases[] = {
      {"5 fuß 9 und 180 pfund", "5.75 ft; 180 lb"},
      {"62 zoll und 130 pfund", "62 Zoll; 130 lb"},
      {"175 cm und 180 pfund", "175 cm; 180 Pfund"},
      {"zu fuß mit 20 pfund gepäck", "20 Pfund"},
  };
  for (const auto& [message, amounts] : cases) EXPECT_EQ(amounts_of(message), amounts) << message;
}

TEST(Amounts, ReadsTheArticleOfAShareAsPartOfIt) {
  // "eine halbe stunde" is half an hour, not one and then a half.
  const std::pair<const char*, const char*> cases[] = {
      {"2 kw eine halbe stunde", "2 kW; 0.5 h"},
      {"eine dreiviertel stunde lang", "0.75 h"},
      {"ein kilo mehl und eine stunde", "1 kg; 1 h"},
  };
  for (const auto& [message, amounts] : cases) EXPECT_EQ(amounts_of(message), amounts) << message;
}

TEST(Amounts, KeepsAShareInWordsExact) {
  const std::vector<NumberPart> numbers = numbers_in("ein drittel von 2,5");
  ASSERT_EQ(numbers.size(), 2u);
  EXPECT_EQ(amount_of(numbers[0]), Fraction::of(1, 3));
  EXPECT_EQ(amount_of(numbers[1]), Fraction::of(5, 2));
}

TEST(Amounts, ReadsADensityPerLitreOrMillilitreInItsOwnScale) {
  // 0,92 kg/l is 920 kg/m³: a quotient read as kg/m³, or a unit it does not know, would weigh oil a thousand times
  // lighter.
  const std::pair<const char*, const char*> cases[] = {
      {"dichte 0.92 kg/l", "0.92 kg/l"},
      {"0.79 g/ml", "0.79 g/ml"},
      {"2.5 t/m³ schotter", "2.5 t/m³"},
      {"1,06 mg/dl", ""},
  };
  for (const auto& [message, amounts] : cases) EXPECT_EQ(amounts_of(message), amounts) << message;
  for (const char* symbol : {"kg/l", "g/ml", "t/m³"})
    EXPECT_EQ(unit_scale(*chat_unit_for_symbol(symbol)), *Fraction::of(1000, 1)) << symbol;
}

TEST(Amounts, ReadsMinutesAndSecondsForEachKilometreAsAPace) {
  // A clock-like time "pro km" is minutes and seconds: 5:30 is five and a half minutes, never 5,3 or a time of day.
  const std::pair<const char*, const char*> cases[] = {
      {"für 42.195 km wenn ich 5:30 pro km laufe", "42.195 km; 5.5 min/km"},
      {"4:45 je km", "4.75 min/km"},
      {"um 5:30 pro person", ""},
  };
  for (const auto& [message, amounts] : cases) EXPECT_EQ(amounts_of(message), amounts) << message;
}

TEST(Amounts, ReadsALetterAsAmpereOnlyBesideElectricAmounts) {
  const std::pair<const char*, const char*> cases[] = {
      {"230 v und 10 a", "230 V; 10 A"},
      {"2 a bei 100 ohm", "2 A; 100 Ohm"},
      {"3 a 12 €", "12 €"},
  };
  for (const auto& [message, amounts] : cases) EXPECT_EQ(amounts_of(message), amounts) << message;
}

TEST(Amounts, SplitsSizesMultipliedWithoutBlanks) {
  const std::pair<const char*, const char*> cases[] = {
      {"zimmer 7x4 m", "zimmer 7 * 4 m"},
      {"karton 30x40x50cm", "karton 30 * 40 * 50 cm"},
      {"2,5×3,20 m", "2.5 * 3.20 m"},
      {"6*4,5m", "6 * 4.5 m"},
      {"4,5 × 3 m", "4.5 * 3 m"},
      // A sign without a digit on both sides multiplies nothing.
      {"3x täglich", "3 x taeglich"},
      {"x4 und 5x", "x4 und 5 x"},
  };
  for (const auto& [message, words] : cases)
    EXPECT_EQ(join(amount_words_of(with_decimal_points(message)), " "), words) << message;
}

TEST(Amounts, ReadsFeetAndInchesByTheirMarks) {
  const auto found = amounts_in(amount_words_of("sie ist 5'4\" groß"));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.front().in_si(), Fraction::of(16256, 10000));
}

// A result is shown to four places, a small one to four figures; what has more is marked as rounded, and a whole
// number or a short decimal stays exact.
TEST(Amounts, ShowsAValueToTheFiguresThatMakeSense) {
  const std::pair<const char*, const char*> cases[] = {
      {"12214.512237157116", "≈ 12214,5122"},   {"0.125", "0,125"},
      {"9460730472580.8", "9460730472580,8"},   {"11.356235352", "≈ 11,3562"},
      {"0.0000259067357513", "≈ 0,00002591"},   {"2.55555", "≈ 2,5556"},
      {"9999999800000001", "9999999800000001"}, {"0.00004", "0,00004"},
  };
  for (const auto& [value, shown] : cases) EXPECT_EQ(german_amount(*Fraction::from_decimal(value)), shown) << value;
  EXPECT_EQ(german_amount(*Fraction::of(1, 3)), "≈ 0,3333");
  EXPECT_EQ(german_amount(*Fraction::of(-1, 300000)), "≈ -0,000003333");
  EXPECT_EQ(german_amount(*Fraction::of(-255555, 100000)), "≈ -2,5556");
}

// German groups thousands with a point and writes decimals with a comma; a point with three digits behind it is a
// decimal only where nothing marks the number as a price or a count.
TEST(GermanNotation, ReadsThousandsByWhatStandsBesideTheNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"1.299 € mit 15 % rabatt", "1299 € mit 15 % rabatt"},
      {"kostet 1.299", "kostet 1299"},
      {"2.400 einwohner", "2400 einwohner"},
      {"12.345.678", "12345678"},
      {"1.500", "1500"},
      {"pi ist 3.141", "pi ist 3.141"},
      {"2.125 kg", "2.125 kg"},
      {"2.5 und 1.125 euro", "2.5 und 1.125 euro"},
      // One message writes all its numbers one way.
      {"15.400 minus 7.865", "15400 minus 7865"},
      {"3,5 + 2.125", "3.5 + 2125"},
      {"1.250,50 plus 2.345", "1250.50 plus 2345"},
      {"0.125 + 2.345", "0.125 + 2.345"},
      {"12.345 plus 6.789", "12345 plus 6789"},
      {"2.125 kg und 1.375 kg", "2.125 kg und 1.375 kg"},
  };
  for (const auto& [typed, rewritten] : cases) EXPECT_EQ(with_decimal_points(typed), rewritten) << typed;
}

// Each rewrite keeps the length of the text, so that a span stands alike in both.
TEST(GermanNotation, RewritesInPlace) {
  const std::tuple<std::string (*)(std::string_view), const char*, const char*> cases[] = {
      {with_groups_joined, "48.765 auf tausender", "48765  auf tausender"},
      {with_groups_joined, "1.234.567 und 3,5", "1234567   und 3,5"},
      {with_groups_joined, "pi 3.14159", "pi 3.14159"},
      // 1 h 45 min is 6300 s, 0 h 52 min 30 s 3150 s.
      {with_long_spans_in_seconds, "1:45:00 für 21 km", "006300s für 21 km"},
      {with_long_spans_in_seconds, "10 km in 0:52:30", "10 km in 003150s"},
      {with_long_spans_in_seconds, "12:30:15", "0045015s"},
      // A time of day stays.
      {with_long_spans_in_seconds, "zug um 13:05:00", "zug um 13:05:00"},
      {with_long_spans_in_seconds, "13:05:00 Uhr", "13:05:00 Uhr"},
      {with_long_spans_in_seconds, "7:45 bis 16:20", "7:45 bis 16:20"},
  };
  for (const auto& [rewrite, typed, rewritten] : cases) EXPECT_EQ(rewrite(typed), rewritten) << typed;
}

}  // namespace
}  // namespace oxel::testing
