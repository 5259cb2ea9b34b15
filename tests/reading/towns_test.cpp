/*
 * Checks the two ways of finding a town. town_names_in looks for names inside a whole message and
 * returns each town together with the words typed for it, while town_spelt_like takes a single
 * word and gives the town it misspells, or a null pointer. Both lead to entries with a name, a
 * position and a country.
 */
#include "reading/towns.h"

#include <gmock/gmock.h>

namespace oxel {
namespace {

// Places and coordinates as GeoNames lists them.
TEST(Towns, NamesAreFoundAsTypedWithTheirWords) {
  const struct {
    const char* text;
    const char* town;
    const char* words;
  } cases[] = {
      {"apotheke in bielefeld wo", "Bielefeld", "bielefeld"},
      {"notdienst apotheke in 34117 kassel", "Kassel", "kassel"},
      {"route von freiburg hbf zum muenster", "Freiburg", "freiburg"},
      {"Bin grad in OSNABRÜCK", "Osnabrück", "OSNABRÜCK"},
      {"wir fahren nach frankfurt oder", "Frankfurt (Oder)", "frankfurt oder"},
      {"ein café in halle", "Halle", "halle"},
      {"wohne in bad homburg vor der hoehe", "Bad Homburg vor der Höhe", "bad homburg vor der hoehe"},
      {"bin in graz", "Graz", "graz"},
      {"st. pölten apotheke", "Sankt Pölten", "st. pölten"},
      {"hier in nürnberg", "Nürnberg", "nürnberg"},
      // Nicknames, which a slip of the keys would take for other towns ("Kölle" is not Körle).
      {"in kölle wo is ne apotheke", "Köln", "kölle"},
      {"ffm, apotheke mit notdienst?", "Frankfurt am Main", "ffm"},
      {"züri, wo hets e apothek", "Zürich", "züri"},
  };
  for (const auto& [text, town, words] : cases) {
    const std::vector<TownMention> found = town_names_in(text);
    // front() on an empty vector is undefined, so the test has to stop here if no town was found.
    ASSERT_FALSE(found.empty()) << text;
    EXPECT_EQ(found.front().town->name, town) << text;
    // The words keep the typed spelling and capitals, so OSNABRÜCK stays as it is while the town's
    // name reads Osnabrück.
    EXPECT_EQ(found.front().words, words) << text;
  }
}

TEST(Towns, KnowsWhereTheyLieAndNoMadeUpNames) {
  const std::vector<TownMention> rostock = town_names_in("ich wohn in rostock");
  ASSERT_EQ(rostock.size(), 1u);
  // The tolerance is in degrees; 0.05 of latitude is about 5.5 km.
  EXPECT_NEAR(rostock.front().town->lat, 54.09, 0.05);
  EXPECT_NEAR(rostock.front().town->lng, 12.14, 0.05);
  EXPECT_EQ(rostock.front().town->country, "DE");
  EXPECT_TRUE(town_names_in("apotheke in kleinkleckersdorf").empty());
  EXPECT_GT(known_towns().size(), 10000u);
}

TEST(Towns, KnowsANameMissedByOneSlipOfTheKeysButNoWordOfAnotherStart) {
  // The slips cover a wrong letter (dortmunt), a missing one (münchn) and two swapped (bielefled).
  // In muenchn a letter is missing from a name that also spells its umlaut as ue.
  const std::pair<const char*, const char*> slips[] = {
      {"dortmunt", "Dortmund"}, {"münchn", "München"},        {"bielefled", "Bielefeld"},
      {"nürnbrg", "Nürnberg"},  {"Regensbrug", "Regensburg"}, {"muenchn", "München"},
  };
  for (const auto& [typed, town] : slips) {
    const Town* found = town_spelt_like(typed);
    ASSERT_NE(found, nullptr) << typed;
    EXPECT_EQ(found->name, town) << typed;
  }
  // A town's own name, a short word and a slip of the first letter ("metern" beside Detern) are no slips.
  for (const char* word : {"Dortmund", "kassel", "halle", "metern", "zukunft", "eile"})
    EXPECT_EQ(town_spelt_like(word), nullptr) << word;
}

}  // namespace
}  // namespace oxel
