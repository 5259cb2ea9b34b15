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

// By hand: 35 + 48 = 83; 0,89 · 6 = 5,34; 1,2 · 1,5 = 1,8; 649 · 0,9 = 584,10; 23 · 5 = 115.
TEST_F(ChatMaths, ComputesWithoutTheNumbersThatOnlyTellTheStoryAndSaysWhichTheyWere) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"ich habe 35 € und 48 €, mein sohn ist 14, wie viel zusammen", "83 €", "„14“ habe ich als Alter gelesen"},
      {"am 3. mai kaufe ich 6 flaschen wasser zu 0,89 €, was kostet das", "5,34 €",
       "„3. mai“ habe ich als Datum gelesen"},
      {"im zimmer 204 ist der raum 1,2 m lang und 1,5 m breit, wie viel m²", "1,8 m²",
       "„204“ habe ich als Kennnummer gelesen"},
      {"der 55 zoll fernseher kostet 649 € und es gibt 10 % rabatt, was kostet er", "584,10 €",
       "„55 zoll“ habe ich als Größe des Produkts gelesen"},
      {"mein mann (45) fährt um 7 uhr täglich 23 km zur arbeit, wie viele km an 5 tagen", "115 km",
       "„45“ habe ich als Alter und „7 uhr“ als Uhrzeit gelesen"},
  };
  for (const auto& [message, value, told] : cases) {
    const std::string answer = say(message)["demonstrator_report"]["summary_markdown_de"];
    EXPECT_THAT(answer, HasSubstr(value)) << message;
    EXPECT_THAT(answer, HasSubstr(told)) << message;
  }
  // The chat completions of other applications say it too.
  const AppShellResponse completion =
      router.route_request("POST", "/v1/chat/completions",
                           to_json(Json{{"messages",
                                         {{{"role", "user"},
                                           {"content",
                                            "seit 2019 spare ich jeden monat 150 €, wie viel "
                                            "in 8 monaten"}}}}}),
                           "Bearer sk-oxel-local-31a4c6e8b0d2f5a7c9e1b3d5f7a2c4e6");
  EXPECT_THAT(completion.body, HasSubstr("1200"));
  EXPECT_THAT(completion.body, HasSubstr("„2019“ habe ich als Jahreszahl gelesen und nicht eingerechnet."));

  // A side number read as such leaves the guard in place for the numbers that count.
  const std::string partly =
      say("mein sohn ist 14, er hat 3 tüten mit 12 bonbons und 5 lutscher, wie viele bonbons")["demonstrator_report"]
                                                                                              ["summary_markdown_de"];
  EXPECT_THAT(partly, Not(HasSubstr("🧮"))) << partly;
  EXPECT_THAT(partly, Not(HasSubstr("„14“"))) << partly;
  // Where the kind is asked, the number counts: "wie alt".
  EXPECT_THAT(std::string(say("mein vater ist 48, ich bin 19, wie alt ist er, wenn ich 30 bin")["demonstrator_report"]
                                                                                               ["summary_markdown_de"]),
              HasSubstr("59 Jahre"));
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
