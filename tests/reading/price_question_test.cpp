#include "reading/price_question.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

TEST(PriceQuestion, ReadsEachKindOfPriceIntoOneSum) {
  const std::pair<const char*, const char*> cases[] = {
      {"mantel 149 euro, heute 25 % rabatt drauf, was muss ich zahlen", "149 * (1 - 25 %)"},
      {"mit 15 prozent nachlass auf 64,90 € was kostet das", "64.9 * (1 - 15 %)"},
      {"nach 20% rabatt kostet die lampe noch 36 euro, was war der originalpreis", "36 / (1 - 20 %)"},
      {"netto 250 euro, wie viel brutto bei 19 %", "250 * (1 + 19 %)"},
      {"brutto 53,50 euro mit 7% mwst, was ist netto", "53.5 / (1 + 7 %)"},
      {"wieviel mwst ist in 357 euro", "357 - 357 / (1 + 19 %)"},
      {"netto 400 euro, 5% skonto, danach 19% ust, endbetrag", "400 * (1 - 5 %) * (1 + 19 %)"},
      {"8 stueck a 12,50 netto mit 10% rabatt", "8 * 12.5 * (1 - 10 %)"},
      {"2500 euro zu 2% zinsen fuer 4 jahre mit zinseszins", "2500 * (1 + 2 %)^4"},
      {"ich verdiene 3000, ein drittel geht fuer miete weg, was bleibt", "3000 * (1 - (1/3))"},
      {"von 40 aufgaben hab ich 34 richtig, wieviel prozent", "34 / 40 * 100"},
      {"4 kugeln eis kosten 6,40, was kosten 7", "6.4 * 7 / 4"},
      {"in 3 stunden druckt er 450 seiten, wie viele in 5 stunden", "450 * 5 / 3"},
      {"4 maler brauchen 9 tage, wie lange brauchen 6 maler", "9 * 4 / 6"},
  };
  for (const auto& [message, sum] : cases) {
    const auto question = price_question_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(question->sum, sum) << message;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
}

TEST(PriceQuestion, LeavesWhatIsNoPriceAlone) {
  for (const char* message : {"mein handy hat nur noch 5 prozent akku", "was ist die hauptstadt von kanada",
                              "was sind 15 prozent von 84", "ich bin 40 und fuehl mich wie 20"})
    EXPECT_FALSE(price_question_in(message)) << message;
}

}  // namespace
}  // namespace oxel::testing
