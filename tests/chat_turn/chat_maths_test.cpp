#include "chat_turn/conversation.h"

namespace oxel::testing {
namespace {

using ::testing::AllOf;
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

// A word that says how often ("zweimal"), a period asked of a daily amount, or a time where a price would stand: a
// reader that leaves it aside answers another question, so none gives a result.
TEST_F(ChatMaths, GivesNoResultThatLeavesAFactorOrAPeriodOfTheMessageAside) {
  const std::pair<const char*, const char*> cases[] = {
      {"ein liter farbe reicht für 8 m². das wohnzimmer hat 42 m² wandfläche und ich streiche zweimal", "„zweimal“"},
      {"5 liter farbe fuer 40 m2, 60 m2 wand dreimal streichen, wie viel liter", "„dreimal“"},
      {"ich laufe jeden tag 8.500 schritte, ein schritt ist etwa 70 cm. wie viele km in einer woche", "„70 cm“"},
      {"ich gehe taeglich 8500 schritte, ein schritt ist 70 cm, wie viele km in einer woche", "„70 cm“"},
      // An amount used over a year is no pack that one price is for, and the people are no count of packs.
      {"heizung verbraucht 1.800 liter heizöl im jahr, der liter kostet 1,05 €. wir sind 4 personen. was kostet das "
       "pro monat",
       "„4 personen“"},
      // Hours worked "für" a wage: what each hour pays, which no sum of the wages answers.
      {"im ersten job 20 stunden für 13,50 €, im zweiten 8 stunden für 15 €, wie viel pro woche", "„20 stunden“"},
  };
  for (const auto& [message, unread] : cases) {
    const std::string answer = say(message)["demonstrator_report"]["summary_markdown_de"];
    EXPECT_THAT(answer, HasSubstr(unread)) << message;
    EXPECT_THAT(answer, HasSubstr("nenne ich kein Ergebnis")) << message;
    EXPECT_THAT(answer, Not(HasSubstr("🧮"))) << message;
  }
  for (const char* message : {"die fahrt zu oma dauert normal 2 stunden aber heute ist stau, wann bin ich da",
                              "die fahrt zu oma dauert normalerweise 3 std, heute stau, wann komm ich an",
                              "ich hab 2 jobs, im ersten 20 std/woche für 13,50 €, im zweiten 8 std für 15 €, was ist "
                              "das pro woche"})
    EXPECT_THAT(std::string(say(message)["reverse_validation"]["validated_text"]), Not(HasSubstr("🧮"))) << message;
}

// By hand: 60 W · 5 h · 365 = 109,5 kWh; (2 · 52 + 31) · 3 = 405 €, the child's age in brackets being no price.
TEST_F(ChatMaths, ComputesWithEveryFactorOfTheMessage) {
  const std::pair<const char*, const char*> cases[] = {
      {"60 watt lampe 5 stunden täglich ein jahr lang (365 tage) wie viel kwh", "109,5 kWh"},
      {"60 watt lampe 5 stunden taeglich, 365 tage, wie viel kwh", "109,5 kWh"},
      {"skipass 52 € pro tag für erwachsene, wir sind 2 erwachsene und ein kind (10), das kind zahlt 31 € am tag, 3 "
       "tage, gesamt?",
       "405 €"},
      {"skipass 52 € pro tag für erwachsene, kinder 31 € am tag, wir sind 2 erwachsene und ein kind (10), 3 tage, "
       "gesamt?",
       "405 €"},
  };
  for (const auto& [message, value] : cases)
    EXPECT_THAT(std::string(say(message)["reverse_validation"]["validated_text"]), HasSubstr(value)) << message;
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

/// The answer to `message` said `seconds` after the one before, in the same conversation: the maths report's where
/// it has one.
class ChatMathsFollowUps : public Conversation {
 protected:
  std::string after(std::string_view message, std::uint64_t seconds = 30) {
    now += seconds;
    const Json reply = say(message, {{"now_epoch_sec", now}});
    return reply.value(Json::json_pointer("/demonstrator_report/summary_markdown_de"), answer_of(reply));
  }
  std::uint64_t now = 1'900'000'000;
};

// By hand: 18 % · 350 = 63; 60 mi · 1609,344 m = 96560,64 m; 2π · 4 cm ≈ 25,1327 cm; 3,5 · 2,49 € = 8,715 €;
// 8:20 to 13:05 is 4 h 45 min; 2500 € · 1,03⁴ ≈ 2813,77 €; 36 € · 3 / 4 = 27 €; π · (5 cm)² · 10 cm ≈ 0,7854 l;
// π · (4 cm)² ≈ 50,2655 cm²; 7 · 24 · 3600 s = 604800 s; 14 + 5 = 19; 30 m² · 25 € = 750 €.
TEST_F(ChatMathsFollowUps, ReadsATurnThatIsIncompleteAloneWithTheQuestionBeforeAndSaysWhatItCarried) {
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      // The same question with another value, unit or quantity asked.
      {"was sind 12 % von 350", "und 18 %?", "63", "Mit „350“ von eben"},
      {"Was sind 12 Prozent von 350?", "Und bei 18 Prozent", "63", "„350“"},
      {"60 meilen in km", "und in metern?", "96560,64 m", "Mit „60 meilen“ von eben"},
      {"flaeche von einem kreis mit radius 4 cm", "und der umfang", "25,1327 cm", "„4 cm“"},
      {"pizza für 4 personen kostet 36 €, was kostet sie für 6 personen", "und für 3?", "27 €", "„36 €“"},
      {"wie viele minuten hat eine woche", "und in sekunden?", "604800 s", "„wie viele minuten hat eine woche“"},
      // A story told over two turns.
      {"1 kg äpfel kostet 2,49 €", "was kosten dann 3,5 kg", "8,72 €", "„1 kg äpfel kostet 2,49 €“"},
      {"ich fahre um 8.20 uhr los", "komme um 13:05 an, wie lange war ich unterwegs?", "4 h 45 min", "„ich fahre"},
      {"ich will 2.500 € anlegen", "bei 3 % zinsen für 4 jahre mit zinseszins, was hab ich dann", "2813,77 €",
       "„ich will 2.500 € anlegen“"},
      {"mein sohn ist 14", "wie alt ist er in 5 jahren?", "19", "„mein sohn ist 14“"},
      // The value that the reply asked for.
      {"zylinder mit radius 5 cm, wie viel liter", "10 cm", "0,7854 l", "„zylinder mit radius 5 cm"},
      {"fläche eines kreises", "radius 4 cm", "50,2655 cm²", "„fläche eines kreises“"},
      {"fläche eines kreises", "es sind 4 cm", "50,2655 cm²", "„fläche eines kreises“"},
  };
  for (const auto& [first, second, value, carried] : cases) {
    after("hallo", 3600);
    after(first);
    const std::string answer = after(second);
    EXPECT_THAT(answer, HasSubstr(value)) << first << " / " << second;
    EXPECT_THAT(answer, HasSubstr(carried)) << first << " / " << second;
    EXPECT_THAT(answer, HasSubstr("🧮")) << first << " / " << second;
  }
}

// By hand: π · (5 cm)² · 10 cm ≈ 785,3982 cm³; 4 cm · 3 cm = 12 cm².
TEST_F(ChatMathsFollowUps, FillsTheValuesThatTheRepliesAskForOneTurnAfterAnother) {
  after("welches volumen hat ein zylinder");
  EXPECT_THAT(after("radius 5 cm"), AllOf(HasSubstr("Höhe"), Not(HasSubstr("Radius"))));
  EXPECT_THAT(after("10 cm"), HasSubstr("785,3982 cm³"));
  after("was ist die fläche eines rechtecks", 3600);
  after("4 cm");
  EXPECT_THAT(after("3 cm"), HasSubstr("12 cm²"));
}

// By hand: 2500 € · 1,05⁴ ≈ 3038,77 €, · 1,05¹⁰ ≈ 4072,24 €; 120 km / 100 km/h = 1,2 h, 300 km / 100 km/h = 3 h.
TEST_F(ChatMathsFollowUps, GoesOnFromTheQuestionAsTheLastFollowUpLeftIt) {
  after("2500 € bei 3 % zinsen für 4 jahre");
  EXPECT_THAT(after("und bei 5 %?"), HasSubstr("3038,77 €"));
  EXPECT_THAT(after("ok und für 10 jahre?"), AllOf(HasSubstr("4072,24 €"), HasSubstr("„5 %“")));
  after("wie lange brauche ich für 120 km bei 80 km/h", 3600);
  EXPECT_THAT(after("und bei 100 km/h?"), HasSubstr("1,2 h"));
  EXPECT_THAT(after("und für 300 km?"), HasSubstr("3 h"));
}

TEST_F(ChatMathsFollowUps, CarriesNothingIntoACompleteTurnAfterAPauseOrAnotherTopic) {
  after("was sind 12 % von 350");
  const std::string alone = after("was ist 17 mal 23");
  EXPECT_THAT(alone, AllOf(HasSubstr("391"), Not(HasSubstr("von eben"))));
  after("was sind 12 % von 350");
  EXPECT_THAT(after("und 18 %?", 3 * 3600), Not(HasSubstr("63")));
  after("was sind 12 % von 350");
  after("ich habe heute lasagne gemacht");
  EXPECT_THAT(after("und 18 %?"), Not(HasSubstr("63")));
  // Words without a value of their own change nothing: no result of the question before is said again.
  after("fläche von einem kreis mit radius 4 cm");
  EXPECT_THAT(after("super, danke"), Not(HasSubstr("50,2655")));
}

// A follow-up whose values fit nowhere in the question before, or fit more than one way, gets no result.
TEST_F(ChatMathsFollowUps, SaysWhatItCouldNotJoinToTheQuestionBefore) {
  after("was sind 12 % von 350");
  const std::string unjoined = after("und 3 kg?");
  EXPECT_THAT(unjoined, AllOf(HasSubstr("„und 3 kg?“"), HasSubstr("„was sind 12 % von 350“"),
                              HasSubstr("nenne ich kein Ergebnis"), Not(HasSubstr("🧮"))));
  // "und 7?" is no 7 € more on the bill: it changes the count.
  after("was kosten 3 brötchen zu je 0,45 €");
  EXPECT_THAT(after("und 7?"), AllOf(HasSubstr("3,15 €"), Not(HasSubstr("8,35"))));
  // A value of a kind that nothing asked for is said so, not left out of a repeated question.
  after("volumen einer kugel");
  EXPECT_THAT(after("8 kg"), AllOf(HasSubstr("„8 kg“"), HasSubstr("nenne ich kein Ergebnis")));
  // "länge" names a side that the question before does not: no width is silently replaced.
  after("3 m lang und 1,5 m breit, wie viel m²");
  EXPECT_THAT(after("und bei 4 m länge?"), Not(HasSubstr("12 m²")));
}

}  // namespace
}  // namespace oxel::testing
