/*
 * Checks two halves of allergy handling: hearing an allergen in what the user says, and taking
 * recommendations of it out of a reply. They meet in the rule id, which is made from the
 * allergen's name and tells the filter what to look for.
 */
#include "chat_turn/allergens.h"

#include <gmock/gmock.h>

namespace oxel {
namespace {

TEST(Allergens, AreHeardInStatementsButNotInQuestionsOrDenials) {
  // Names keep the user's spelling ("kiwis"), but adjectives such as "rohe" are dropped. A
  // question after the statement does no harm; a question right after the colon names no allergen.
  const std::pair<const char*, Texts> cases[] = {
      {"Ich habe eine Erdnussallergie.", {"Erdnuss"}},
      {"Merk dir: Quendo hat eine schwere Nuss-Allergie, was kann er essen?", {"Nuss"}},
      {"Ich bin allergisch gegen rohe Äpfel, Sellerie und Soja, bitte denk daran", {"Äpfel", "Sellerie", "Soja"}},
      {"ich bin gegen kiwis allergisch", {"kiwis"}},
      {"Ich habe eine Allergie gegen Eier und suche ein Rezept.", {"Eier"}},
      {"Ich reagiere allergisch auf Garnelen. Was soll ich kochen?", {"Garnelen"}},
      {"Meine Allergien: Soja und Sellerie", {"Soja", "Sellerie"}},
      {"Ich habe eine Allergie: Erdnüsse, bitte merken", {"Erdnüsse"}},
      {"Ich habe eine Allergie: was soll ich tun?", {}},
      {"Habe ich eine Allergie: Pollen?", {}},
      {"Was ist eine Pollenallergie?", {}},
      {"Habe ich eine Erdnussallergie?", {}},
      {"Ich habe keine Nussallergie.", {}},
      {"Ich habe eine Allergie.", {}},
  };
  for (const auto& [message, allergens] : cases) EXPECT_EQ(stated_allergens(message), allergens) << message;
}

TEST(Allergens, RecommendationsAreRemovedAndWarningsStay) {
  const std::string peanuts = allergy_rule_id("Erdnüsse");
  // Singular and plural, in either case, share one id, so the same allergy stated twice is one
  // rule.
  EXPECT_EQ(peanuts, allergy_rule_id("erdnuss"));
  EXPECT_EQ(without_allergen("Snacks:\n- Apfel\n- Geröstete Erdnüsse\n- Möhren", peanuts),
            "Snacks:\n- Apfel\n- Möhren");
  EXPECT_EQ(without_allergen("Toast geht schnell. Nimm Erdnussbutter ohne Zucker! Guten Appetit.", peanuts),
            "Toast geht schnell. Guten Appetit.");
  // Mentioning the allergy does not excuse the recommendation after it. An empty string means that
  // nothing was left; `nullopt` below means that nothing had to go.
  EXPECT_EQ(without_allergen("Trotz deiner Allergie: probier Erdnüsse.", peanuts), "");
  for (const char* harmless : {"Ein Müsli ohne Erdnüsse.", "Wegen deiner Erdnuss-Allergie: erdnussfreie Riegel.",
                               "Erdnüsse solltest du meiden."})
    EXPECT_EQ(without_allergen(harmless, peanuts), std::nullopt) << harmless;

  const std::string eggs = allergy_rule_id("Eier");
  // "Eis" and "Reis" contain "ei" but no egg, whereas the compound "Eierkuchen" counts.
  EXPECT_EQ(without_allergen("Ein Eis oder Reis.", eggs), std::nullopt);
  EXPECT_EQ(without_allergen("Back einen Eierkuchen.", eggs), "");
}

}  // namespace
}  // namespace oxel
