#include "reading/offer_comparison.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

/// The offers as "size=price" in euros, the unit compared by and whether they compare.
std::string offers_of(const OfferComparison& comparison) {
  std::string text;
  for (const Offer& offer : comparison.offers)
    text += (text.empty() ? "" : " ") + offer.label + (offer.label.empty() ? "" : ":") + offer.size.fraction_text() +
            "=" + offer.price.fraction_text();
  return text + " per " + comparison.per + (comparison.comparable ? "" : " (apart)");
}

TEST(OfferComparison, ReadsEachOfferWithItsSizeAndPrice) {
  const std::pair<const char*, const char*> cases[] = {
      {"was ist günstiger: 500 g für 2,49 € oder 1 kg für 4,29 €?", "1/2=249/100 1=429/100 per kg"},
      {"6 eier kosten 1,89, 10 eier kosten 2,99. billiger pro ei?", "6=189/100 10=299/100 per Ei"},
      {"1,5 liter für 1,79 oder 330 ml dose für 0,69 – was lohnt sich", "3/2=179/100 33/100=69/100 per l"},
      {"Angebot A: 750g Kaffee 8,99€, Angebot B: 1000 g Kaffee 11,49 €. pro kilo?",
       "A:3/4=899/100 B:1=1149/100 per kg"},
      // The price may stand before the size, and in cents.
      {"für 99 cent gibt es 250 g, für 3,49 € 1 kg – was ist billiger", "1/4=99/100 1=349/100 per kg"},
      {"billiger pro 100 g: 150 g für 1,99 oder 400 g für 4,49", "3/20=199/100 2/5=449/100 per 100 g"},
      {"3 stück für 2 euro oder 500 g für 3 euro, was ist günstiger", "3=2 1/2=3 per Stück (apart)"},
      {"grundpreis pro kg bei 250 g butter für 2,29 €", "1/4=229/100 per kg"},
      {"was kostet ein kilo wenn 400 g 2,36 kosten", "2/5=59/25 per kg"},
      // Packs of several and counts glued to "er".
      {"ist 1 kg für 3,99 teurer als 2 x 500 g für 1,89?", "1=399/100 1=189/100 per kg"},
      {"10er pack batterien 6,99 € oder 4er pack 3,29 €, pro batterie?", "10=699/100 4=329/100 per Batterie"},
  };
  for (const auto& [message, expected] : cases) {
    const std::optional<OfferComparison> comparison = offer_comparison_in(message);
    ASSERT_TRUE(comparison) << message;
    EXPECT_EQ(offers_of(*comparison), expected) << message;
    EXPECT_TRUE(unread_parts(message, comparison->reading).empty()) << message;
  }
}

TEST(OfferComparison, LeavesOtherPriceQuestionsToTheirReaders) {
  for (const char* message :
       {"bananen 1,99 € pro kilo, ich kauf 2,5 kg", "16 rollen für 6,49, pro rolle", "500 g für 2,49 €",
        "ich hab 3 äpfel für 2 euro gekauft und 4 birnen",
        // The one kilo is what the price is for: a rule of three.
        "ein kilo äpfel kostet 3 euro, was kosten 5 kilo",
        // "je" before a price tells what each piece costs: a sum.
        "zwei brote für je 3,20 und drei milch für je 1,19, was zahl ich",
        // A price per child or per scoop, before or behind what it is per, is no offer.
        "6 kinder, pro kind 8 € eintritt und für die 2 betreuer zusammen 20 €, gesamt",
        "ich nehm 3 kugeln eis, 1,50 pro kugel, und 2 waffeln à 0,50, was macht das",
        // An area or a volume is no length, though its unit begins with "m".
        "20 m² teppich für 300 €, was kostet ein m²", "150 m³ wasser für 420 €, was kostet ein m³"})
    EXPECT_FALSE(offer_comparison_in(message)) << message;
}

}  // namespace
}  // namespace oxel::testing
