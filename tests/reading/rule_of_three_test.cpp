#include "reading/rule_of_three.h"

#include <gmock/gmock.h>

#include "support/fraction.h"

namespace oxel::testing {
namespace {

TEST(RuleOfThree, AnswersInTheUnitOfTheAmountThatTheAskedOneDoesNotMatch) {
  // The unit of the result, or money; the asked amount's kind picks the other one of the pair, whatever its place.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"für 5 liter farbe brauch ich 40 m², wie viel für 65 m²", "l", false},
      {"mit 10 l farbe streiche ich 80 qm, wie viel farbe für 120 qm", "l", false},
      {"wenn ich 250 g nudeln für 2 leute koche, wie viel für 5", "g", false},
      {"4 rollen tapete reichen für 20 m², wie viele rollen für 32 m²", "Rollen", false},
      {"2 kg äpfel kosten 5.98, was kosten 750 g", "", true},
      {"6 brötchen für 2.10 €, ich brauch 15", "", true},
      {"wenn ich für 5 kg 12.50 zahle, was zahle ich für 8 kg", "", true},
      {"100 g schokolade haben 530 kcal, ich hab 30 g gegessen", "kcal", false},
  };
  for (const auto& [message, unit, is_money] : cases) {
    const auto found = rule_of_three_in(message);
    ASSERT_TRUE(found) << message;
    EXPECT_EQ(found->unit, unit) << message;
    EXPECT_EQ(found->is_money, is_money) << message;
  }
}

TEST(RuleOfThree, TakesABareNumberWithCentsOrBehindFürForThePriceAsked) {
  // Values by hand: 8,40 · 0,1 / 2,4; 1,80 · 10 / 4; 11,85 · 0,25 / 1,5.
  const std::pair<const char*, const char*> cases[] = {
      {"2,4 kg käse für 8,40, was kosten 100g", "0.35"},
      {"4 brötchen 1,80, was kosten 10 stück?", "4.5"},
      {"1,5 kg hack fuer 11,85 wieviel kosten 250 gramm", "1.975"},
  };
  for (const auto& [message, price] : cases) {
    const auto found = rule_of_three_in(message);
    ASSERT_TRUE(found) << message;
    EXPECT_TRUE(found->is_money) << message;
    EXPECT_EQ(exact_value_of(found->sum), Fraction::from_decimal(price)) << message << ": " << found->sum;
    EXPECT_TRUE(unread_parts(message, found->reading).empty()) << message;
  }
}

TEST(RuleOfThree, LeavesTimesRatesAndSharesToTheirReaders) {
  for (const char* message : {
           // Whether more hands make a time shorter is no plain rule of three.
           "mit 8 arbeitern dauert es 6 tage, wie lange mit 12 arbeitern",
           "bei 60 km/h brauch ich 40 minuten, wie lange bei 80 km/h",
           "mit 4 pumpen dauert es 6 stunden, wie viele pumpen für 3 stunden",
           // A rate of a period, a share, an offer, two amounts of one kind, no question between pair and asked.
           "freitags 2 stunden nachhilfe zu 15 € die stunde, wie viel in 6 wochen",
           "300000 gekostet, 20 % eigenkapital, wie viel für 1 jahr",
           "3 für 2 aktion, ich nehm 9, was zahl ich",
           "2 kg und 3 kg, wie viel für 4 kg",
           "6er pack, 1.5 l flaschen, für 3.54, literpreis",
       })
    EXPECT_FALSE(rule_of_three_in(message)) << message;
}

}  // namespace
}  // namespace oxel::testing
