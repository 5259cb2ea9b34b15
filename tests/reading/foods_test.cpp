/*
 * Checks the food lexicon from single words up to whole dishes. A word first leads to a group, by
 * name or through a condition that rules the group out, and the group is then asked whether a
 * typed word or a named dish belongs to it. Spelling variants, dialect, slips and compounds must
 * lead to the same answer, while words that merely contain the letters of a food must not. The
 * surrounding words decide where a word has another sense.
 */
#include "reading/foods.h"

#include <gmock/gmock.h>

namespace oxel {
namespace {

// What holds what follows the allergen groups of EU food law and common recipes, not this lexicon.
TEST(Foods, AGroupHoldsItsMembersAndTypicalDishesOnly) {
  // The same word may stand in several rows, since membership is judged for a group and not for
  // the word: "Parmesan" is in Milch but not in Laktose, and "Weißwurscht" is in Senf but not in
  // Gluten. The false rows matter as much as the true ones. "Spiegeleier" and "Geburtstagsfeier"
  // both end in "eier", so a plain search for the letters would fail here. A looser match for
  // slips or compounds should be checked against these rows first.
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
      // Dishes typed in dialect hold what their standard names hold.
      {"Gluten", "Kasspatzn", true},
      {"Eier", "Kasspatzn", true},
      {"Gluten", "Semmelknedl", true},
      {"Gluten", "Schnitzl", true},
      {"Senf", "Weißwurscht", true},
      {"Gluten", "Weißwurscht", false},
      {"Eier", "Pastateig", true},
      // What stands in for a food holds none of it.
      {"Eier", "Eiersatz", false},
      {"Milch", "Milchersatz", false},
      {"Milch", "Sahne", true},
      {"Milch", "Quark", true},
      {"Milch", "Hafermilch", false},
      {"Laktose", "Mozzarella", true},
      {"Laktose", "laktosefreie", false},
      // Long-aged hard cheese holds practically no milk sugar, though all of its milk protein.
      {"Laktose", "Parmesan", false},
      {"Laktose", "Bergkäse", false},
      {"Milch", "Parmesan", true},
      {"Milch", "Reis", false},
      {"Erdnüsse", "Satay", true},
      {"Nüsse", "Erdnüsse", false},
      {"Sesam", "Tahini", true},
      {"Sesam", "Hummus", true},
      {"Haselnuss", "Nutella", true},
      {"Fisch", "Tintenfisch", false},
      // Dishes of the regional kitchens, found also inside compounds.
      {"Senf", "Weißwurstfrühstück", true},
      {"Gluten", "Weisswurstfruehstueck", true},
      {"Milch", "Birchermüsli", true},
      {"Gluten", "Älplermagronen", true},
      {"Nüsse", "Basler", false},
      {"Eier", "Nussecke", true},
      {"Milch", "Rösti", true},
      {"Milch", "rostig", false},
      {"Ei", "Maultaschen", true},
      {"Ei", "Eierschwammerlgulasch", false},
      {"Milch", "Leberkässemmel", false},
      {"Laktose", "Fleischkäse", false},
      {"Milch", "Käsekrainer", true},
      {"Sulfite", "Schweinebraten", false},
      {"Sulfite", "Rotwein", true},
      {"Senf", "Ketchup", false},
      {"Ei", "Mayo", true},
      {"Ei", "Reis", false},
      // Dishes of many cuisines, as a cook knows them.
      {"Gluten", "Tabouleh", true},
      {"Gluten", "Okonomiyaki", true},
      {"Gluten", "Palatschinken", true},
      {"Gluten", "Vanillekipferl", true},
      {"Ei", "Shakshuka", true},
      {"Milch", "Obatzda", true},
      {"Fisch", "Puttanesca", true},
      {"Soja", "Gochujang", true},
      {"Sesam", "Mutabal", true},
      {"Sulfite", "Riesling", true},
      {"Sulfite", "Dörrpflaumen", true},
      {"Sellerie", "Ossobuco", true},
      {"Milch", "Sojajoghurt", false},
      {"Gluten", "Reisnudeln", false},
      {"Laktose", "Hafermilch", false},
      // One slip in a long word, but not a short word turned into another.
      {"Krebstiere", "Garnellen", true},
      {"Milch", "Mozarella", true},
      {"Gluten", "Lasange", true},
      {"garnel", "Paela", true},
      {"Gluten", "Piza", true},
      {"Ei", "Lasagne", true},
      {"Ei", "Tiramissu", true},
      {"Milch", "Mozarellasticks", true},
      {"Gluten", "Karpfenteich", false},
      {"Sulfite", "Kornfelder", false},
      {"Milch", "Tiramisù", true},
      {"Milch", "Mutter", false},
      {"Gluten", "Einhorn", false},
      {"Fisch", "Krapfen", false},
      {"Gluten", "Broschen", false},
      {"Milch", "Alfred", false},
      // Words that only look like food: another head, another spelling, a word of its own.
      {"Gluten", "Küchenschrank", false},
      {"Gluten", "Bürgeramt", false},
      {"Gluten", "Burger", true},
      {"Gluten", "Kapital", false},
      {"Gluten", "Pita", true},
      {"Nuss", "Nussbaum", false},
      {"Milch", "Buttermarkt", false},
      {"Schalenfrüchte", "Studentenfutter", true},
      {"Milch", "Sonnencreme", false},
      {"Ei", "Geburtstagsfeier", false},
      {"Ei", "Spiegeleier", true},
      {"Krebstiere", "Krabbelgruppe", false},
      {"Sulfite", "Weinachten", false},
      {"Senf", "Busenfreund", false},
      {"Senf", "Dijonsenf", true},
      {"Gluten", "Bullaugen", false},
      {"Gluten", "Laugenbrezel", true},
      {"Sulfite", "Agrarsektor", false},
      {"Nuss", "Kaffeegenuss", false},
      {"Sellerie", "Befragung", false},
      {"Milch", "Backbleche", false},
      {"Gluten", "Einmalzahlung", false},
      {"Gluten", "Gerstenmalz", true},
      {"Fisch", "Eheringe", false},
      {"Milch", "Fahrlässigkeit", false},
      {"Sesam", "Epidemie", false},
      {"Gluten", "Halbierung", false},
      {"Gluten", "Weißbier", true},
      {"Soja", "Gummisohlen", false},
      {"Fisch", "Kanalarbeiter", false},
      {"Sulfite", "Insekt", false},
      {"Gluten", "Muslime", false},
      {"Gluten", "Londoner", false},
      {"Fisch", "Nachbarschaft", false},
      {"Milch", "Plastikkarte", false},
      {"Gluten", "Plättchen", false},
      {"Gluten", "Schäferhund", false},
      {"Gluten", "Haferflocken", true},
      {"Ei", "Schlaumeier", false},
  };
  for (const auto& [named_by, word, holds] : cases) {
    const FoodGroup* group = food_group_named_by(named_by);
    // An unknown name gives a null pointer, which the next line would dereference, so the test
    // ends here instead.
    ASSERT_NE(group, nullptr) << named_by;
    EXPECT_EQ(food_holds(*group, word), holds) << named_by << " / " << word;
  }
}

// Umlauts typed as such or as two letters, in either case, give one key.
TEST(Foods, AWordIsComparedInOneKeyFormHoweverItsUmlautsAreTyped) {
  // The key is for comparing, not for showing. "ä" and "ae" both become "a", "ß" becomes "ss",
  // accents and case are dropped, and the space between two words stays.
  const std::pair<const char*, const char*> cases[] = {
      {"Käse", "kase"},
      {"Kaese", "kase"},
      {"KAESE", "kase"},
      {"Süßigkeiten", "sussigkeiten"},
      {"Suessigkeiten", "sussigkeiten"},
      {"Crème Brûlée", "creme brulee"},
      {"Brötchen", "brotchen"},
      {"Broetchen", "brotchen"},
      {"Reis", "reis"},
  };
  for (const auto& [word, key] : cases) EXPECT_EQ(food_key(word), key) << word;
}

// A group that a caller keeps as its own, not the lexicon's, is read from its own members.
TEST(Foods, AGroupKeptApartFromTheLexiconHoldsTheSame) {
  const struct {
    const char* named_by;
    const char* word;
    bool holds;
  } cases[] = {
      {"Garnelen", "Scampi", true},       {"Garnelen", "Garnellen", true}, {"Ei", "Polizei", false},
      {"Milch", "Sahne", true},           {"Milch", "Hafermilch", false},  {"Ei", "Spiegelei", true},
      {"Ei", "Schlaumeier", false},       {"Gluten", "Dinkelbrot", true},  {"Gluten", "Reis", false},
      {"Schalentiere", "Calamari", true},
  };
  for (const auto& [named_by, word, holds] : cases) {
    const FoodGroup* group = food_group_named_by(named_by);
    ASSERT_NE(group, nullptr) << named_by;
    // The copy has another address than the lexicon's entry, so an answer that depended on the
    // identity of the group, such as one stored by pointer, would be missing or different here.
    const FoodGroup kept = *group;
    EXPECT_EQ(food_holds(kept, word), holds) << named_by << " / " << word;
  }
}

TEST(Foods, ConditionsStandForWhatTheyRuleOut) {
  // The result is a name that food_group_named_by can take where the lexicon has such a group,
  // written the same way however the condition was typed.
  EXPECT_EQ(substance_of_condition("Zöliakie"), "Gluten");
  EXPECT_EQ(substance_of_condition("zoeliakie"), "Gluten");
  EXPECT_EQ(substance_of_condition("laktoseintolerant"), "Laktose");
  EXPECT_EQ(substance_of_condition("Histaminintoleranz"), "Histamin");
  // A complaint that rules out no food gives no value, which is different from an empty name.
  EXPECT_EQ(substance_of_condition("Kopfschmerzen"), std::nullopt);
  EXPECT_EQ(substance_of_condition("zölikie"), "Gluten");
  EXPECT_EQ(substance_of_condition("laktoseintolerat"), "Laktose");
  EXPECT_EQ(substance_of_condition("Spruch"), std::nullopt);
  // Here the front of the compound supplies the substance and the end says that it is not
  // tolerated. Both parts are needed: "Lärmempfindlich" below has the right ending, but noise is
  // no food.
  EXPECT_EQ(substance_of_condition("Sojaunverträglichkeit"), "Soja");
  EXPECT_EQ(substance_of_condition("Glutensensitivität"), "Gluten");
  EXPECT_EQ(substance_of_condition("nussempfindlich"), "Nuss");
  EXPECT_EQ(substance_of_condition("Lärmempfindlich"), std::nullopt);
  // Null means that no group has this name. "Polizei" ends in "ei" and still must not lead to the
  // eggs.
  EXPECT_EQ(food_group_named_by("mein"), nullptr);
  EXPECT_EQ(food_group_named_by("Polizei"), nullptr);
  EXPECT_TRUE(names_a_food("Kartoffelsalat"));
  EXPECT_TRUE(names_a_food("Dinkelbrot"));
  EXPECT_FALSE(names_a_food("Wetter"));
  // The start of a name is enough to find the member, and the full name comes back.
  EXPECT_EQ(food_member_named_by("weiz"), "Weizen");
  // Before "Allergie" a food is meant, and one slip in it still names the member.
  for (const auto& [typed, member] : {std::pair("Selleri", "Sellerie"), {"Erdnus", "Erdnuss"}, {"Sesahm", "Sesam"}})
    EXPECT_EQ(food_member_nearly_named_by(typed), member) << typed;
  // The tolerance for slips has to stop short of ordinary words, or an allergy to cats would turn
  // into one to a food.
  EXPECT_EQ(food_member_nearly_named_by("Kino"), std::nullopt);
  EXPECT_EQ(food_member_nearly_named_by("Katzen"), std::nullopt);
  // The ending "nüsse" alone does not decide: coconuts belong to no group here, while cashews lead
  // to the tree nuts.
  EXPECT_EQ(food_group_named_by("Kokosnüsse"), nullptr);
  EXPECT_EQ(food_group_named_by("Cashewnüsse")->name, "Schalenfrüchte");
  // The person who has the condition, and the condition typed with a slip.
  EXPECT_EQ(substance_of_condition("Zöliakiepatientin"), "Gluten");
  EXPECT_EQ(substance_of_condition("Zöliakiekranke"), "Gluten");
  EXPECT_EQ(substance_of_condition("Zöliakiker"), "Gluten");
  EXPECT_EQ(substance_of_condition("Laktoseintoleranter"), "Laktose");
  EXPECT_EQ(substance_of_condition("Zölliakie"), "Gluten");
  // The word for the person names no substance once the condition in front of it is gone.
  EXPECT_EQ(substance_of_condition("Patientin"), std::nullopt);
}

TEST(Foods, DishesOfSeveralWordsAndOtherSensesAreReadInTheirWords) {
  // Returns how many words from the front make up a dish of the group, or 0 if they start none.
  // The views refer to string literals, so they stay valid after the call.
  const auto phrase_size = [](const char* group, std::initializer_list<std::string_view> words) {
    return food_phrase_size(*food_group_named_by(group), std::vector<std::string_view>(words));
  };
  // Two of the four words are the dish; "als Dessert" is not counted.
  EXPECT_EQ(phrase_size("Ei", {"Bayerische", "Creme", "als", "Dessert"}), 2u);
  EXPECT_EQ(phrase_size("Erdnuss", {"kung", "pao"}), 2u);
  // The first word of a known dish is not enough without the second.
  EXPECT_EQ(phrase_size("Ei", {"Bayerische", "Küche"}), 0u);
  // The second argument is the whole message, since the word alone cannot settle its sense. True
  // means that no food is meant: an illness in this line, a shellfish with dill in the next.
  EXPECT_TRUE(means_no_food_in("Krebs", "Meine Mutter hat Krebs"));
  EXPECT_FALSE(means_no_food_in("Krebs", "Krebs mit Dill"));
  EXPECT_TRUE(means_no_food_in("Zopf", "ich flechte ihr einen Zopf"));
  EXPECT_FALSE(means_no_food_in("Zopf", "ein Zopf zum Frühstück"));
  EXPECT_TRUE(means_no_food_in("Alster", "die Alster in Hamburg ist schön"));
  EXPECT_FALSE(means_no_food_in("Alster", "ein Alster nach dem Sport"));
  EXPECT_TRUE(means_no_food_in("Nuss", "ich hab die Nuss geknackt, die Aufgabe ist gelöst"));
  // The same word after "ist" is a person here and a pastry in the next line, where the question
  // whether it is ok points to eating.
  EXPECT_TRUE(means_no_food_in("Amerikaner", "mein Nachbar ist Amerikaner"));
  EXPECT_FALSE(means_no_food_in("Amerikaner", "ist ein Amerikaner ok?"));
  // Both compounds start with the letters asked for, so the rest of the word has to decide: a cake
  // contains the nut, a nutcracker does not.
  EXPECT_TRUE(holds_as_food("Haselnusskuchen", "nuss"));
  EXPECT_FALSE(holds_as_food("Nussknacker", "nuss"));
}

// A dish known by its name decides for all its words, by what it typically holds: pizza holds milk, "Pizza Marinara"
// none; "Spaghettieis" holds no gluten; a dish with milk holds what a rule against milk sugar rules out.
TEST(Foods, ADishNamedDecidesForItsWords) {
  // The size is the number of words, counted from the front, that the dish takes up. "pizza
  // marinara zum mitnehmen" gives 2, so a caller knows where to read on.
  const struct {
    std::vector<std::string_view> words;
    std::size_t size;
    const char* group;
    bool holds;
  } cases[] = {
      {{"pizza", "marinara", "zum", "mitnehmen"}, 2, "Milch", false},
      {{"Pizza", "Marinara"}, 2, "Gluten", true},
      {{"tom", "kha", "gai", "bitte"}, 3, "Fisch", true},
      {{"Tom", "Kha"}, 2, "Fisch", true},
      {{"Donauwellen"}, 1, "Ei", true},
      {{"Zimtsterne"}, 1, "Mandel", true},
      {{"spaghettieis"}, 1, "Gluten", false},
      {{"Butter", "Chicken"}, 2, "Laktose", true},
      {{"pad", "thai"}, 2, "Erdnuss", true},
      {{"İskender", "Kebab"}, 2, "Soja", false},
      {{"Iskender"}, 1, "Milch", true},
      {{"Schwarzwälder", "Schinken"}, 2, "Ei", false},
  };
  for (const auto& [words, size, group, holds] : cases) {
    const auto dish = dish_named_at(words);
    ASSERT_TRUE(dish) << words.front();
    EXPECT_EQ(dish->size, size) << words.front();
    EXPECT_EQ(dish_holds(*dish->dish, *food_group_named_by(group)), holds) << words.front() << " " << group;
  }
  // A bare "Pizza" is no particular dish, the words of a name must follow one another directly,
  // and a name inside a longer word, as in "Südamerikaner", does not count.
  for (const std::vector<std::string_view>& none :
       {std::vector<std::string_view>{"Pizza"}, {"tom", "und", "kha"}, {"Schwarzwald"}, {"Südamerikaner"}})
    EXPECT_FALSE(dish_named_at(none)) << none.front();
  // "Zimt-Sterne" is one word typed in two; "Zimt Sterne" are two.
  const std::string_view hyphenated = "Zimt-Sterne";
  const std::string_view apart = "Zimt Sterne";
  // Both arrays hold the same two words, "Zimt" and "Sterne"; the character skipped at index 4 is
  // the one difference. It can be seen only because the views point into one text, so words copied
  // out of a message would lose the hyphen.
  const std::string_view joined[] = {hyphenated.substr(0, 4), hyphenated.substr(5)};
  const std::string_view separate[] = {apart.substr(0, 4), apart.substr(5)};
  ASSERT_TRUE(dish_named_at(joined));
  // The dish still takes up two entries of the list, though it was typed as one word.
  EXPECT_EQ(dish_named_at(joined)->size, 2u);
  EXPECT_FALSE(dish_named_at(separate));
}

// A dish listed by its usual ingredients holds their groups, and says which ingredient brings each.
TEST(Foods, ADishHoldsTheGroupsOfItsUsualIngredients) {
  // One ingredient may bring several groups: the soy sauce of "knusprige ente" accounts for Soja
  // and also for Gluten, because it is usually brewed with wheat.
  const struct {
    std::vector<std::string_view> words;
    const char* group;
    const char* ingredient;
  } cases[] = {
      {{"thai", "papayasalat"}, "Fisch", "Fischsauce"},
      {{"Brokkoli", "mit", "Austernsoße"}, "Weichtiere", "Austernsoße"},
      {{"knusprige", "ente"}, "Soja", "Sojasoße"},
      {{"knusprige", "ente"}, "Gluten", "Sojasoße"},
      {{"pizza", "napoli"}, "Fisch", "Sardellen"},
      {{"Bloody", "Mary"}, "Sellerie", "Selleriesalz"},
      {{"pesto"}, "Laktose", "Parmesan"},
  };
  for (const auto& [words, group, ingredient] : cases) {
    const auto dish = dish_named_at(words);
    ASSERT_TRUE(dish) << words.front();
    // The result is optional, and an empty one compares unequal to the expected name, so a dish
    // without a matching ingredient fails here.
    EXPECT_EQ(ingredient_holding(*dish->dish, *food_group_named_by(group)), ingredient)
        << words.front() << " " << group;
  }
  // Named groups bring no ingredient, and a group that nothing brings is not held.
  const std::vector<std::string_view> margherita{"Pizza", "Margherita"};
  // No ingredient is therefore not the same as not holding the group; dish_holds is the function
  // that answers that.
  EXPECT_EQ(ingredient_holding(*dish_named_at(margherita)->dish, *food_group_named_by("Milch")), std::nullopt);
  const std::vector<std::string_view> broccoli{"brokkoli", "mit", "austernsoße"};
  // Oyster sauce brings the molluscs, which are a group apart from fish.
  EXPECT_FALSE(dish_holds(*dish_named_at(broccoli)->dish, *food_group_named_by("Fisch")));
}

TEST(Foods, AKitchenIsNamedByHowPeopleSayTheyGoToEatIt) {
  // The kitchen may be named by an adjective or by the people after "beim" or "zum", in either
  // case, and comes back under one adjective. The general "asiaten" is mapped to a single kitchen,
  // "Chinesisch".
  const std::pair<const char*, const char*> cases[] = {
      {"wir gehen thailändisch essen", "Thailändisch"},
      {"heute beim Italiener", "Italienisch"},
      {"bestellen wir beim asiaten?", "Chinesisch"},
      {"morgen zum Griechen", "Griechisch"},
  };
  for (const auto& [text, kitchen] : cases) {
    const auto named = kitchen_named_in(text);
    ASSERT_TRUE(named) << text;
    EXPECT_EQ(named->name, kitchen) << text;
    // A kitchen without its usual contents would give a caller nothing to warn about, so the name
    // alone does not pass.
    EXPECT_FALSE(named->usual.empty()) << text;
  }
  // Two things must come together: going out to eat without a kitchen names none, and neither does
  // a person's origin without a meal.
  EXPECT_FALSE(kitchen_named_in("wir gehen heute essen"));
  EXPECT_FALSE(kitchen_named_in("mein Kollege ist Inderin"));
}

// Pollen, dust, stings and medicines are not eaten, also as the last part of a compound; food of the same sound is.
TEST(Foods, WhatIsNotEatenIsToldApartFromFood) {
  for (const char* word : {"Pollen", "Birkenpollen", "Gräser", "Hausstaubmilben", "Katzenhaare", "Katzen",
                           "Wespenstiche", "Bienengift", "Penicillin", "Antibiotika", "Nickel", "Latex"})
    EXPECT_TRUE(is_not_eaten(word)) << word;
  // These come close to the words above: "Bienenstich" is a cake although "Wespenstiche" are
  // stings, and "Birkenzucker" shares its front with "Birkenpollen". The front of a compound must
  // not decide.
  for (const char* word :
       {"Bienenstich", "Krebstiere", "Weichtier", "Haselnüsse", "Roggen", "Birkenzucker", "Federweißer"})
    EXPECT_FALSE(is_not_eaten(word)) << word;
}

}  // namespace
}  // namespace oxel
