#include "reading/typed_words.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

TEST(TypedWords, PutsASlipRightToTheLexiconWordAndLeavesRealWordsAlone) {
  const std::pair<const char*, const char*> cases[] = {
      // A key missing, added, doubled, swapped or hit beside the right one.
      {"durchschnit", "durchschnitt"},
      {"zusamenrechnen", "zusammenrechnen"},
      {"litter", "liter"},
      {"wiviel", "wieviel"},
      {"wievile", "wieviele"},
      {"zusammn", "zusammen"},
      {"minuss", "minus"},
      {"wiefiel", "wieviel"},
      {"dreick", "dreieck"},
      {"summme", "summe"},
      {"produckt", "produkt"},
      {"durschnitt", "durchschnitt"},
      // A word as close that begins with another letter is not meant: a slip rarely hits the first one.
      {"gteilt", "geteilt"},
      // Words of their own, forms of a lexicon word, and words as close to another word as to one of the lexicons.
      {"wetter", "wetter"},
      {"posten", "posten"},
      {"felder", "felder"},
      {"aufgaben", "aufgaben"},
      {"gesamte", "gesamte"},
      {"buecher", "buecher"},
      {"schritt", "schritt"},
      {"gericht", "gericht"},
      {"zeiten", "zeiten"},
      {"sechzehn", "sechzehn"},
      {"mall", "mall"},
  };
  for (const auto& [typed, meant] : cases) EXPECT_EQ(meant_word(typed), meant) << typed;
}

TEST(TypedWords, TellsWhereTheRepairedWordsWereTyped) {
  const std::string typed = "wiviel ist der durchschnit von 4 und 8";
  const RewrittenText repaired = with_typed_words_repaired(typed);
  EXPECT_EQ(repaired.text, "wieviel ist der durchschnitt von 4 und 8");
  const auto four = repaired.text.find('4');
  const TextSpan span = repaired.typed_span({four, four + 1});
  EXPECT_EQ(span.in(typed), "4");
  EXPECT_EQ(repaired.typed_span({0, 7}).in(typed), "wiviel");
}

}  // namespace
}  // namespace oxel::testing
