#include "reading/foods.h"

#include <gmock/gmock.h>

namespace oxel {
namespace {

// What holds what follows the allergen groups of EU food law and common recipes, not this lexicon.
TEST(Foods, AGroupHoldsItsMembersAndTypicalDishesOnly) {
  const struct {
    const char* named_by;
    const char* word;
    bool holds;
  } cases[] = {
      {"Garnelen", "Scampi", true},
      {"garnel", "Paella", true},
      {"Schalentiere", "Meeresfrüchten", true},
      {"Schalentiere", "Calamari", true},
      {"Dinkel", "Grünkern", true},
      {"Gluten", "Dinkelbrot", true},
      {"Weizen", "Couscous", true},
      {"Gluten", "Seitan", true},
      {"Gluten", "Reis", false},
      {"Gluten", "Buchweizen", false},
      {"Milch", "Sahne", true},
      {"Milch", "Quark", true},
      {"Milch", "Hafermilch", false},
      {"Laktose", "Mozzarella", true},
      {"Laktose", "laktosefreie", false},
      {"Milch", "Reis", false},
      {"Erdnüsse", "Satay", true},
      {"Nüsse", "Erdnüsse", false},
      {"Sesam", "Tahini", true},
      {"Sesam", "Hummus", true},
      {"Haselnuss", "Nutella", true},
      {"Fisch", "Tintenfisch", false},
      {"Sulfite", "Schweinebraten", false},
      {"Sulfite", "Rotwein", true},
      {"Senf", "Ketchup", false},
      {"Ei", "Mayo", true},
      {"Ei", "Reis", false},
  };
  for (const auto& [named_by, word, holds] : cases) {
    const FoodGroup* group = food_group_named_by(named_by);
    ASSERT_NE(group, nullptr) << named_by;
    EXPECT_EQ(food_holds(*group, word), holds) << named_by << " / " << word;
  }
}

TEST(Foods, ConditionsStandForWhatTheyRuleOut) {
  EXPECT_EQ(substance_of_condition("Zöliakie"), "Gluten");
  EXPECT_EQ(substance_of_condition("zoeliakie"), "Gluten");
  EXPECT_EQ(substance_of_condition("laktoseintolerant"), "Laktose");
  EXPECT_EQ(substance_of_condition("Histaminintoleranz"), "Histamin");
  EXPECT_EQ(substance_of_condition("Kopfschmerzen"), std::nullopt);
  EXPECT_EQ(substance_of_condition("Sojaunverträglichkeit"), "Soja");
  EXPECT_EQ(substance_of_condition("Glutensensitivität"), "Gluten");
  EXPECT_EQ(substance_of_condition("nussempfindlich"), "Nuss");
  EXPECT_EQ(substance_of_condition("Lärmempfindlich"), std::nullopt);
  EXPECT_EQ(food_group_named_by("mein"), nullptr);
  EXPECT_EQ(food_group_named_by("Polizei"), nullptr);
  EXPECT_TRUE(names_a_food("Kartoffelsalat"));
  EXPECT_TRUE(names_a_food("Dinkelbrot"));
  EXPECT_FALSE(names_a_food("Wetter"));
  EXPECT_EQ(food_member_named_by("weiz"), "Weizen");
  EXPECT_EQ(food_group_named_by("Kokosnüsse"), nullptr);
  EXPECT_EQ(food_group_named_by("Cashewnüsse")->name, "Schalenfrüchte");
}

}  // namespace
}  // namespace oxel
