/*
 * Checks that a cost added to a discounted price, such as delivery, is found as a clause of the
 * message and as an amount. The clause refers back to a place in the message, which is why its
 * text is fetched by handing the message in again.
 */
#include "reading/extra_cost.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

TEST(ExtraCost, FindsTheCostOnTopOfAPriceWorkedOutWithARate) {
  const std::pair<const char*, const char*> cases[] = {
      {"ich kauf ein sofa für 1.299 € mit 20 % rabatt, lieferung kostet 49 €, was zahl ich insgesamt",
       "lieferung kostet 49 €"},
      {"jacke 120 euro mit 25% rabatt plus 5 euro versand, was kostet das", "plus 5 euro versand"},
      {"fahrrad 850 € minus 10 % rabatt, dazu 30 € für das schloss, gesamt?", "dazu 30 € für das schloss"},
  };
  for (const auto& [message, clause] : cases) {
    const auto extra = extra_cost_in(message);
    ASSERT_TRUE(extra) << message;
    // The clause starts at its own first word, without the comma before it, and ends before the
    // question for the total.
    EXPECT_EQ(extra->clause.in(message), clause) << message;
  }
  // The amount is normalised to a decimal point: "49,50 €" comes out as "49.50".
  EXPECT_EQ(extra_cost_in("sofa 1.299 € mit 20 % rabatt, lieferung 49,50 €, was zahl ich insgesamt")->amount, "49.50");
}

TEST(ExtraCost, LeavesPricesWithoutACostOnTopAlone) {
  for (const char* message : {
           // A rise by a rate, a price without a rate, no total asked, two costs on top.
           "200 euro plus 10 % zuschlag, was kostet das",
           "kasten 5,49 € plus 3,30 € pfand, was zahl ich",
           "sofa 1.299 € mit 20 % rabatt, lieferung kostet 49 €",
           "sofa 1.299 € mit 20 % rabatt, lieferung 49 € und dazu 30 € aufbau, was zahl ich insgesamt",
       })
    EXPECT_FALSE(extra_cost_in(message)) << message;
}

}  // namespace
}  // namespace oxel::testing
