/*
 * Holds recipe_question_in to what it reads from a German message about a recipe: the factor from
 * the recipe's count to the one wanted, the amounts to scale, and the numbers that stay as they
 * are. One table lists messages with the reading expected, the other messages that must give no
 * question.
 */
#include "reading/recipe_scaling.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

TEST(RecipeScaling, ScalesEveryAmountByTheCountWantedOverTheRecipes) {
  // Each row gives the message, the factor, the units in the order of the amounts, and how many
  // numbers stay unscaled. For 4 people and 6 wanted the factor is 6 / 4 = 1.5; in the last row it
  // is 8 / 4 = 2, with the 30 minutes and 180 degrees kept.
  const std::tuple<const char*, double, std::vector<std::string>, std::size_t> cases[] = {
      {"rezept für 4 personen: 200 g mehl, 3 eier, 250 ml milch. ich brauch es für 6 personen",
       1.5,
       {"g", "Eier", "ml"},
       0},
      {"das rezept ist für 2 portionen, 150 g nudeln und 1 el öl, ich koche für 5", 2.5, {"g", "EL"}, 0},
      {"suppe für 10 personen, rezept für 4: 1,5 liter brühe, 600 g gemüse", 2.5, {"l", "g"}, 0},
      {"rezept ist für 3 personen, wir sind zu fünft, 450 g fleisch", 5.0 / 3, {"g"}, 0},
      {"ich koche für 3 statt für 4, 500g nudeln und 2 eier", 0.75, {"g", "Eier"}, 0},
      {"für 4 personen 1 kg hack, wie viel gramm pro person", 0.25, {"kg"}, 0},
      {"ich brauch das doppelte: 200 g butter, 150 g zucker, 3 eier", 2, {"g", "g", "Eier"}, 0},
      {"brot 500 g mehl und 350 ml wasser, ich will nur die hälfte machen", 0.5, {"g", "ml"}, 0},
      {"rezept für 4 personen, 2 tl salz, backen 30 minuten bei 180 grad, ich mach es für 8", 2, {"TL"}, 2},
  };
  for (const auto& [message, factor, units, kept] : cases) {
    const auto question = recipe_question_in(message);
    // Going on after a noted failure lets the later rows still run, where ASSERT_TRUE would end
    // the test.
    if (!question) {
      ADD_FAILURE() << message;
      continue;
    }
    EXPECT_DOUBLE_EQ(question->factor.to_double(), factor) << message;
    std::vector<std::string> read;
    for (const RecipeAmount& amount : question->amounts) read.push_back(amount.unit);
    EXPECT_EQ(read, units) << message;
    EXPECT_EQ(question->kept.size(), kept) << message;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
}

TEST(RecipeScaling, LeavesPricesAndRecipesWithoutACountWantedAlone) {
  for (const char* message :
       {"rezept für 4 personen: 200 g mehl, 3 eier", "500 g hack kosten 4,99 euro, für 6 personen",
        "wie viel ml sind 3 esslöffel", "was ist ein drittel von 7,5 kg", "die hälfte von 500 g mehl und 200 ml milch",
        "für 4 personen und 6 personen und 8 personen 200 g reis"})
    EXPECT_FALSE(recipe_question_in(message)) << message;
}

}  // namespace
}  // namespace oxel::testing
