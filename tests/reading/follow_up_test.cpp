#include "reading/follow_up.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

Texts joined_texts(const QuestionBefore& before, std::string_view message) {
  Texts texts;
  for (const JoinedQuestion& joined : questions_joined(before, message)) texts.push_back(joined.text);
  return texts;
}

TEST(FollowUps, KnowsAMessageThatGoesOnFromTheOneBefore) {
  for (const char* message :
       {"und 18 %?", "Und in Metern?", "und der umfang", "was kosten dann 3,5 kg", "4 cm", "es sind 30 m²",
        "ok und bei 5 prozent", "was ist mit 3 personen", "wie viel ist davon 20 %"})
    EXPECT_TRUE(reads_as_follow_up(message)) << message;
  for (const char* message : {"wie viel sind 17 mal 23?", "was kostet ein kilo äpfel", "fläche eines kreises",
                              "sie hat 2 liter gegossen und dann noch 300 ml, wie viel liter"})
    EXPECT_FALSE(reads_as_follow_up(message)) << message;
}

// What changes after an answered question: a value of the same kind, the unit asked, the quantity asked.
TEST(FollowUps, PutsWhatTheFollowUpNamesInPlaceOfItsKindInTheQuestionBefore) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"was sind 12 % von 350", "und 18 %?", "was sind 18 % von 350"},
      {"was sind 12 % von 350", "und von 400?", "was sind 12 % von 400"},
      {"was sind 12 prozent von 350", "und 18 %", "was sind 18 % von 350"},
      {"2500 € bei 3 % zinsen für 4 jahre", "und bei 5 %?", "2500 € bei 5 % zinsen für 4 jahre"},
      {"2500 € bei 3 % zinsen für 4 jahre", "und für 6 jahre und 2 %?", "2500 € bei 2 % zinsen für 6 jahre"},
      {"pizza für 4 personen kostet 36 €, was kostet sie für 6 personen", "und für 3 leute",
       "pizza für 4 personen kostet 36 €, was kostet sie für 3 leute"},
      {"was kosten 3 brötchen zu je 0,45 €", "und 7?", "was kosten 7 brötchen zu je 0,45 €"},
      {"5 meilen in km", "und 10?", "10 meilen in km"},
      {"was ist 2 hoch 10", "und hoch 12?", "was ist 2 hoch 12"},
      {"was sind 12 % von 350", "un 18%?", "was sind 18% von 350"},
      {"2500 € bei 3 % zinsen für 4 jahre", "das gleiche für 6 jahre", "2500 € bei 3 % zinsen für 6 jahre"},
      {"60 meilen in km", "und in metern?", "60 meilen in metern"},
      {"fläche von einem kreis mit radius 4 cm", "und der umfang?", "umfang von einem kreis mit radius 4 cm"},
  };
  for (const auto& [before, message, expected] : cases)
    EXPECT_EQ(joined_texts({.text = before, .answered = true}, message).front(), expected) << message;
  // "umfang 7x4" is a question of its own, not a price of 7 in place of 3,40.
  EXPECT_THAT(joined_texts({.text = "200 g oliven kosten 3,40, was kosten 500 g", .answered = true}, "umfang 7x4"),
              ::testing::IsEmpty());
  // "super, passt" names neither a value nor a quantity, and tells nothing.
  EXPECT_THAT(joined_texts({.text = "fläche von einem kreis mit radius 4 cm", .answered = true}, "super, passt"),
              ::testing::IsEmpty());
}

// A question still open is told on; a bare value may be each of the values that the reply asked for.
TEST(FollowUps, TellsTheStoryOnAfterAnOpenQuestion) {
  EXPECT_EQ(joined_texts({.text = "1 kg äpfel kostet 2,49 €"}, "was kosten dann 3,5 kg").front(),
            "1 kg äpfel kostet 2,49 €, was kosten dann 3,5 kg");
  EXPECT_EQ(joined_texts({.text = "ich fahre um 8:20 los."}, "komme um 13:05 an, wie lange?").front(),
            "ich fahre um 8:20 los. komme um 13:05 an, wie lange?");
  // After a result, a question with values of its own is another question unless it says that it goes on; a pasted
  // table is no question to go on from.
  EXPECT_THAT(joined_texts({.text = "was sind 12 % von 350", .answered = true}, "was kosten 3 kg äpfel zu 2 €?"),
              ::testing::IsEmpty());
  EXPECT_THAT(joined_texts({.text = "name\tnote\nA\t2\nwie viele haben eine 2"}, "was kosten dann 3 kg?"),
              ::testing::IsEmpty());
  // A question that names its own subject asks nothing of the values told before.
  EXPECT_THAT(joined_texts({.text = "in 5 minuten bin ich da"}, "wie viele tage hat der februar"),
              ::testing::IsEmpty());
  // Two things told ask nothing.
  EXPECT_THAT(joined_texts({.text = "ich trinke 2 liter wasser am tag"}, "wir haben 3 stunden gewartet"),
              ::testing::IsEmpty());
  EXPECT_EQ(joined_texts({.text = "ich laufe 10 km in 52 minuten"}, "was ist meine pace?").front(),
            "ich laufe 10 km in 52 minuten, was ist meine pace?");
  EXPECT_EQ(joined_texts({.text = "meine miete ist 850 € im monat"}, "wie viel im jahr?").front(),
            "meine miete ist 850 € im monat, wie viel im jahr?");
  EXPECT_EQ(joined_texts({.text = "mein zug fährt um 14:37"}, "fahrt dauert 2 std 50 min, wann bin ich da?").front(),
            "mein zug fährt um 14:37, fahrt dauert 2 std 50 min, wann bin ich da?");
  // A question with values enough of its own is no part of what was told before.
  EXPECT_THAT(joined_texts({.text = "nach drei nachtschichten"}, "zaun 20 m lang, alle 3 m ein pfosten, wie viele?"),
              ::testing::IsEmpty());
  // A bare number tells no more of a story, and a statement tells nothing more of a result.
  EXPECT_THAT(joined_texts({.text = "pizza für 4 personen kostet 36 €", .answered = true}, "und 7?"),
              Not(Contains("pizza für 4 personen kostet 36 €, und 7?")));
  EXPECT_THAT(joined_texts({.text = "löse 2x + 4 = 10", .answered = true}, "stell die heizung auf 21 °C"),
              ::testing::IsEmpty());
  const QuestionBefore asked{.text = "fläche eines kreises", .asked_values = {"Radius", "Durchmesser"}};
  EXPECT_THAT(joined_texts(asked, "es sind 4 cm"), Contains("fläche eines kreises, Durchmesser 4 cm"));
  // A value that the message names is no other value asked.
  EXPECT_THAT(joined_texts(asked, "höhe 4 cm"), Not(Contains("fläche eines kreises, Radius 4 cm")));
}

}  // namespace
}  // namespace oxel::testing
