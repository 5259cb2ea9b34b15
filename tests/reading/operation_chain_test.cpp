#include "reading/operation_chain.h"

#include <gmock/gmock.h>

#include "reading/opinion_question.h"
#include "reading/part_of_unit.h"

namespace oxel::testing {
namespace {

TEST(OperationChain, ReadsStepsInWordsOnTheResultSoFar) {
  const std::pair<const char*, const char*> cases[] = {
      // Within a clause the sum stands as written, so that "mal" binds before "plus" and a leading minus stays.
      {"minus 15 plus 42 mal 2", "-15 + 42 * 2"},
      {"2 zum quadrat plus 5 zum quadrat", "2^2 + 5^2"},
      // "mal" before a sign multiplies; only before the first number is it a filler ("rechne mal 56 minus 19").
      {"minus 5 mal minus 3", "-5 * (-3)"},
      {"rechne mal 56 minus 19", "56 - 19"},
      {"12 plus 8, das ganze mal 5", "(12 + 8) * 5"},
      {"nimm die hälfte von 80 und addier 15", "((1/2) * 80) + 15"},
      // After a join, or with a step of its own, the whole result so far is worked on.
      {"nimm 48, teil durch 6 und dann mal 5", "(48 / 6) * 5"},
      {"rechne 3 hoch 5 und zieh 100 ab", "(3 ^ 5) - 100"},
      {"120 durch 4, davon die hälfte", "(120 / 4) * (1/2)"},
      {"250 geteilt durch 5 und noch 20 drauf", "(250 / 5) + 20"},
      // Two numbers of one verb, in the order the verb gives them.
      {"subtrahiere 18 von 50", "50 - 18"},
      {"ziehe 45 von 200 ab", "200 - 45"},
      {"summe aus 5, 10 und 20", "5 + 10 + 20"},
      {"sechzehn zweien miteinander malnehmen", "2^16"},
      {"malnehmen: 12 und 13", "12 * 13"},
      // A multiple, spelled as one word or typed with its number.
      {"das siebenfache von 14", "7 * 14"},
      {"das anderthalbfache von 60", "1.5 * 60"},
      {"das Fünffache von 7", "5 * 7"},
      {"das 3-fache von 14", "3 * 14"},
      {"2,5fache von 8", "2.5 * 8"},
  };
  for (const auto& [message, sum] : cases) {
    const auto chain = operation_chain_in(message);
    ASSERT_TRUE(chain) << message;
    EXPECT_EQ(chain->sum, sum) << message;
    EXPECT_FALSE(chain->is_equation) << message;
  }
}

TEST(OperationChain, CountsTheFractionsTypedOrInWords) {
  const std::pair<const char*, int> cases[] = {
      {"die hälfte von einem drittel", 2}, {"2/3 plus 3/4", 2}, {"die hälfte von 3/5", 2}, {"ein drittel von 90", 1}};
  for (const auto& [message, fractions] : cases) {
    const auto chain = operation_chain_in(message);
    ASSERT_TRUE(chain) << message;
    EXPECT_EQ(chain->fractions, fractions) << message;
  }
}

TEST(OperationChain, AsksForTheNumberThatGivesAResult) {
  const std::pair<const char*, const char*> cases[] = {
      {"welche zahl mal sich selbst gibt 1764", "x * x = 1764"},
      {"welche zahl mal 7 ergibt 91", "x * 7 = 91"},
      {"welche zahl plus 18 gibt 50", "x + 18 = 50"},
      {"welche zahl mal sich selber ergibt 289", "x * x = 289"},
      // The result before its verb, at the end of a relative clause.
      {"die zahl, die mit sich selbst mal genommen 576 ergibt", "x * x = 576"},
      {"die zahl die hoch 2 genommen 49 ergibt?", "x ^ 2 = 49"},
      // A term or a step that names the number asked for.
      {"das dreifache einer zahl ist 27", "3 * x = 27"},
      {"die hälfte einer zahl minus 4 ergibt 6", "(1/2) * x - 4 = 6"},
      {"welche zahl plus ihr doppeltes ergibt 30", "x + 2 * x = 30"},
  };
  // An odd power has the one root.
  const auto cube = operation_chain_in("welche zahl hoch drei ergibt 343");
  ASSERT_TRUE(cube);
  EXPECT_EQ(cube->sum, "343^(1/3)");
  EXPECT_FALSE(cube->is_equation);
  // The number itself again and again is a power of it, and "eine zahl" is asked for as well.
  for (const auto& [message, root] : std::initializer_list<std::pair<const char*, const char*>>{
           {"die zahl die hoch 3 genommen 216 ergibt", "216^(1/3)"},
           {"welche zahl mal sich selbst mal sich selbst gibt 343", "343^(1/3)"},
           {"eine zahl hoch drei ist 125", "125^(1/3)"},
           {"welche zahl mit sich selbst multipliziert und nochmal mit sich selbst multipliziert ergibt 64",
            "64^(1/3)"},
       }) {
    const auto taken = operation_chain_in(message);
    ASSERT_TRUE(taken) << message;
    EXPECT_EQ(taken->sum, root) << message;
    EXPECT_FALSE(taken->is_equation) << message;
  }
  for (const auto& [message, equation] : cases) {
    const auto chain = operation_chain_in(message);
    ASSERT_TRUE(chain) << message;
    EXPECT_EQ(chain->sum, equation) << message;
    EXPECT_TRUE(chain->is_equation) << message;
  }
}

// A factorial, typed with its mark or named, is one number of the chain; "5 mal sich selbst" multiplies by the 5, and
// a square is named without a sign.
TEST(OperationChain, ReadsFactorialsAndTheNumberItself) {
  const std::pair<const char*, const char*> cases[] = {
      {"10! geteilt durch 8!", "(1 * 2 * 3 * 4 * 5 * 6 * 7 * 8 * 9 * 10) / (1 * 2 * 3 * 4 * 5 * 6 * 7 * 8)"},
      {"fakultät von 4 durch 3!", "(1 * 2 * 3 * 4) / (1 * 2 * 3)"},
      {"vier fakultaet mal 2", "(1 * 2 * 3 * 4) * 2"},
      {"nimm 3 mal sich selbst mal sich selbst", "3 * 3 * 3"},
      {"das quadrat von 12 plus 1", "12^2 + 1"},
  };
  for (const auto& [message, sum] : cases) {
    const auto chain = operation_chain_in(message);
    ASSERT_TRUE(chain) << message;
    EXPECT_EQ(chain->sum, sum) << message;
  }
}

TEST(OperationChain, LeavesAMessageThatItCannotReadWhole) {
  for (const char* message : {"7 äpfel mal 3", "2 + 3 * 4", "minus 8", "nimm 48, teil durch 6 und ruf mich an",
                              "welche zahl mal 7", "18 von 24 aufgaben erledigt"})
    EXPECT_FALSE(operation_chain_in(message)) << message;
}

TEST(OperationChain, GivesUpOnAMessageOfEndlessJoins) {
  std::string message = "5 plus 3";
  for (int count = 0; count < 60; ++count) message += " und dann";
  EXPECT_FALSE(operation_chain_in(message + " blau"));
}

TEST(PartOfUnit, PutsTheAmountOverOneUnitOfItsKind) {
  const std::pair<const char*, const char*> cases[] = {
      {"45 minuten sind welcher bruchteil von einer stunde", "45 / 60"},
      {"welcher teil eines kilos sind 250 g", "250 / 1000"},
      {"welcher bruchteil eines meters sind 25 cm", "25 / 100"},
  };
  for (const auto& [message, sum] : cases) {
    const auto question = part_of_unit_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(question->sum, sum) << message;
  }
  EXPECT_FALSE(part_of_unit_in("45 minuten sind wie viele stunden"));
  EXPECT_FALSE(part_of_unit_in("45 minuten sind welcher bruchteil von 3 stunden"));
}

TEST(PartOfUnit, TakesWhatIsLeftOfAWholeOfPieces) {
  const std::pair<const char*, const char*> cases[] = {
      {"kuchen hat 12 stücke, ich ess 3, meine frau 2, welcher bruchteil ist noch da", "(12 - 3 - 2) / 12"},
      {"buch hat 300 seiten, 120 gelesen, welcher anteil ist geschafft", "120 / 300"},
  };
  for (const auto& [message, sum] : cases) {
    const auto question = share_left_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(question->sum, sum) << message;
  }
  // An amount with a unit is no piece, and more taken than there is no part of it.
  EXPECT_FALSE(share_left_in("kuchen hat 12 stücke, ich ess 3 und 2 kg mehl, welcher bruchteil ist noch da"));
  EXPECT_FALSE(share_left_in("pizza mit 8 stücken, ich esse 5 und du 4, welcher bruchteil bleibt"));
}

TEST(ShareOfAmount, TakesTheShareInTheUnitAsked) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"zwei drittel von 1,5 kg in gramm", "(2/3) * 1.5 * 1000", "g"},
      {"die hälfte von 1,5 stunden in minuten", "(1/2) * 1.5 * 60", "min"},
      {"zwei fünftel von 250 kg", "(2/5) * 250", "kg"},
      // One of a unit named by its article, and the unit asked before the share.
      {"wie viele minuten sind ein drittel einer stunde", "(1/3) * 1 * 60", "min"},
      // The unit asked behind the amount by a question, and the food that the amount is of.
      {"ein sechstel von 2 stunden, wie viele minuten", "(1/6) * 2 * 60", "min"},
      {"zwei drittel von 1,5 kg mehl sind wieviel gramm", "(2/3) * 1.5 * 1000", "g"},
      // A share typed in digits.
      {"3/4 von 2 stunden sind wie viele minuten", "(3/4) * 2 * 60", "min"},
      // A rate is a share as well, and "weniger", "minus", "mehr" take it off the amount or put it on, in its unit.
      {"10 % von 250 ml", "10 % * 250", "ml"},
      {"ein drittel von 90 minuten weniger", "90 * (1 - (1/3))", "min"},
      {"zwei drittel von 1,5 kg weniger in gramm", "1.5 * (1 - (2/3)) * 1000", "g"},
      {"32 kilo minus 10 prozent", "32 * (1 - 10 %)", "kg"},
      {"30 % mehr als 40 kg", "40 * (1 + 30 %)", "kg"},
      {"ein fünftel weniger als 250 g", "250 * (1 - (1/5))", "g"},
      {"ein drittel von 90 € weniger", "90 * (1 - (1/3))", "€"},
      // An amount named first, its share with an article before it or "davon" behind it.
      {"1,5 liter minus die hälfte", "1.5 * (1 - (1/2))", "l"},
      {"90 min minus ein drittel davon", "90 * (1 - (1/3))", "min"},
  };
  for (const auto& [message, sum, unit] : cases) {
    const auto question = share_of_amount_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(question->sum, sum) << message;
    EXPECT_EQ(question->unit, unit) << message;
  }
  // "minus ein viertel" of hours may be a quarter of an hour; an amount named before its share needs a change.
  for (const char* message : {"ein drittel von 20 °c in fahrenheit", "zwei drittel von 1,5 kg in sekunden",
                              "ein sechstel von 2 stunden, wie viele kilo", "2 stunden minus ein viertel",
                              "90 minuten ein drittel", "32 kilo minus 10 prozent rabatt", "10 % von 250 ml und 3 kg"})
    EXPECT_FALSE(share_of_amount_in(message)) << message;
}

TEST(OpinionQuestion, FindsNumbersWeighedForWhatIsUsual) {
  EXPECT_TRUE(asks_opinion_on_numbers("15 oder 20 prozent trinkgeld, was ist üblich"));
  EXPECT_TRUE(asks_opinion_on_numbers("ist 10 prozent trinkgeld genug oder eher 15"));
  EXPECT_FALSE(asks_opinion_on_numbers("15 oder 20 prozent von 80"));
  EXPECT_FALSE(asks_opinion_on_numbers("ist 15 mal 20 normal viel"));
}

TEST(OpinionQuestion, FindsAValueJudgedWhereNoneIsAsked) {
  for (const char* message :
       {"findest du 7 euro trinkgeld bei 90 euro zu wenig?", "ist das teuer, 3,20 für ein bier?",
        "sind 1100 euro kaltmiete für 60 qm okay", "ist 0,29 € pro kwh ein guter preis?",
        "rechnung 64 euro, ich gebe 6 euro trinkgeld, ist das genug?",
        // Why numbers are as they are is no result of them.
        "warum 19 % auf süßigkeiten und 7 auf brot", "wieso kostet butter 2,49 und margarine nur 1,29?"})
    EXPECT_TRUE(asks_opinion_on_numbers(message)) << message;
  // A value asked for, a comparison, or a sum judged: each of them is worked out.
  for (const char* message :
       {"wie viel trinkgeld sind 10 % von 90 euro, ist das okay?", "ist 3,20 für ein bier teurer als 2,90 im laden?",
        "ist 12 mal 12 zu viel für 140?", "was kostet ein guenstiges sofa fuer 899 mit 20 % rabatt",
        "ist 50 euro genug für 4 kinokarten zu je 11,50?", "warum ist 3 mal 4 gleich 12",
        "ich weiß nicht warum, aber wie viel sind 15 % von 80"})
    EXPECT_FALSE(asks_opinion_on_numbers(message)) << message;
}

}  // namespace
}  // namespace oxel::testing
