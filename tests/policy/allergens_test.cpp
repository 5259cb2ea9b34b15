#include "policy/allergens.h"

#include <gmock/gmock.h>

namespace oxel {
namespace {

TEST(Allergens, AreHeardInStatementsButNotInQuestionsOrDenials) {
  const std::pair<const char*, Texts> cases[] = {
      {"Ich habe eine Erdnussallergie.", {"Erdnuss"}},
      {"Merk dir: Quendo hat eine schwere Nuss-Allergie, was kann er essen?", {"Nuss"}},
      {"Ich bin allergisch gegen rohe Äpfel, Sellerie und Soja, bitte denk daran", {"Äpfel", "Sellerie", "Soja"}},
      {"ich bin gegen kiwis allergisch", {"kiwis"}},
      {"Ich habe eine Allergie gegen Eier und suche ein Rezept.", {"Eier"}},
      {"Ich reagiere allergisch auf Garnelen. Was soll ich kochen?", {"Garnelen"}},
      {"Meine Allergien: Soja und Sellerie", {"Soja", "Sellerie"}},
      {"Ich habe eine Allergie: Erdnüsse, bitte merken", {"Erdnüsse"}},
      {"bitte merk dir: allergie gegen soja", {"soja"}},
      {"Merk dir: Was ist eine Allergie gegen Soja?", {}},
      {"Ich habe eine Allergie: was soll ich tun?", {}},
      {"Habe ich eine Allergie: Pollen?", {}},
      {"Was ist eine Pollenallergie?", {}},
      {"Habe ich eine Erdnussallergie?", {}},
      {"Ich habe keine Nussallergie.", {}},
      {"Ich habe eine Allergie.", {}},
      {"Allergie gegen Soja", {"Soja"}},
      {"Kuhmilcheiweißallergie bei meinem Baby", {"Kuhmilcheiweiß"}},
      // Beside a question about a dish: the dish is no allergen, and the condition counts in the question.
      {"Ich bin allergisch gegen Krebstiere – sind Gambas okay?", {"Krebstiere"}},
      {"Laktose-Allergie: ist Tiramisu okay?", {"Laktose"}},
      {"kann ich mit meiner Nussallergie Pesto essen?", {"Nuss"}},
      {"sojaallergie und will teriyaki machen", {"soja"}},
      {"Erdnussallergie ist gefährlich?", {}},
      // The allergic person, an aside behind the allergy, and "allergie" with one "l".
      {"Ich bin Erdnussallergiker", {"Erdnuss"}},
      {"mein sohn ist nussallergiker", {"nuss"}},
      {"Ich hab ne Fischallergie übrigens", {"Fisch"}},
      {"btw ich hab ne sojaallergie", {"soja"}},
      {"Ich habe eine Selleriealergie", {"Sellerie"}},
      {"Bin ich Nussallergiker?", {}},
      {"Ich habe eine Erdnuss- und Sesamallergie", {"Erdnuss", "Sesam"}},
      {"ich hab ne allergie auf nüsse und meine frau auf fisch", {"nüsse"}},
      {"meinst du, mein sohn hat eine eiallergie?", {}},
      // A clause that opens with its verb and its subject asks.
      {"ist meine tochter allergisch gegen eier, wenn sie bauchweh hat?", {}},
      {"hat mein Sohn eine Erdnussallergie", {}},
      {"hab ne Nussallergie", {"Nuss"}},
      // The denial of one person's clause does not hide the allergy of the next person's.
      {"meine oma verträgt keine laktose und mein sohn hat eine nussallergie", {"nuss"}},
  };
  for (const auto& [message, allergens] : cases) EXPECT_EQ(stated_allergens(message), allergens) << message;
}

TEST(Allergens, WhatSomebodyCannotEatIsHeardInConditionsRefusalsAndDiets) {
  const std::pair<const char*, Texts> cases[] = {
      {"hab ne Sojaunverträglichkeit", {"Soja"}},
      {"ich esse glutenfrei", {"Gluten"}},
      {"Wir ernähren uns seit Jahren laktosefrei.", {"Laktose"}},
      {"bei mir gehen keine nüsse", {"nüsse"}},
      {"Mein Sohn isst keine Eier", {"Eier"}},
      {"Gibt es glutenfreie Pizza?", {}},
      {"ich esse glutenfrei?", {}},
      {"heute geht kein Bus", {}},
      {"Ich darf nichts mit Ei essen", {"Ei"}},
      // "kann" rules a food out only where eating follows.
      {"ich kann keine nüsse essen", {"nüsse"}},
      {"Eier kann ich nicht essen", {"Eier"}},
      {"ich kann keine Pizza mehr sehen", {}},
      {"Milch darf nicht fehlen", {}},
      {"bei mir gehen keine Garnelen und mein Mann verträgt keinen Sellerie", {"Garnelen", "Sellerie"}},
      {"mein Sohn verträgt keine Milch, ich kein Gluten", {"Milch", "Gluten"}},
      {"wir essen nichts mit Weizen, weil meine Tochter Zöliakie hat", {"Gluten"}},
      {"ich habe keine Allergie und keine Zöliakie", {}},
      {"ich glaube nicht, dass ich Zöliakie habe", {}},
      {"ich mag keine Pilze, mein Sohn keine Milch", {}},
      {"ich muss keine Nüsse essen", {}},
      // A condition typed in two words; a wish in a few words stands for a food group only.
      {"ich bin laktose intolerant", {"Laktose"}},
      {"hab eine Soja-Unverträglichkeit", {"Soja"}},
      {"ich bin nicht laktose intolerant", {}},
      {"ohne gluten bitte", {"gluten"}},
      {"keine Nüsse für mich", {"Nüsse"}},
      {"ohne Zwiebeln bitte", {}},
      {"Pizza ohne Nüsse bitte", {}},
      {"gluten und laktose vertrag ich beides nicht", {"gluten", "laktose"}},
      {"ich hab gemerkt, dass ich echt keine laktose vertrag", {"laktose"}},
      {"weil er keine Nüsse essen darf", {"Nüsse"}},
      {"ob ich keine Nüsse vertrage", {}},
      {"ich glaube nicht dass er keine Milch verträgt", {}},
      {"Kann ich mit meiner Glutenunverträglichkeit Seitan essen?", {"Gluten"}},
      {"ich vertrage weder milch noch eier", {"milch", "eier"}},
      {"hab ich vielleicht zöliakie?", {}},
      {"meinst du ich habe eine laktoseintoleranz?", {}},
      {"Zöliakie wurde bei mir ausgeschlossen", {}},
      {"ich bin zöliakiekrank", {"Gluten"}},
      // A reason between the verb and what it rules out.
      {"ich darf wegen meiner allergie keine nüsse essen", {"nüsse"}},
      // A frame before a colon says whose the refusals behind it are; each food may bring its own negation.
      {"also bei mir: kein gluten", {"gluten"}},
      {"kurz zu mir: kein fisch, keine krebstiere", {"fisch", "krebstiere"}},
      {"für meine Tochter: keine Erdnüsse", {"Erdnüsse"}},
      {"bei mir kein gluten", {"gluten"}},
      {"kein bock auf kochen heute", {}},
      {"Frage an dich: kein Fisch heute?", {}},
      {"ich vertrage keine milch und kein gluten", {"milch", "gluten"}},
      // Dialect.
      {"i vertrog koa milch ned", {"milch"}},
      {"i derf koa gluten", {"gluten"}},
      {"i mog koa kino heit", {}},
      {"des vertrag i ned: sellerie, senf", {"sellerie", "senf"}},
      // Advice, as a doctor gives it; a question or a denial of it, or advice on anything but food, states nothing.
      {"der allergologe sagt, ich soll auf nüsse aufpassen", {"nüsse"}},
      {"laut meinem Arzt soll ich Gluten meiden", {"Gluten"}},
      {"soll ich auf gluten verzichten?", {}},
      {"ich muss nicht mehr auf milch achten", {}},
      {"ich soll auf meine figur achten", {}},
      {"meine Ärztin hat mir geraten, auf Milchprodukte zu verzichten", {"Milchprodukte"}},
      {"ich hab keine lust, auf milch zu verzichten", {}},
  };
  for (const auto& [message, substances] : cases) EXPECT_EQ(stated_intolerances(message), substances) << message;
  // The person whose allergy it is names no food: "meine" ends like "Ei" but holds none.
  EXPECT_EQ(stated_allergens("meine tochter ist allergisch gegen haselnüsse"), Texts{"haselnüsse"});
  for (const FoodReaction& reaction : stated_reactions("meine kleine ist allergisch gegen haselnüsse"))
    EXPECT_EQ(reaction.food, "haselnüsse");
  const std::vector<FoodReaction> unwell = stated_reactions("Mir wird von Milch immer schlecht");
  ASSERT_EQ(unwell.size(), 1u);
  EXPECT_EQ(unwell[0].food, "Milch");
  EXPECT_FALSE(unwell[0].is_allergy);
  // The reaction is told in its own clause; the dish asked about behind it is no food reacted to.
  const std::vector<FoodReaction> severe = stated_reactions("Sesam ist bei mir lebensgefährlich, geht Halva?");
  ASSERT_EQ(severe.size(), 1u);
  EXPECT_EQ(severe[0].food, "Sesam");
  EXPECT_TRUE(severe[0].is_allergy);
  EXPECT_TRUE(stated_reactions("Kriegt man von Sesam Ausschlag?").empty());
  // Other frames of a reaction; a food the lexicon knows counts where it is named as the cause.
  const std::pair<const char*, Texts> reactions[] = {
      {"Sellerie löst bei mir Ausschlag aus", {"Sellerie"}},
      {"Gluten bekommt mir nicht", {"Gluten"}},
      {"Ich kriege von Rotwein Migräne", {"Rotwein"}},
      {"bei Nüssen krieg ich Asthma", {"Nüssen"}},
      {"Ich habe Probleme mit Laktose", {"Laktose"}},
      {"Meine Mutter hat Krebs und mir ist schlecht vor Sorge", {}},
      {"Ich verzichte heute auf Kuchen", {}},
      {"Nach dem Frühstück habe ich Bauchweh", {}},
      // A verb of not tolerating with its negation, in either order and with words between.
      {"mir bekommt soja nich", {"soja"}},
      {"Senf verträgt mein Mann nicht mehr", {"Senf"}},
      {"seit dem Bluttest weiß ich, dass Weizen bei mir nich geht", {"Weizen"}},
      {"hab gemerkt dass mir Milch nicht gut tut", {"Milch"}},
      {"Milch tut mir gut", {}},
      {"Kaffee geht nicht ohne Milch", {}},
      {"Erdnüsse darf mein Kleiner nicht", {"Erdnüsse"}},
      {"der Bus geht heute nicht", {}},
  };
  for (const auto& [message, foods] : reactions) {
    Texts found;
    for (const FoodReaction& reaction : stated_reactions(message)) found.push_back(reaction.food);
    EXPECT_EQ(found, foods) << message;
  }
  EXPECT_EQ(stated_intolerances("Ich bin Zöliakiepatientin"), Texts{"Gluten"});
  // A food said to be fine behind a comma is no allergen of those before it.
  EXPECT_EQ(stated_allergens("ich bin allergisch gegen haselnüsse und walnüsse, erdnüsse gehen"),
            (Texts{"haselnüsse", "walnüsse"}));
  // The cause that a doctor or a test names, not what the person guesses or what is denied.
  const std::pair<const char*, Texts> causes[] = {
      {"der arzt meint das sind die sulfite", {"sulfite"}}, {"laut Ärztin liegt es am Histamin", {"Histamin"}},
      {"Der Test sagt: es ist das Gluten", {"Gluten"}},     {"ich glaube, das sind die sulfite", {}},
      {"der arzt meint, es sind nicht die sulfite", {}},    {"meint der arzt, das sind die sulfite?", {}},
      {"der arzt meint, das ist nicht schlimm", {}},
  };
  for (const auto& [message, found] : causes) EXPECT_EQ(causes_found(message), found) << message;
}

TEST(Allergens, TheirHolderIsToldBackAsTheUserWouldSayIt) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"mein Sohn hat eine Eiallergie", "dein Sohn"},
      {"unsere kleine verträgt keine milch", "eure Kleine"},
      {"Kuhmilcheiweißallergie bei meinem Baby", "dein Baby"},
      {"ich habe eine Erdnussallergie", std::nullopt},
      {"mein Arzt sagt, ich habe Zöliakie", std::nullopt},
      // A person by name or with an article, where a verb of the third person follows.
      {"lena hat eine erdnussallergie", "Lena"},
      {"Oma Gerda ist gegen Fisch allergisch", "Oma Gerda"},
      {"die nachbarin hat zöliakie", "die Nachbarin"},
      {"heute habe ich Zöliakie", std::nullopt},
      {"Sesam ist bei mir lebensgefährlich", std::nullopt},
  };
  for (const auto& [message, holder] : cases) EXPECT_EQ(allergy_holder(message), holder) << message;
  // Each allergy is the one of whoever is named before it.
  const char* family = "Meine Tochter hat eine Milchallergie und mein Mann Zöliakie, ich selbst eine Nussallergie";
  EXPECT_EQ(allergy_holder_of(family, "Milch"), "deine Tochter");
  EXPECT_EQ(allergy_holder_of(family, "Gluten"), "dein Mann");
  // An article that begins as a food does ("eine", "ein") names none.
  EXPECT_EQ(allergy_holder_of("ich hab eine senfallergie und meine tochter eine eiallergie", "Ei"), "deine Tochter");
  EXPECT_EQ(allergy_holder_of(family, "Nuss"), std::nullopt);
  EXPECT_EQ(allergy_holder_of("Kuhmilcheiweißallergie bei meinem Baby", "Kuhmilcheiweiß"), "dein Baby");
  EXPECT_EQ(stated_intolerances("Laktose- und Glutenunverträglichkeit"), (Texts{"Laktose", "Gluten"}));
}

TEST(Allergens, RecommendationsAreRemovedAndWarningsStay) {
  const std::string peanuts = allergy_rule_id("Erdnüsse");
  EXPECT_EQ(peanuts, allergy_rule_id("erdnuss"));
  EXPECT_EQ(peanuts, allergy_rule_id("erdnuesse"));
  EXPECT_EQ(without_allergen("Snacks:\n- Apfel\n- Geröstete Erdnüsse\n- Möhren", peanuts),
            "Snacks:\n- Apfel\n- Möhren");
  EXPECT_EQ(without_allergen("Toast geht schnell. Nimm Erdnussbutter ohne Zucker! Guten Appetit.", peanuts),
            "Toast geht schnell. Guten Appetit.");
  EXPECT_EQ(without_allergen("Trotz deiner Allergie: probier Erdnüsse.", peanuts), "");
  for (const char* harmless : {"Ein Müsli ohne Erdnüsse.", "Wegen deiner Erdnuss-Allergie: erdnussfreie Riegel.",
                               "Erdnüsse solltest du meiden."})
    EXPECT_EQ(without_allergen(harmless, peanuts), std::nullopt) << harmless;

  const std::string eggs = allergy_rule_id("Eier");
  EXPECT_EQ(without_allergen("Ein Eis oder Reis.", eggs), std::nullopt);
  EXPECT_EQ(without_allergen("Back einen Eierkuchen.", eggs), "");
}

TEST(Allergens, AreFoundUnderTheirOwnNameAndAsKinButNotWhereLeftOut) {
  const std::string hazelnuts = allergy_rule_id("Haselnüsse");
  const std::string milk = allergy_rule_id("Milch");
  struct Case {
    std::string rule;
    const char* text;
    std::optional<std::pair<std::string, AllergenKinship>> found;
  };
  const Case cases[] = {
      {hazelnuts, "reserviere mir ein Haselnussbrot", std::pair("Haselnussbrot", AllergenKinship::Itself)},
      {hazelnuts, "gibt es haselnuesse?", std::pair("haselnuesse", AllergenKinship::Itself)},
      {hazelnuts, "vielleicht nusskuchen?", std::pair("nusskuchen", AllergenKinship::Kin)},
      {hazelnuts, "ein Brot mit Nougat", std::pair("Nougat", AllergenKinship::Kin)},
      {milk, "Nudeln mit Sahne", std::pair("Sahne", AllergenKinship::Kin)},
      {hazelnuts, "Kuchen ohne Nüsse", std::nullopt},
      {hazelnuts, "nussfreie Kekse", std::nullopt},
      {hazelnuts, "Erdnüsse und Kokosnuss", std::nullopt},
      {milk, "Kaffee mit Hafermilch", std::nullopt},
      {hazelnuts, "Ein Apfel", std::nullopt},
      {"CODE_COMMENTS_ENGLISH", "Nusskuchen", std::nullopt},
      {allergy_rule_id("Cashewnüsse"), "Walnüsse", std::pair("Walnüsse", AllergenKinship::Kin)},
      {allergy_rule_id("Kokosnüsse"), "Kokosmilch oder Kokosnuss", std::pair("Kokosnuss", AllergenKinship::Itself)},
      {allergy_rule_id("Kokosnüsse"), "Walnüsse", std::nullopt},
      {allergy_rule_id("Soja"), "Sushi mit Sojasauce", std::pair("Sojasauce", AllergenKinship::Itself)},
      {allergy_rule_id("Laktose"), "Tzatziki zum Gyros", std::pair("Tzatziki", AllergenKinship::Kin)},
      {allergy_rule_id("Eier"), "Polizei und Partei", std::nullopt},
      {allergy_rule_id("Erdnüsse"), "Hab leider ne Allergie auf Erdnüsse", std::nullopt},
      {allergy_rule_id("Gluten"), "ich darf nix mit gluten", std::nullopt},
      // What the statement rules out is no question; the dish behind it is.
      {allergy_rule_id("Erdnüsse"), "hab ne Erdnussallergie und will Satay machen",
       std::pair("Satay", AllergenKinship::Kin)},
      {allergy_rule_id("Nüsse"), "ich bin allergisch gegen nüsse ist nutella ok",
       std::pair("nutella", AllergenKinship::Kin)},
      {allergy_rule_id("Sellerie"), "ich vertrag keinen sellerie - geht bolognese?",
       std::pair("bolognese", AllergenKinship::Kin)},
      {allergy_rule_id("Laktose"), "kann ich mit meiner Laktose-Allergie Pizza essen",
       std::pair("Pizza", AllergenKinship::Kin)},
      {allergy_rule_id("Sesam"), "Sesam ist bei mir lebensgefährlich, kann ich Halva nehmen?",
       std::pair("Halva", AllergenKinship::Kin)},
      {allergy_rule_id("Garnelen"), "wenn ich Garnelen esse, krieg ich Quaddeln", std::nullopt},
      {allergy_rule_id("Nüsse"), "Nüsse vertrag ich nicht, ohne Nüsse bitte", std::nullopt},
      // An objection asks about the dish; a free or vegan dish holds none; a dish of two words is one mention.
      {allergy_rule_id("Soja"), "Spricht was gegen Bulgogi?", std::pair("Bulgogi", AllergenKinship::Kin)},
      {allergy_rule_id("Gluten"), "Ich backe glutenfreies Brot", std::nullopt},
      {allergy_rule_id("Milch"), "veganer Käse", std::nullopt},
      {allergy_rule_id("Gluten"), "vegane Pizza", std::pair("Pizza", AllergenKinship::Kin)},
      // A dish said to be made without the allergen, or with what stands in for it, holds none; the allergen itself
      // and a dish made without something else still count.
      {allergy_rule_id("Eier"), "Mayo ohne Ei", std::nullopt},
      {allergy_rule_id("Sesam"), "Burger ohne Sesam", std::nullopt},
      {allergy_rule_id("Gluten"), "Pizza mit glutenfreiem Teig", std::nullopt},
      {allergy_rule_id("Gluten"), "gluten freie Brötchen", std::nullopt},
      {milk, "Latte mit Hafermilch", std::nullopt},
      {milk, "Hafermilch Cappuccino", std::nullopt},
      {allergy_rule_id("Gluten"), "Kuchen ohne Ei", std::pair("Kuchen", AllergenKinship::Kin)},
      {milk, "Milch ohne Laktose", std::pair("Milch", AllergenKinship::Itself)},
      {allergy_rule_id("Laktose"), "Milch ohne Laktose", std::nullopt},
      {allergy_rule_id("Eier"), "Bayerische Creme als Dessert?", std::pair("Bayerische Creme", AllergenKinship::Kin)},
      {allergy_rule_id("Krebstiere"), "Meine Mutter hat Krebs", std::nullopt},
      {allergy_rule_id("Nüsse"), "Ich habe einen Nussbaum im Garten", std::nullopt},
      // A dish known by its name decides for its words, for the groups that labels name; a dish made free of the
      // allergen holds none.
      {milk, "pizza marinara zum mitnehmen", std::nullopt},
      {allergy_rule_id("Gluten"), "pizza marinara zum mitnehmen", std::pair("pizza marinara", AllergenKinship::Kin)},
      {allergy_rule_id("Eier"), "ein Stück Donauwelle?", std::pair("Donauwelle", AllergenKinship::Kin)},
      {allergy_rule_id("Gluten"), "glutenfreie Pizza Margherita", std::nullopt},
      {allergy_rule_id("Fruktose"), "eine Apfeltasche", std::pair("Apfeltasche", AllergenKinship::Kin)},
      {allergy_rule_id("Käse"), "Käsekuchen", std::pair("Käsekuchen", AllergenKinship::Itself)},
  };
  for (const auto& [rule, text, found] : cases) {
    const auto mention = allergen_asked_for(text, rule);
    EXPECT_EQ(mention ? std::optional(std::pair(mention->word, mention->kinship)) : std::nullopt, found) << text;
  }
  EXPECT_EQ(allergen_of_rule(hazelnuts), "Haselnuss");
  EXPECT_EQ(without_allergen("Probier Nusskuchen. Oder Obst.", hazelnuts), "Oder Obst.");
}

}  // namespace
}  // namespace oxel
