/*
 * Holds four readers of German shopping messages to their parts: how many pieces a sum of money
 * buys, what an offer or a deposit makes of the bill, how many pieces or seats are left, and what
 * remains of a budget. The tests check the numbers or the sum that each reader hands on, not a
 * final answer. Beside the messages that fit stand near misses that a reader must leave alone, and
 * often unread_parts must come back empty, so that no part of the message was passed over.
 */
#include "reading/shopping.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

TEST(Shopping, ReadsThePriceOfOnePieceAndTheMoneyToSpend) {
  // Each row gives the message, the money to spend and the price of one, in that order even where
  // the message names the price first.
  const std::tuple<const char*, double, double> cases[] = {
      {"wie viele flaschen zu 0,89 kann ich mit 10 euro kaufen", 10, 0.89},
      {"wie viele kinokarten à 12,50 kann ich mir von 60 euro leisten", 60, 12.5},
      {"ich hab 15 €, wieviele packungen je 2,30 € bekomme ich", 15, 2.3},
  };
  for (const auto& [message, budget, price] : cases) {
    const auto count = affordable_count_in(message);
    if (!count) {
      ADD_FAILURE() << message;
      continue;
    }
    EXPECT_DOUBLE_EQ(count->budget.to_double(), budget) << message;
    EXPECT_DOUBLE_EQ(count->price.to_double(), price) << message;
    EXPECT_TRUE(unread_parts(message, count->reading).empty()) << message;
  }
  // The first message names no price for a piece, the second names two, 0,89 and 1,20.
  EXPECT_FALSE(affordable_count_in("wie viele flaschen kann ich mit 10 euro kaufen"));
  EXPECT_FALSE(affordable_count_in("3 flaschen zu 0,89 und 2 zu 1,20, wie viele kann ich mit 10 euro kaufen"));
}

TEST(Shopping, PaysOnlyThePiecesPaidOfAnOfferAndEachContainerWithItsDeposit) {
  // Only full groups of an offer save anything. With 3 for 2 and 7 taken, two groups pay 2 each
  // and the piece left over pays in full, so 2 * 2 + 1 = 5 are paid; 9 taken make three groups and
  // 6 paid. A deposit is added to the price before the count multiplies both.
  const std::pair<const char*, const char*> cases[] = {
      {"3 für 2, einer kostet 0,79, ich nehm 7", "5 * 0.79"},
      {"kauf 2 zahl 1, eine dose kostet 1,20, ich nehm 4 dosen", "2 * 1.2"},
      {"aktion 3 zum preis von 2, ein joghurt 0,59, ich kaufe 9", "6 * 0.59"},
      {"kasten 5,49 plus 3,30 pfand, ich nehm 3 kästen", "(5.49 + 3.3) * 3"},
      {"pfand 0,25, die flasche 0,89, ich kauf 6", "(0.89 + 0.25) * 6"},
  };
  for (const auto& [message, sum] : cases) {
    const auto question = offer_or_deposit_in(message);
    if (!question) {
      ADD_FAILURE() << message;
      continue;
    }
    // The sum is compared as text, so its form counts too: 1,20 must come out as 1.2 and 3,30 as
    // 3.3.
    EXPECT_EQ(question->sum, sum) << message;
    EXPECT_TRUE(question->missing.empty()) << message;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
  // Without the price of one or the count taken there is no sum, only the question for it.
  for (const char* message : {"3 für 2 aktion, ich nehm 6, was zahl ich", "3 für 2, einer kostet 0,79"}) {
    // The question is still recognised here, which sets it apart from the messages below that give
    // none.
    const auto question = offer_or_deposit_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_TRUE(question->sum.empty()) << message;
    EXPECT_FALSE(question->missing.empty()) << message;
  }
  // "4 für 2 personen" counts people, not an offer; one crate with its deposit is a bill.
  EXPECT_FALSE(offer_or_deposit_in("ich brauche 4 für 2 personen, eins kostet 3,50"));
  EXPECT_FALSE(offer_or_deposit_in("kasten 5,49 plus 3,30 pfand, was kostet das"));
}

TEST(Shopping, CountsWhatIsLeftInCratesAndOfABudget) {
  // The parts stand for 3 * 20 - 17 = 43 bottles left, though only the parts are checked.
  const auto crates = pieces_left_in("3 kisten à 20 flaschen, 17 flaschen getrunken, wie viele übrig");
  ASSERT_TRUE(crates);
  EXPECT_DOUBLE_EQ(crates->containers.to_double(), 3);
  EXPECT_DOUBLE_EQ(crates->per_container.to_double(), 20);
  // The size is asserted first because front() needs an entry to read.
  ASSERT_EQ(crates->gone.size(), 1u);
  EXPECT_DOUBLE_EQ(crates->gone.front().to_double(), 17);
  // The article "eine" has to count as one crate, as no digit says so.
  const auto one = pieces_left_in("eine kiste mit 12 flaschen, 5 sind schon weg, wie viele sind noch da");
  ASSERT_TRUE(one);
  EXPECT_DOUBLE_EQ(one->containers.to_double(), 1);
  EXPECT_FALSE(pieces_left_in("3 kisten à 20 flaschen für 6,99 euro, 17 getrunken, was bleibt"));

  // Seats in rows or carriages, or counted themselves, less those taken; every number has its part.
  const std::tuple<const char*, double, double, double> seats[] = {
      {"12 wagen mit je 64 plätzen, 517 sitzen schon, wie viele plätze sind noch frei", 12, 64, 517},
      {"zwoelf wagen je vierundsechzig plaetze, fuenfhundertsiebzehn belegt, wie viele frei", 12, 64, 517},
      {"das hotel hat 120 zimmer, 87 sind belegt, wie viele noch frei", 120, 1, 87},
      {"3 busse mit je 52 sitzplätzen, 140 kinder fahren mit, wie viele plätze bleiben leer", 3, 52, 140},
  };
  // Things counted themselves have 1 for each: the hotel's 120 rooms are 120 * 1, less the 87
  // taken. Numbers written as words must give the same parts as digits, as the two rows with 12
  // carriages show.
  for (const auto& [text, holders, each, taken] : seats) {
    const auto left = pieces_left_in(text);
    if (!left) {
      ADD_FAILURE() << text;
      continue;
    }
    EXPECT_DOUBLE_EQ(left->containers.to_double(), holders) << text;
    EXPECT_DOUBLE_EQ(left->per_container.to_double(), each) << text;
    ASSERT_EQ(left->gone.size(), 1u) << text;
    EXPECT_DOUBLE_EQ(left->gone.front().to_double(), taken) << text;
    EXPECT_TRUE(unread_parts(text, left->reading).empty()) << text;
  }
  // A price, or a number that no word takes, is no count of seats.
  EXPECT_FALSE(pieces_left_in("12 wagen mit je 64 plätzen für 5 euro, 517 sitzen schon, wie viele frei"));
  EXPECT_FALSE(pieces_left_in("12 wagen mit je 64 plätzen, 517 sitzen schon, 3 stehen, wie viele frei"));

  // Both sums spent are kept apart, 12,99 and 23,50, rather than added into one.
  const char* message = "budget 50 euro, ich hab schon 12,99 und 23,50 ausgegeben, wie viel hab ich noch";
  const auto budget = budget_left_in(message);
  ASSERT_TRUE(budget);
  EXPECT_DOUBLE_EQ(budget->budget.to_double(), 50);
  EXPECT_EQ(budget->spent.size(), 2u);
  EXPECT_TRUE(unread_parts(message, budget->reading).empty());
  // Neither message lists plain sums spent: the first gives a count with a price for each, the
  // second shares of the money and of the rest.
  EXPECT_FALSE(budget_left_in("ich hab 20 euro, kaufe 4 hefte à 1,80, was bleibt übrig"));
  EXPECT_FALSE(budget_left_in("ich hab 600 euro, die hälfte geht weg, dann noch ein drittel vom rest, was bleibt"));
}

}  // namespace
}  // namespace oxel::testing
