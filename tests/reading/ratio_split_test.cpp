/*
 * Feeds German messages to `ratio_split_in` and `ratio_part_in` and compares the formulas they
 * return as text, so the order of factors and the parentheses count, not just the value. A reader
 * can end in three ways: no question at all, a question whose `missing` names what has to be asked
 * for, or a complete one with its formula in `sum`. Where a split gives several shares, the first
 * stands in `sum` and the others follow in `also`. The tests of complete splits also require that
 * `unread_parts` finds nothing left over in the message.
 */
#include "reading/ratio_split.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

TEST(RatioSplit, GivesEachPartOfTheWhole) {
  struct Case {
    const char* message;
    std::vector<std::string> sums;
    // False for the inheritance of 60.000, whose message names no currency; the point there groups
    // thousands, so the sum starts with 60000.
    bool is_money;
  };
  const Case cases[] = {
      {"900 euro im verhältnis 5 zu 3 aufteilen", {"900 * 5 / (5 + 3)", "900 * 3 / (5 + 3)"}, true},
      {"erbe von 60.000 im verhaeltnis 2:3:5 aufteilen",
       {"60000 * 2 / (2 + 3 + 5)", "60000 * 3 / (2 + 3 + 5)", "60000 * 5 / (2 + 3 + 5)"},
       false},
      {"gewinn 4500 € verteilen im verhältnis 4 zu 5, wie viel bekommt jeder",
       {"4500 * 4 / (4 + 5)", "4500 * 5 / (4 + 5)"},
       true},
  };
  for (const Case& c : cases) {
    const auto question = ratio_split_in(c.message);
    // An ASSERT ends the whole test, so later cases do not run; it has to come before the optional
    // is dereferenced.
    ASSERT_TRUE(question) << c.message;
    ASSERT_TRUE(question->missing.empty()) << c.message;
    // Joined into one list, the shares are checked for number and order as well: 900 at 5 to 3
    // must give 562.5 first, then 337.5.
    std::vector<std::string> sums{question->sum};
    for (const AskedValue& also : question->also) sums.push_back(also.sum);
    EXPECT_EQ(sums, c.sums) << c.message;
    EXPECT_EQ(question->is_money, c.is_money) << c.message;
    // A number of the message that the reading does not mark fails here even if the formulas
    // match.
    EXPECT_TRUE(unread_parts(c.message, question->reading).empty()) << c.message;
  }
}

// The one compared gets the factor and the other counts as 1, so "doppelt" splits 120 into 80 and
// 40, and "halb" splits 84 into 28 and 56. For three people the divisor is 2 + 2, the double share
// plus one for each of the two others: 48, 24 and 24. The two others come back as a single entry,
// so the listed shares need not add up to the whole.
TEST(RatioSplit, SharesAWholeWhereOneGetsAMultipleOfTheOther) {
  struct Case {
    const char* message;
    // Label and formula of each share; the label starts with a capital even where the message has
    // the name in small letters.
    std::vector<std::pair<std::string, std::string>> shares;
  };
  const Case cases[] = {
      {"anna und ben teilen 120 euro, anna kriegt doppelt so viel wie ben, wie viel kriegt jeder",
       {{"Anna", "120 * 2 / (2 + 1)"}, {"Ben", "120 / (2 + 1)"}}},
      {"lisa bekommt dreimal so viel wie tom, zusammen 200 euro",
       {{"Lisa", "200 * 3 / (3 + 1)"}, {"Tom", "200 / (3 + 1)"}}},
      {"die rechnung von 84 euro teilen, ich zahle halb so viel wie du",
       {{"Ich", "84 * 0.5 / (0.5 + 1)"}, {"Du", "84 / (0.5 + 1)"}}},
      {"wir sind zu dritt und zahlen 96 euro, einer zahlt doppelt so viel wie die anderen, wie viel zahlt jeder",
       {{"Einer", "96 * 2 / (2 + 2)"}, {"Jeder der anderen", "96 / (2 + 2)"}}},
  };
  for (const Case& c : cases) {
    const auto question = ratio_split_in(c.message);
    ASSERT_TRUE(question) << c.message;
    std::vector<std::pair<std::string, std::string>> shares{{question->label, question->sum}};
    for (const AskedValue& also : question->also) shares.emplace_back(also.label, also.sum);
    EXPECT_EQ(shares, c.shares) << c.message;
    EXPECT_TRUE(unread_parts(c.message, question->reading).empty()) << c.message;
  }
  // A part is given, not the whole: the story readers answer it.
  EXPECT_FALSE(ratio_split_in("ich habe doppelt so viel wie du, du hast 20 euro, wie viel hab ich"));
  // Against the others, but how many share is not said.
  EXPECT_FALSE(ratio_split_in("wir zahlen 96 euro zusammen, einer zahlt doppelt so viel wie die anderen"));
}

// The cost is multiplied by the part and divided by the whole. A period asked for that differs
// from the one told adds a last step: 2400 a year for 90 of 600 is 360, and / 12 makes it 30 a
// month; 150 a month for 3 of 12 is 37.5, and * 12 makes it 450 a year.
TEST(RatioSplit, SharesACostByThePartOfAWholeThatOneHas) {
  struct Case {
    const char* message;
    const char* sum;
    // False where the amount shared is energy: 48000 kWh for 80 of 640 gives 6000 kWh, not a
    // price.
    bool is_money;
  };
  const Case cases[] = {
      {"hausmeister kostet 2.400 im jahr, wir haben 90 qm von 600 qm, was ist unser anteil", "2400 * 90 / 600", true},
      {"die grundsteuer fürs haus ist 1800 € im jahr, unsere wohnung hat 75 von 500 qm, was zahlen wir",
       "1800 * 75 / 500", true},
      {"hausmeister 2400 euro im jahr, nach fläche verteilt, wir haben 90 von 600 qm, wie viel zahlen wir im monat",
       "2400 * 90 / 600 / 12", true},
      {"müll kostet 1260 € im jahr fürs haus, unsere wohnung hat 80 von 420 m², welcher anteil entfällt auf uns",
       "1260 * 80 / 420", true},
      {"die umlage ist 150 € im monat, uns gehören 3 von 12 stellplätzen, was zahlen wir im jahr", "150 * 3 / 12 * 12",
       true},
      {"die heizung braucht 48000 kwh im jahr, wir haben 80 von 640 m², wie viel kwh entfallen auf uns",
       "48000 * 80 / 640", false},
  };
  for (const Case& c : cases) {
    const auto question = ratio_split_in(c.message);
    ASSERT_TRUE(question) << c.message;
    EXPECT_EQ(question->sum, c.sum) << c.message;
    EXPECT_EQ(question->is_money, c.is_money) << c.message;
    EXPECT_TRUE(unread_parts(c.message, question->reading).empty()) << c.message;
  }
  // The part asked as a share of the whole, a part larger than the whole, a second cost, no cost at all, a price of
  // each thing, a share or a size in the whole's kind for the cost.
  for (const char* message : {"hausmeister 2400 € im jahr, wir haben 90 von 600 qm, was ist unser anteil in prozent",
                              "hausmeister 2400 € im jahr, wir haben 700 von 600 qm, was ist unser anteil",
                              "hausmeister 2400 €, müll 900 €, wir haben 90 von 600 qm, was ist unser anteil",
                              "wir haben 90 qm von 600 qm, was ist unser anteil",
                              "ich hab 3 von 12 aufgaben gelöst, 20 € pro aufgabe, was bekommen wir",
                              "wir haben 90 von 600 qm, davon sind 12 % garten, was ist unser anteil",
                              "wir haben 90 von 600 qm, der garten hat 200 qm, was ist unser anteil"})
    EXPECT_FALSE(ratio_split_in(message)) << message;
}

// The told amount is multiplied by the number of the part asked for and divided by that of the
// part told. With 1:3 cement to sand, 12 kg of sand gives 12 * 1 / 3 = 4 kg of cement. The unit
// stays the one typed, so 250 ml at 1:4 is 1000 ml, not 1 l.
TEST(RatioPart, GivesTheOtherPartOfATold) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"marmelade 2:1 früchte zu zucker, 2,4 kg erdbeeren, wie viel zucker", "2.4 * 1 / 2", "kg"},
      {"früchte und zucker im verhältnis 2 zu 1, 2,4 kg früchte, wie viel zucker", "2.4 * 1 / 2", "kg"},
      {"mörtel 1:3 zement zu sand, 12 kg sand, wie viel zement", "12 * 1 / 3", "kg"},
      {"saft und wasser 1:4, 250 ml saft, wieviel wasser", "250 * 4 / 1", "ml"},
  };
  for (const auto& [message, sum, unit] : cases) {
    const auto question = ratio_part_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(question->sum, sum) << message;
    EXPECT_EQ(question->unit, unit) << message;
  }
  // The part told is asked again, a score is no ratio of parts, and "2 zu 1" needs the word of a ratio.
  for (const char* message : {"zucker und mehl 1:2, 300 g zucker, wie viel zucker", "das spiel endete 2:1, 3 tore",
                              "äpfel 2 zu 1 birnen, 3 kg äpfel, wie viel birnen"})
    EXPECT_FALSE(ratio_part_in(message)) << message;
}

// These messages do ask for a split but lack the ratio, lack the whole, or name two amounts. The
// reader must still return a question, with `missing` filled and `sum` empty, and 300 and 200 are
// not added up to a whole.
TEST(RatioSplit, AsksForWhatIsMissingAndLeavesOtherRatiosAlone) {
  for (const char* message :
       {"900 euro im verhältnis aufteilen", "im verhältnis 2 zu 3 aufteilen, wie viel kriegt jeder",
        "300 und 200 euro im verhältnis 2 zu 3 aufteilen"}) {
    const auto question = ratio_split_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_FALSE(question->missing.empty()) << message;
    EXPECT_TRUE(question->sum.empty()) << message;
  }
  // A ratio that nobody shares out.
  EXPECT_FALSE(ratio_split_in("das seitenverhältnis ist 16 zu 9"));
  // No whole is told here either, but nothing is to be shared out, so the answer is no question
  // instead of one with `missing`.
  EXPECT_FALSE(ratio_split_in("wie viel sind 3 zu 4 in prozent"));
}

}  // namespace
}  // namespace oxel::testing
