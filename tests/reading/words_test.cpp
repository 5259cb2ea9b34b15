/*
 * Checks the two tools for matching words: begins_with_stem, which tolerates a typing slip, and
 * the splitting of a message into folded words, with or without its signs.
 */
#include "reading/words.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

// A dropped, doubled or swapped letter counts as one slip, and the word may run on past the stem,
// as "prozentsatz" does. Short stems get no such tolerance, or "zinn" would pass for "zins" and
// "nett" for "netto".
TEST(Words, ForgiveOneSlipInALongStemOnly) {
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"rabatt", "rabatt", true},
      {"rabat", "rabatt", true},
      {"rabbatt", "rabatt", true},
      {"prozet", "prozent", true},
      {"porzent", "prozent", true},
      {"prozentsatz", "prozent", true},
      {"nett", "netto", false},
      {"rabe", "rabatt", false},
      {"zinsen", "zins", true},
      {"zinn", "zins", false},
      {"mwst", "mwst", true},
      {"reduziert", "reduz", true},
      // A slip keeps the first letter: "wie teuer" names no tax.
      {"teuer", "steuer", false},
      {"teurer", "steuer", false},
      {"steuer", "steuer", true},
  };
  for (const auto& [word, stem, begins] : cases) EXPECT_EQ(begins_with_stem(word, stem), begins) << word << " " << stem;
}

TEST(Words, SplitsSignsFromWordsWhereAskedTo) {
  // Times and decimals break at their sign, and "07" keeps its leading zero.
  const std::string message = "Zug ab 9:41, Ankunft 12.07 Uhr";
  std::vector<std::string> tokens;
  for (const Word& token : tokens_in(message)) tokens.push_back(token.folded);
  EXPECT_THAT(tokens, ::testing::ElementsAre("zug", "ab", "9", ":", "41", ",", "ankunft", "12", ".", "07", "uhr"));
  std::vector<std::string> words;
  for (const Word& word : words_in("Größe 5kg")) words.push_back(word.folded);
  EXPECT_THAT(words, ::testing::ElementsAre("groesse", "5kg"));
}

}  // namespace
}  // namespace oxel::testing
