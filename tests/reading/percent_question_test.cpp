#include "reading/percent_question.h"

#include <gmock/gmock.h>

#include "reading/saving_target.h"
#include "support/fraction.h"

namespace oxel::testing {
namespace {

// Which number is the whole is told by the words, not by the order. Expected values worked out with Python's
// fractions.Fraction.
TEST(PercentQuestion, ReadsTheWholeAndThePartFromTheWords) {
  const std::tuple<const char*, std::int64_t, std::int64_t> cases[] = {
      // A group and its members in either order; the rest of the group where the question turns to it.
      {"wir sind 25 leute, 5 davon fehlen heute, wie viel prozent fehlen", 20, 1},
      {"in der klasse sind 30 schüler, 6 haben die grippe. wieviel prozent sind krank", 20, 1},
      {"bei 16 spielen haben wir 10 gewonnen, wieviel prozent", 125, 2},
      {"ich habe jetzt 27 von 30 punkten, wie viel prozent", 90, 1},
      {"jetzt sind 18 von 24 da, wie viel prozent fehlen", 25, 1},
      {"wir sind 8 leute und 2 sind vegan, wieviel prozent is das", 25, 1},
      {"unsere abteilung hat 14 leute, 3 sind im urlaub, wieviel prozent arbeiten", 550, 7},
      {"45 von 50 paketen wurden pünktlich geliefert, wie viel prozent zu spät", 10, 1},
      {"18 leute haben bestanden, insgesamt haben 24 mitgeschrieben, wieviel prozent", 75, 1},
      {"im verein sind 120 mitglieder, 90 sind gekommen. wie viel prozent fehlen", 25, 1},
      // The deed told denied and asked plain is the other side; the absent asked by another word of absence are they.
      {"von 28 kindern fahren 7 nicht mit, wie viel prozent fahren mit", 75, 1},
      {"von 40 kollegen sind 14 krank, wie viel prozent fehlen", 35, 1},
      // Work done and what is still open of it.
      {"ich hab 18 von 25 seiten geschrieben, wie viel prozent fehlen noch", 28, 1},
      {"von 40 raten sind 30 abbezahlt, wie viel prozent sind noch offen", 25, 1},
      {"der speicher hat 64 gb, 48 gb sind belegt, wie viel prozent sind frei", 25, 1},
      {"von 200 eiern waren 8 kaputt, wieviel prozent sind heil geblieben", 96, 1},
      {"unter 50 befragten haben 35 ein auto, wie viel prozent haben keins", 30, 1},
      {"das dorf hat 840 einwohner, davon sind 210 kinder. wie viel prozent sind erwachsene", 75, 1},
      {"ich hab 120 fotos gemacht, 18 sind unscharf. prozent scharfe fotos?", 85, 1},
      {"von den 36 kühen im stall sind 9 schwarz, der rest braun. prozent braun?", 75, 1},
      // A rise over a distance, and sizes in two units of one kind.
      {"die straße steigt auf 400 m um 28 m an, wie viel prozent steigung", 7, 1},
      {"auf 2 km strecke geht es 150 m hoch, steigung in prozent", 15, 2},
      {"der berg hat auf 3 km ein gefälle von 240 m, wieviel prozent ist das", 8, 1},
      {"berg: 450 höhenmeter auf 5 km, durchschnittliche steigung in prozent", 9, 1},
      {"wie viel prozent sind 300 g von 1,2 kg", 25, 1},
      // The rate of a change: its base is the old amount, or the one compared with.
      {"wie viel prozent mehr sind 60 als 50", 20, 1},
      {"um wie viel prozent ist 45 kleiner als 60", 25, 1},
      {"jacke 60 euro statt 80 euro, wieviel prozent rabatt", 25, 1},
      {"reduziert auf 36 euro von 48 euro, wie viel prozent", 25, 1},
      {"jetzt 45 euro, vorher 60 euro, wieviel prozent nachlass", 25, 1},
      {"die aktie fiel von 120 auf 90, dann stieg sie wieder auf 120, um wie viel prozent zuletzt", 100, 3},
      {"hab 6 kilo abgenommen, vorher 80, wieviel prozent", 15, 2},
      {"kurs fiel von 250 auf 200 - um wieviel % muss er steigen, um wieder bei 250 zu sein", 25, 1},
      {"im jahr 2022 kostete es 80 euro, 2021 waren es 64, wie viel prozent teurer", 25, 1},
      // Markup on the cost, margin on the selling price.
      {"einkauf 80 euro, verkauf 100 euro, wie viel prozent aufschlag", 25, 1},
      {"verkaufspreis 120 euro, einkaufspreis 90 euro, handelsspanne in prozent", 25, 1},
      {"ein produkt kostet im einkauf 25 euro, wir verkaufen es für 40, kalkulationsaufschlag?", 60, 1},
      // A smaller round tin against a bigger one, by their diameters.
      {"backform 20 cm durchmesser statt 26 cm, wie viel prozent der fläche ist das", 10000, 169},
      // Points against percent, a share of a share, the whole from a part.
      {"die zinsen steigen von 2 % auf 3 %, um wie viel prozent ist das gestiegen", 50, 1},
      {"die zinsen steigen von 2 % auf 3 %, um wie viele prozentpunkte", 1, 1},
      {"die quote ist um 3 prozentpunkte auf 9 % gestiegen, um wie viel prozent ist das", 50, 1},
      {"was sind 20 % von 50 %", 10, 1},
      {"ein drittel von drei viertel", 1, 4},
      {"30 sind 40 % von was", 75, 1},
      {"25 % sind 80 euro, wie viel sind 100 %", 320, 1},
      {"6 kinder sind 20 % der klasse, wie groß ist die klasse", 30, 1},
      {"40 % von einer zahl sind 32, welche zahl", 80, 1},
      {"fällt um 20 %, um wie viel prozent muss er wieder steigen", 25, 1},
      // Shares in words, one after another or all of the whole.
      {"jeder dritte von 96 gästen isst vegetarisch, wie viele sind das", 32, 1},
      {"ich hab 600 euro, die hälfte geht weg, dann noch ein drittel vom rest, wie viel bleibt", 200, 1},
      {"hab ne pizza, ich esse ein drittel meine freundin ein viertel wieviel is uebrig", 5, 12},
      {"ein drittel vom lohn geht für miete weg, dann ein viertel vom rest für essen, lohn 2400, was bleibt", 1200, 1},
      {"erbe 60000, ein drittel an die kirche, ein viertel an den neffen, was bleibt", 25000, 1},
      {"ein zehntel und ein fünftel gehen weg von 500, was bleibt", 350, 1},
      {"lohn 3000, 20 % steuern, von dem rest 10 % miete, wie viel bleibt", 2160, 1},
      // VAT contained in a gross price, net from gross, and the rate of the country named.
      {"499 euro inkl mwst, davon steuer?", 9481, 119},
      {"brutto 1190, netto?", 1000, 1},
      {"netto von 1785 euro?", 1500, 1},
      {"nettobetrag bei 833 euro brutto?", 700, 1},
      {"bruttobetrag bei 700 euro netto?", 833, 1},
      {"wie viel mwst ist in 30 euro bei ermäßigtem satz", 210, 107},
      {"mwst in 71,40 euro?", 57, 5},
      {"wie viel steuer ist in 535 euro drin bei 7 %", 35, 1},
      {"was ist 450 euro plus mwst", 5355, 10},
      {"rechnung 357 euro, darin enthaltene umsatzsteuer?", 57, 1},
      {"wieviel mehrwertsteuer steckt in 53,50 bei 7%", 7, 2},
      {"was ist der nettobetrag von 238 euro", 200, 1},
      {"wie viel ist 49,90 ohne mwst", 4990, 119},
      {"ohne mehrwertsteuer wie viel sind 238 euro", 200, 1},
      {"in der schweiz 200 chf netto, was kostet das mit mwst", 2162, 10},
      {"österreich brutto 120 euro, netto?", 100, 1},
      {"schweiz: 1081 chf brutto, wie viel mwst ist drin", 81, 1},
      {"ich krieg 2400 netto, 35 prozent gehen fuer miete weg, was bleibt mir", 1560, 1},
  };
  for (const auto& [message, numerator, denominator] : cases) {
    const auto question = price_question_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(exact_value_of(question->sum), Fraction::of(numerator, denominator)) << message << ": " << question->sum;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
}

TEST(PercentQuestion, ShowsTheRateWithTheWholeItIsOf) {
  const std::pair<const char*, const char*> cases[] = {
      {"wie viel prozent sind 250 ml von 2 liter", "250 ml von 2000 ml"},
      {"im verein sind 120 mitglieder, 90 sind gekommen. wie viel prozent fehlen", "(120 - 90) von 120"},
      {"einkaufspreis 80, verkaufspreis 100, wie hoch ist die marge in prozent", "(100 - 80) von 100"},
      // A comparative behind the amount makes it the change itself, "jetzt" before it or not.
      {"hat 28.000 gekostet und ist jetzt 4.200 weniger wert, wie viel prozent wertverlust", "4200 von 28000"},
      {"auto war 18000 wert, jetzt 5400 euro weniger, wieviel prozent verlust", "5400 von 18000"},
  };
  for (const auto& [message, shown] : cases) {
    const auto question = percent_question_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(question->shown, shown) << message;
    EXPECT_TRUE(question->is_percent) << message;
  }
  // An amount in francs stays in francs.
  const auto francs = price_question_in("in der schweiz 200 chf netto, was kostet das mit mwst");
  ASSERT_TRUE(francs);
  EXPECT_FALSE(francs->is_money);
  EXPECT_EQ(francs->unit, "CHF");
  const auto points = percent_question_in("partei hatte 20 % jetzt 25 %, wie viele prozentpunkte mehr");
  ASSERT_TRUE(points);
  EXPECT_EQ(points->unit, "Prozentpunkte");
  EXPECT_FALSE(points->is_percent);
}

TEST(PercentQuestion, LeavesTwoPartsOfAWholeAndOtherQuestionsAlone) {
  for (const char* message :
       {"12 jungs und 18 mädchen, wie viel prozent sind mädchen", "erst 10% dann nochmal 10% auf 200 euro",
        "netto 200 euro, 10 prozent rabatt, dann 19% mwst drauf", "was sind 15 prozent von 84"})
    EXPECT_FALSE(percent_question_in(message)) << message;
}

// Expected values worked out with Python's fractions.Fraction.
TEST(PercentQuestion, TakesEachShareOfTheWholeUnlessItsOwnClauseSaysOfTheRest) {
  const std::tuple<const char*, std::int64_t, std::int64_t> cases[] = {
      // "der rest geht an den verein" names what is asked, in a clause of its own; both shares are of the whole.
      {"erbe 90.000 €, ich kriege die hälfte, mein bruder ein drittel, der rest geht an den verein, wie viel kriegt der",
       15000, 1},
      {"3600 € gewinn: anna kriegt ein drittel, ben ein viertel, der rest ist für carl. wie viel hat carl", 1500, 1},
      {"tom isst ein drittel der pizza, lisa ein viertel, wie viel ist übrig", 5, 12},
      {"mia trinkt ein viertel der flasche, jan ein drittel, wie viel ist noch drin", 5, 12},
      // "vom rest", "davon", "dann" in the share's own clause make it a share of what is left.
      {"600 euro, die hälfte geht weg, dann ein drittel vom rest, was bleibt", 200, 1},
      {"ich esse ein drittel der pizza, du ein drittel vom rest, was ist übrig", 4, 9},
      {"lohn 2400, ein drittel miete, vom rest ein viertel essen, was bleibt übrig", 1200, 1},
      {"ich hab 600 euro, die hälfte geht weg, dann noch ein drittel vom rest, wie viel bleibt", 200, 1},
      {"hab ne pizza, ich esse ein drittel meine freundin ein viertel wieviel is uebrig", 5, 12},
  };
  for (const auto& [message, numerator, denominator] : cases) {
    const auto question = price_question_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(exact_value_of(question->sum), Fraction::of(numerator, denominator)) << message << ": " << question->sum;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
  // A share of one is shown as the fraction it is.
  EXPECT_TRUE(price_question_in("tom isst ein drittel der pizza, lisa ein viertel, wie viel ist übrig")->is_fraction);
  EXPECT_TRUE(price_question_in("die hälfte von einem drittel")->is_fraction);
  // A share that is there is none taken; what one of those named gets is their share, not the rest.
  EXPECT_FALSE(
      percent_question_in("der tank ist zu drei viertel voll, ich verbrauche die hälfte davon, wie viel ist "
                          "noch drin"));
  EXPECT_FALSE(percent_question_in(
      "erbe 90.000 €, ich kriege die hälfte, mein bruder ein drittel, der rest geht an den verein, wie viel kriegt mein "
      "bruder"));
}

TEST(PercentQuestion, ReadsWhatTheQuestionAsksOfTheRate) {
  const std::tuple<const char*, std::int64_t, std::int64_t> cases[] = {
      // "auf wie viel prozent" asks the new level, "um wie viel prozent" the change.
      {"preis ging von 80 auf 60 runter, auf wie viel prozent ist er gefallen", 75, 1},
      {"preis ging von 80 auf 60 runter, um wie viel prozent ist er gefallen", 25, 1},
      {"die miete stieg von 800 auf 880, auf wieviel prozent ist sie gestiegen", 110, 1},
      {"von 120 auf 90 gesunken, auf wie viel prozent", 75, 1},
      // A rate behind "auf" is the new level, the price beside "vorher" or "jetzt" the old or the new one.
      {"der preis ist auf 80 % gesunken, vorher 50 euro, was jetzt", 40, 1},
      {"auf 80 % reduziert, jetzt 40 €, was war der preis vorher", 50, 1},
      // "nur noch 60 %" is what is paid, not what came off.
      {"ich zahle nur noch 60 % von 45 euro", 27, 1},
      {"von 900 euro noch ein drittel weg, was bleibt", 600, 1},
      // "3200, davon 800": the amount before a "davon" that begins a clause is the whole.
      {"ich verdiene 3200, davon gehen 800 für miete weg, wie viel prozent sind das", 25, 1},
      {"ich habe 45 von 60 punkten, wieviel prozent hab ich falsch", 25, 1},
      // What is left asked is the rest of the whole, unless the part told is itself what is left.
      {"gehalt 2800, miete 950, wie viel prozent bleiben übrig", 925, 14},
      {"ich hab 18 von 25 seiten geschrieben, wie viel prozent bleiben noch", 28, 1},
      {"8 von 20 keksen sind noch übrig, wie viel prozent bleiben", 40, 1},
      // The others of the rate, where the question turns to them.
      {"von 40 äpfeln sind 15 % faul, wie viele sind gut", 34, 1},
      {"von 500 schrauben sind 4 % defekt, wie viele sind in ordnung", 480, 1},
      {"von 500 schrauben sind 4 % defekt, wie viele schrauben sind das", 20, 1},
  };
  for (const auto& [message, numerator, denominator] : cases) {
    const auto question = price_question_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(exact_value_of(question->sum), Fraction::of(numerator, denominator)) << message << ": " << question->sum;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
  EXPECT_FALSE(price_question_in("von 120 gästen sagen 15 % ab, wie viele kommen"));
  EXPECT_FALSE(price_question_in("der preis ist auf 80 % gesunken, 50 euro"));
  EXPECT_FALSE(price_question_in("nach 10 % rabatt kostet die jacke 72 €, auf wieviel prozent wurde reduziert"));
}

TEST(SavingTarget, CountsTheMonthsToATargetOrWhatIsMissing) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"ich habe 1200 euro gespart und spare jeden monat 150 euro, wann habe ich 3000", "(3000 - 1200) / 150",
       "Monate"},
      {"auf dem konto 800, ziel 2000, ich spare 100 im monat, wie lange noch", "(2000 - 800) / 100", "Monate"},
      {"jeden monat 75 euro sparen, nach wie vielen monaten hab ich 900", "900 / 75", "Monate"},
      // A month begun is waited for whole: 600 at 45 a month is 13,33 months, so 14.
      {"ich will auf 600 euro sparen und schaffe 45 pro monat wie viele monate", "14", "Monate"},
      // Weeks as months are: a week begun is waited for whole.
      {"er spart 7,50 pro woche, will ein spiel für 69,99, nach wie vielen wochen hat er genug", "10", "Wochen"},
      {"hab schon 40 euro, spare jede woche 10 euro dazu, die konsole kostet 299, wie viele wochen noch", "26",
       "Wochen"},
      {"für ein auto brauch ich 8000, hab schon 5500, wie viel fehlt mir noch", "8000 - 5500", ""},
      {"ich habe 2000 gespart und brauche 3200, wie viel muss ich noch sparen", "3200 - 2000", ""},
  };
  for (const auto& [message, sum, unit] : cases) {
    const auto question = saving_target_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(question->sum, sum) << message;
    EXPECT_EQ(question->unit, unit) << message;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
  EXPECT_FALSE(saving_target_in("ich spare 50 euro im monat"));
  EXPECT_FALSE(saving_target_in("3 % zinsen auf 1000 euro, wie viele monate"));
  // A rate of one period is not counted in another.
  EXPECT_FALSE(saving_target_in("ich spare 7,50 pro woche für ein spiel für 69,99, wie viele monate"));
}

}  // namespace
}  // namespace oxel::testing
