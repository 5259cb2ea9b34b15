#include "reading/discount_vat.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

// Each step on the price the words have reached; an amount off the net or gross price that the words name.
TEST(DiscountWithVat, TakesTheStepsInTheOrderOfTheWords) {
  const std::pair<const char*, const char*> cases[] = {
      {"netto 800 €, 50 € rabatt auf den nettopreis, dann 19 % mwst drauf", "(800 - 50) * (1 + 19 %)"},
      {"netto 420 euro, 19 prozent mwst drauf und dann 20 euro rabatt vom bruttopreis", "420 * (1 + 19 %) - 20"},
      {"brutto 595 €, 50 € nachlass, wie viel netto", "(595 - 50) / (1 + 19 %)"},
      {"brutto 119 €, erst die mwst raus, dann 30 € rabatt, was bleibt netto", "119 / (1 + 19 %) - 30"},
      {"600 € netto abzüglich 25 € gutschrift zuzüglich 7 % ust", "(600 - 25) * (1 + 7 %)"},
      {"brutto 178,50 inkl. 19 %, 15 % rabatt, was zahl ich netto", "178.5 * (1 - 15 %) / (1 + 19 %)"},
      {"netto 3.200 €, 8 % rabatt, was kommt inkl mwst raus", "3200 * (1 - 8 %) * (1 + 19 %)"},
      {"artikel 39,90 € zzgl. 19 % mwst, 2 € rabatt pro stück auf den nettopreis",
       "39.9 * (1 + 19 %) - 2 * (1 + 19 %)"},
      // A price of each piece times the count of pieces, however the count is named.
      {"stuhl 89 euro netto pro stück, wir nehmen 6, 10 % mengenrabatt und dann 19 % mwst drauf",
       "6 * 89 * (1 - 10 %) * (1 + 19 %)"},
      {"8 lampen zu je 15 euro netto zuzüglich 19 % mwst, abzüglich 2 % skonto", "8 * 15 * (1 + 19 %) * (1 - 2 %)"},
      {"preis pro stück 7,50 € netto, menge 24, rabatt 15 %, mwst 19 %, gesamt brutto?",
       "24 * 7.5 * (1 - 15 %) * (1 + 19 %)"},
  };
  for (const auto& [message, sum] : cases) {
    const auto question = discount_with_vat_in(message);
    if (!question) {
      ADD_FAILURE() << message;
      continue;
    }
    EXPECT_EQ(question->sum, sum) << message;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
}

// What is paid and the part of it asked after: each in the order asked, with the rate of the tax where the question
// gives it.
TEST(DiscountWithVat, WorksOutWhatIsPaidAndThenAPartOfIt) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"kommode 476 € inkl. mwst, 25 % rabatt, was zahl ich und wie viel ist davon netto (19 %)", "476 * (1 - 25 %)",
       "476 * (1 - 25 %) / (1 + 19 %)"},
      {"regal 214 euro mit mwst, 10 % rabatt, was zahle ich und wie viel mwst ist da drin bei 7 %", "214 * (1 - 10 %)",
       "214 * (1 - 10 %) / (1 + 7 %) * 7 %"},
  };
  for (const auto& [message, paid, part] : cases) {
    const auto question = discount_with_vat_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(question->sum, paid) << message;
    ASSERT_EQ(question->also.size(), 1u) << message;
    EXPECT_EQ(question->also.front().sum, part) << message;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
}

TEST(DiscountWithVat, LeavesADiscountAloneOrATaxAloneToThePriceReader) {
  for (const char* message :
       {"jacke kostet 80 euro, 20 % rabatt", "brutto 1.190 € inkl. 19 % mwst, wie viel ist die mwst",
        "100 euro netto, wieviel brutto mit 19%",
        // Two numbers left beside the steps, neither of them a count of pieces.
        "netto 45,50 und 30, 3 % rabatt, +19 % ust"})
    EXPECT_FALSE(discount_with_vat_in(message)) << message;
}

}  // namespace
}  // namespace oxel::testing
