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
  for (const char* message : {"wie viel sind 17 mal 23?", "was kostet ein kilo äpfel", "fläche eines kreises"})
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
  // "super, passt" names neither a value nor a quantity, and tells nothing.
  EXPECT_THAT(joined_texts({.text = "fläche von einem kreis mit radius 4 cm", .answered = true}, "super, passt"),
              ::testing::IsEmpty());
}

// A question still open is told on; a bare value may be each of the values that the reply asked for.
TEST(FollowUps, TellsTheStoryOnAfterAnOpenQuestion) {
  EXPECT_EQ(joined_texts({.text = "1 kg äpfel kostet 2,49 €"}, "was kosten dann 3,5 kg").front(),
            "1 kg äpfel kostet 2,49 €, was kosten dann 3,5 kg");
  EXPECT_EQ(joined_texts({.text = "ich fahre um 8:20 los."}, "komme um 13:05 an").front(),
            "ich fahre um 8:20 los. komme um 13:05 an");
  EXPECT_EQ(joined_texts({.text = "ich laufe 10 km in 52 minuten"}, "was ist meine pace?").front(),
            "ich laufe 10 km in 52 minuten, was ist meine pace?");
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
