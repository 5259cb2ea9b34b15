/*
 * Runs German word problems through story_problem_in and checks its three outcomes. A story that
 * determines its answer gives an equation, a solution and answers derived from it, with missing
 * left empty. A story that lacks a fact, or whose facts contradict each other, still gives a
 * problem, but with missing filled and the equation empty. A message that tells no story gives
 * nothing. Only the first answer is checked, through the helper first_answer, as an exact
 * fraction.
 */
#include "reading/story_problem.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

/// The value of the first answer, worked out from the root.
std::optional<Fraction> first_answer(const StoryProblem& problem) {
  // A problem without answers yields no value, which then compares unequal to the expected
  // fraction instead of reading an empty list.
  if (problem.answers.empty()) return std::nullopt;
  const StoryAnswer& answer = problem.answers.front();
  // An answer is a linear function of the solution, because the person or thing asked for need not
  // be x. For oma the equation 2*x + x = 117 gives x = 39, and the answer expected is 78. For lisa
  // x - 4 + x = 30 gives x = 17, and the answer expected is 13.
  const auto ax = answer.per_x * problem.solution;
  // Both the product and the sum come back as optionals, so a failure in either step ends as no
  // value.
  return ax ? *ax + answer.offset : std::nullopt;
}

// Answers worked out by hand.
TEST(StoryProblem, ReadsTheEquationAndAnswersForWhomTheQuestionAsks) {
  // Each row holds the message, the equation as text, then the numerator and denominator of the
  // first answer. The answer is in the unit asked for, which can differ from that of x: the salt
  // solution solves to x = 0.3 in litres, and 300 is expected in ml. For the two numbers with sum
  // 100 and difference 24, x is 38 but the larger number, 62, has to come first.
  const std::tuple<const char*, const char*, long, long> cases[] = {
      {"tom ist 3 mal so alt wie seine tochter, zusammen sind sie 48. wie alt ist die tochter?", "3*x + x = 48", 12, 1},
      {"oma ist doppelt so alt wie mama, zusammen sind sie 117, wie alt ist oma", "2*x + x = 117", 78, 1},
      {"lisa ist 4 jahre juenger als ihr bruder. zusammen sind sie 30. wie alt ist lisa?", "x - 4 + x = 30", 13, 1},
      {"ein vater ist heute 40, sein sohn 10. in wie vielen jahren ist der vater doppelt so alt wie der sohn?",
       "40 + x = 2*(10 + x)", 20, 1},
      {"die mutter ist 30 jahre älter als ihr sohn. in 5 jahren ist sie doppelt so alt wie er. wie alt ist der sohn "
       "jetzt?",
       "x + 30 + 5 = 2*(x + 5)", 25, 1},
      {"mein opa ist 5 mal so alt wie meine schwester und 48 jahre aelter als sie. wie alt ist meine schwester",
       "5*x = x + 48", 12, 1},
      {"mein vater ist viermal so alt wie ich und zusammen sind wir 50 jahre alt. wie alt bin ich", "4*x + x = 50", 10,
       1},
      {"max ist halb so alt wie sein vater. zusammen sind sie 66 jahre. wie alt ist der vater?", "x/2 + x = 66", 44, 1},
      {"anna und ben haben zusammen 56 €, anna hat 8 € mehr als ben. wie viel hat ben?", "x + 8 + x = 56", 24, 1},
      {"schläger und ball kosten zusammen 1,10 €, der schläger kostet 1 € mehr als der ball. was kostet der ball",
       "x + 1 + x = 1.1", 1, 20},
      {"in einer klasse sind 28 kinder, es sind 4 mädchen mehr als jungen. wie viele jungen", "x + 4 + x = 28", 12, 1},
      {"karl hat doppelt so viel geld wie susi und susi hat 15 euro weniger als karl. wieviel hat karl", "x = 2*x - 15",
       30, 1},
      {"drei aufeinanderfolgende ungerade zahlen ergeben 81, welche ist die größte", "x + (x + 2) + (x + 4) = 81", 29,
       1},
      {"summe von 3 aufeinanderfolgenden zahlen ist 36 welche ist die mittlere", "x + (x + 1) + (x + 2) = 36", 12, 1},
      {"die summe zweier zahlen ist 100, ihre differenz ist 24. wie heißen die zahlen", "x + (x + 24) = 100", 62, 1},
      {"ich denk mir eine zahl, verdopple sie, zieh 7 ab, kommt 25 raus", "2*x - 7 = 25", 16, 1},
      {"wenn man zu einer zahl 17 addiert und das ergebnis halbiert, erhält man 20", "(x + 17)/2 = 20", 23, 1},
      {"eine zahl geteilt durch 3 plus 4 ergibt 10", "x/3 + 4 = 10", 18, 1},
      {"einer braucht 6 stunden, der andere 4, zusammen?", "x/6 + x/4 = 1", 12, 5},
      {"ein zulauf füllt den tank in 4 h, ein abfluss leert ihn in 6 h. beide offen, wann ist der tank voll",
       "x/4 - x/6 = 1", 12, 1},
      {"zu zweit brauchen wir 4 stunden, ich allein brauche 6 stunden. wie lange braucht mein freund allein",
       "(2/3)*x + 4 = x", 12, 1},
      {"zwei autos 420 km auseinander fahren mit 65 und 75 km/h aufeinander zu. wann treffen sie sich",
       "65*x + 75*x = 420", 3, 1},
      {"ein radfahrer fährt mit 15 km/h los, 2 stunden später fährt ein auto mit 60 km/h hinterher. wann holt es ihn "
       "ein?",
       "60*x = 15*(x + 2)", 2, 3},
      {"auf einem bauernhof gibt es hühner und kaninchen, zusammen 35 köpfe und 94 beine. wie viele kaninchen",
       "4*x + 2*(35 - x) = 94", 12, 1},
      {"im geldbeutel sind 5- und 10-euro-scheine, insgesamt 12 scheine und 85 euro. wie viele zehner",
       "10*x + 5*(12 - x) = 85", 5, 1},
      {"eine schülerin liest am ersten tag ein viertel des buches, am zweiten tag ein drittel des restes, es bleiben "
       "noch 120 seiten. wie viele seiten hat das buch",
       "(2/3)*(x - x/4) = 120", 240, 1},
      {"wieviel wasser muss ich zu 2 liter 40%igem alkohol geben damit er 25% hat", "2*40 = 25*(2 + x)", 6, 5},
      {"aus 10%iger und 30%iger salzlösung sollen 400 ml 15%ige lösung werden. wieviel ml von der 10%igen",
       "10*x + 30*(0.4 - x) = 15*0.4", 300, 1},
  };
  for (const auto& [message, equation, numerator, denominator] : cases) {
    const auto problem = story_problem_in(message);
    if (!problem) {
      // Records the failure and goes on, so one unread story does not hide the results of the rows
      // after it.
      ADD_FAILURE() << message;
      continue;
    }
    EXPECT_EQ(problem->missing, "") << message;
    // The text is compared exactly, so a change in spacing, in the order of terms or in brackets
    // fails here even if the root stays the same.
    EXPECT_EQ(problem->equation, equation) << message;
    // Fractions keep the comparison exact: x/6 + x/4 = 1 gives 12/5, with no rounding to allow
    // for.
    EXPECT_EQ(first_answer(*problem), Fraction::of(numerator, denominator)) << message;
  }
}

TEST(StoryProblem, SaysWhatIsMissingWhereTheStoryDoesNotDetermineTheAnswer) {
  // Some of these lack a number, others have numbers that cannot hold together. 10 heads with 50
  // legs would need 15 cows, two consecutive even numbers cannot add up to the odd 45, and a bike
  // at 20 km/h does not catch a car at 90 km/h.
  for (
      const char* message :
      {"mein sohn ist 3 mal so alt wie meine tochter. wie alt ist sie",
       "tom ist 3 mal so alt wie lisa, zusammen sind sie 48, und tom ist 40. wie alt ist lisa",
       "zwei aufeinanderfolgende gerade zahlen haben die summe 45",
       "ich denk mir eine zahl und verdopple sie. welche zahl ist es",
       "zwei autos fahren sich entgegen, eins mit 80 km/h, das andere mit 70 km/h. wann treffen sie sich",
       "ein auto fährt mit 90 km/h los, 1 stunde später ein rad mit 20 km/h hinterher. wann holt es ein",
       "hühner und kaninchen haben zusammen 94 beine. wie viele kaninchen",
       "im stall sind hühner und kühe, 10 köpfe und 50 beine. wie viele kühe",
       "ein zulauf füllt den tank in 6 h, ein abfluss leert ihn in 4 h. beide offen, wann ist er voll",
       "ein brett ist 2,40 m lang und wird in zwei stücke gesägt, das eine ist 60 cm länger als das andere. wie lang ist "
       "das kürzere"}) {
    const auto problem = story_problem_in(message);
    // Here a problem must come back even though it has no solution: the story was recognised, and
    // missing says why it stays open.
    ASSERT_TRUE(problem) << message;
    EXPECT_NE(problem->missing, "") << message;
    // No equation may accompany a missing fact, so the two fields are never both filled for these
    // stories.
    EXPECT_EQ(problem->equation, "") << message;
  }
}

TEST(StoryProblem, TakesNoMessageThatTellsNoStory) {
  for (const char* message :
       {"was ist 17 mal 23", "mein kind ist 5 jahre alt", "wie alt ist helene fischer",
        "20% nachlass auf 1.200 euro, was zahle ich", "4 pizzen à 8,50 euro, wie viel zusammen",
        "gehalt 3.250 € und 4 % mehr", "wir sind zu viert und zahlen 3 mal 12,50 eintritt",
        "ein viertel von 36 schülern hat gefehlt, wie viele waren da",
        "4 stück für 3 € oder 1 kg für 5 €, was ist billiger",
        "welche federkonstante hat eine feder die bei 3 N um 1,5 cm länger wird",
        "10 % rabatt auf 50 € und 20 % auf 30 €, was zahle ich", "ich fahre 300 km mit 100 km/h, wie lange brauche ich",
        // The rest goes to someone: the amount is the whole, not what is left of it.
        "3600 € gewinn: anna kriegt ein drittel, ben ein viertel, der rest ist für carl. wie "
        "viel hat carl"})
    EXPECT_FALSE(story_problem_in(message)) << message;
}

}  // namespace
}  // namespace oxel::testing
