#include "chat_turn/conversation.h"

namespace oxel::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

using ChatMaths = Conversation;

// Each of these has a reader that would take part of it; a result from that part would answer another question.
TEST_F(ChatMaths, GivesNoResultThatLeavesANumberOfTheMessageAside) {
  const std::pair<const char*, const char*> cases[] = {
      {"Wie hoch ist der Spannungsfall bei 40 m Kabel?", "„40 m"},
      {"bei 17 grad: was ist 3 mal 4", "„17 grad“"},
      {"kugel radius 2 cm und 8 cm hoehe volumen", "„8 cm“"},
  };
  for (const auto& [message, unread] : cases) {
    const Json reply = say(message);
    EXPECT_EQ(engines_of(reply), "math") << message;
    const std::string answer = reply["demonstrator_report"]["summary_markdown_de"];
    EXPECT_THAT(answer, HasSubstr(unread)) << message;
    EXPECT_THAT(answer, HasSubstr("nenne ich kein Ergebnis")) << message;
    EXPECT_THAT(answer, Not(HasSubstr("🧮"))) << message;
  }
}

TEST_F(ChatMaths, AsksForTheValuesOfAFormulaInsteadOfShowingTheExample) {
  const Json asked = say("was ist die bewegungsenergie von meinem fahrrad?");
  const std::string answer = asked["demonstrator_report"]["summary_markdown_de"];
  EXPECT_THAT(answer, HasSubstr("brauche ich noch deine Werte"));
  EXPECT_THAT(answer, Not(HasSubstr("Beweis")));
  const Json example = say("zeig mir ein beispiel zur kinetischen energie");
  EXPECT_THAT(std::string(example["demonstrator_report"]["summary_markdown_de"]),
              HasSubstr("Beispiel mit festen Werten"));
}

}  // namespace
}  // namespace oxel::testing
