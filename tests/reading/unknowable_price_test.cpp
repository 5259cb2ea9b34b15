/*
 * Checks which German messages unknowable_price_in refuses for want of a fact and which it passes
 * over. The first test expects a result whose missing text contains a given fragment and whose sum
 * is empty; the second expects no result at all. Many messages in the two tables differ only in
 * one detail, such as a rate that is told, so a rule widened for one table has to hold against the
 * other.
 */
#include "reading/unknowable_price.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

TEST(UnknowablePrice, RefusesAForecastAnOpenRateAndARateNobodyKnows) {
  // The second member is a fragment of the reply, so the wording around it may change. Things are
  // quoted as the message spells them: "aepfel" does not come back as "äpfel". Tax rates that the
  // message names return as "7 oder 19 %", while a message without any gets "19 % oder 7 %".
  const std::pair<const char*, const char*> cases[] = {
      {"was kostet heizöl nächsten monat, heute 1,12 der liter", "künftig"},
      {"wie teuer wird die miete in 3 jahren, momentan 780", "künftig"},
      {"sinkt der kurs morgen, gerade steht die aktie bei 51", "künftig"},
      {"muss ich auf die 250 euro 7 oder 19 % mwst rechnen", "(7 oder 19 %)"},
      {"welcher steuersatz gilt für brot", "(19 % oder 7 %)"},
      {"hab 64 € gezahlt, welche mwst weiß ich nicht, was ist netto", "Ohne den Steuersatz"},
      {"netto von 99 euro? auf der quittung steht keine mwst", "Ohne den Steuersatz"},
      // Pay from gross to net, whose deductions are not told.
      {"was ist netto von 3.500 brutto im monat", "Lohnsteuer"},
      {"ich verdiene 2800 brutto, was bleibt netto", "nichts zu tun"},
      {"was bleibt netto von 4000 brutto", "Steuerklasse"},
      {"jahresbrutto 52000, wie viel netto im monat", "Sozialabgaben"},
      // The price of a thing that the message does not price.
      {"7 äpfel kosten 3,50, was kostet eine birne", "Was „birne“ kostet"},
      {"1 kg tomaten 2,40, was kosten 3 gurken", "„tomaten“"},
      {"ein kasten bier kostet 16,99 wie viel kostet eine flasche", "Was „flasche“ kostet"},
      {"was kostet ne birne wenn 6 aepfel 3 euro kosten", "Du nennst den Preis für „aepfel“, und"},
      {"2 brote 5,80 und 3 brezeln 2,70, was zahl ich für 4 croissants", "„brote“ und „brezeln“"},
  };
  for (const auto& [message, sentence] : cases) {
    const auto refused = unknowable_price_in(message);
    // ASSERT ends the whole test at the first message without a result, because the next lines
    // dereference the optional.
    ASSERT_TRUE(refused) << message;
    EXPECT_THAT(refused->missing, ::testing::HasSubstr(sentence)) << message;
    EXPECT_TRUE(refused->sum.empty()) << message;
  }
}

// A thing counts as priced across singular and plural: "7 äpfel kosten 3,50" answers for "ein
// apfel" but not for "eine birne". A word like "morgen" or "in 3 jahren" is no forecast by itself
// when the price or the yearly rate is told.
TEST(UnknowablePrice, LeavesPricesWithTheirRateOrPeriodToTheCalculator) {
  for (const char* message : {
           "die miete von 780 steigt jedes jahr um 3 %, was in 3 jahren",
           "ich spare 150 euro im monat, wie viel habe ich in 2 jahren",
           "morgen kaufe ich 3 brötchen zu 0,45, was kostet das",
           "was wird das morgen kosten, 12 gäste und pizza für 8 euro pro person",
           "netto 200 euro mit 19 % mwst, brutto?",
           "ich weiß nicht wie man das rechnet: 119 euro inkl 19 % mwst, netto?",
           "12 euro netto die stunde, 40 stunden, abzüge 20 %, was ist das brutto",
           "rechnung 119 euro brutto, netto im monat?",
           "ist ein gehalt von 3.800 brutto gut für mein alter",
           // The thing asked is the one priced, or is priced where it is asked.
           "7 äpfel kosten 3,50, was kostet ein apfel",
           "2,4 kg käse für 8,40, was kostet ein stück käse von 100 g",
           "4 brötchen 1,80, was kosten 10 stück",
           "was kostet ein pulli für 49,90 mit 30 prozent rabatt",
           "6 flaschen wasser kosten 2,34, was kostet ein kasten mit 12",
           "2 kg äpfel kosten 5,98, was kosten 750 g",
       })
    EXPECT_FALSE(unknowable_price_in(message)) << message;
}

}  // namespace
}  // namespace oxel::testing
