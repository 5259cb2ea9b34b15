/*
 * Checks number words at three levels: spelled_number takes one word, with_digits rewrites a whole
 * message, and numbers_in_words gives each number with its place in the message. Values are
 * compared as numerator and denominator, so no rounding can hide a wrong reading.
 */
#include "reading/number_words.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

TEST(NumberWords, ReadsCompoundNumeralsAndShares) {
  // Values by hand: each word is the sum and product of its parts; shares as Python's fractions.Fraction prints them.
  const std::tuple<const char*, std::int64_t, std::int64_t> cases[] = {
      {"neunzehn", 19, 1},
      {"dreihundertvierzig", 340, 1},
      {"dreihundertvierundzwanzig", 324, 1},
      {"zweitausendeinhundertzwoelf", 2112, 1},
      {"neunzehnhundertvierundachtzig", 1984, 1},
      {"elfhundertelf", 1111, 1},
      {"neunhundertneunundneunzig", 999, 1},
      {"einemillion", 1000000, 1},
      {"zweieinhalb", 5, 2},
      {"eineinviertel", 5, 4},
      {"dreieindrittel", 10, 3},
      {"anderthalb", 3, 2},
      {"dreiviertel", 3, 4},
      {"fuenftel", 1, 5},
      {"zwanzigstel", 1, 20},
      {"haelfte", 1, 2},
      {"sechsundsechzig", 66, 1},
      // A dozen counts the number before it twelve times.
      {"sechsdutzend", 72, 1},
      {"einhalbesdutzend", 6, 1},
      {"anderthalbdutzend", 18, 1},
      {"dutzend", 12, 1},
  };
  // Both parts are compared on their own, so the fraction must come out reduced:
  // "einhalbesdutzend" is 6/1, not 12/2.
  for (const auto& [word, numerator, denominator] : cases) {
    const auto value = spelled_number(word);
    ASSERT_TRUE(value) << word;
    EXPECT_EQ(value->numerator, numerator) << word;
    EXPECT_EQ(value->denominator, denominator) << word;
  }
  // The word has to be a numeral to its end: "achtung" and "elfen" merely begin with one, and
  // "dutzendsechs" puts the factor behind the dozen.
  for (const char* word :
       {"dutzende", "dutzendsechs", "achtung", "elfen", "einundhundert", "hunderttausendtausend", "sieb", "und", ""})
    EXPECT_FALSE(spelled_number(word)) << word;
}

// "ein" turns into a number only as part of one, as in "ein Drittel" or "eine Million"; before
// "Stein" it stays. Likewise "siebenmal" is split into "7 mal", while "einmal" is left alone.
TEST(NumberWords, FindsNumbersOfSeveralWordsButNoLoneArticle) {
  const std::pair<const char*, const char*> cases[] = {
      {"zwei komma fünf mal vier", "2,5 mal 4"},
      {"drei viertel von sechzig", "3/4 von 60"},
      {"ein Drittel von 240", "1/3 von 240"},
      {"eine Million minus eins", "1000000 minus 1"},
      {"eine halbe Meile in Meter", "1/2 Meile in Meter"},
      {"ein Stein wiegt 2,7 kg", "ein Stein wiegt 2,7 kg"},
      {"Neunzehn mal Vierzehn", "19 mal 14"},
      {"zwei Millionen dreihunderttausend", "2300000"},
      {"siebenmal acht", "7 mal 8"},
      {"noch einmal bitte", "noch einmal bitte"},
      {"zwei Dutzend Eier und ein halbes Dutzend Brötchen", "24 Eier und 6 Brötchen"},
  };
  for (const auto& [message, expected] : cases) EXPECT_EQ(with_digits(message), expected) << message;
}

TEST(NumberWords, KeepsTheSpansOfTheMessage) {
  const std::string message = "Was sind Fünfundzwanzig Prozent von achthundert?";
  const auto numbers = numbers_in_words(message);
  ASSERT_EQ(numbers.size(), 2u);
  // The span points into the message as typed, so capital and umlaut come back unchanged.
  EXPECT_EQ(numbers[0].span.in(message), "Fünfundzwanzig");
  EXPECT_EQ(numbers[1].span.in(message), "achthundert");
  EXPECT_EQ(numbers[1].value, (SpelledValue{800, 1}));
}

}  // namespace
}  // namespace oxel::testing
