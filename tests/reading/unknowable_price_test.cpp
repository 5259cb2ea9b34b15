#include "reading/unknowable_price.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

TEST(UnknowablePrice, RefusesAForecastAnOpenRateAndARateNobodyKnows) {
  const std::pair<const char*, const char*> cases[] = {
      {"was kostet heizöl nächsten monat, heute 1,12 der liter", "künftig"},
      {"wie teuer wird die miete in 3 jahren, momentan 780", "künftig"},
      {"sinkt der kurs morgen, gerade steht die aktie bei 51", "künftig"},
      {"muss ich auf die 250 euro 7 oder 19 % mwst rechnen", "(7 oder 19 %)"},
      {"welcher steuersatz gilt für brot", "(19 % oder 7 %)"},
      {"hab 64 € gezahlt, welche mwst weiß ich nicht, was ist netto", "Ohne den Steuersatz"},
      {"netto von 99 euro? auf der quittung steht keine mwst", "Ohne den Steuersatz"},
  };
  for (const auto& [message, sentence] : cases) {
    const auto refused = unknowable_price_in(message);
    ASSERT_TRUE(refused) << message;
    EXPECT_THAT(refused->missing, ::testing::HasSubstr(sentence)) << message;
    EXPECT_TRUE(refused->sum.empty()) << message;
  }
}

TEST(UnknowablePrice, LeavesPricesWithTheirRateOrPeriodToTheCalculator) {
  for (const char* message : {
           "die miete von 780 steigt jedes jahr um 3 %, was in 3 jahren",
           "ich spare 150 euro im monat, wie viel habe ich in 2 jahren",
           "morgen kaufe ich 3 brötchen zu 0,45, was kostet das",
           "was wird das morgen kosten, 12 gäste und pizza für 8 euro pro person",
           "netto 200 euro mit 19 % mwst, brutto?",
           "ich weiß nicht wie man das rechnet: 119 euro inkl 19 % mwst, netto?",
       })
    EXPECT_FALSE(unknowable_price_in(message)) << message;
}

}  // namespace
}  // namespace oxel::testing
