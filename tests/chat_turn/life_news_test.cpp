#include "chat_turn/life_news.h"

#include <gmock/gmock.h>

#include "support/clock.h"

namespace oxel::testing {
namespace {

constexpr std::uint64_t kHour = 3600;
constexpr std::uint64_t kDay = 24 * kHour;

// The fixed clock stands at Friday, 15 January 2027, 08:00 UTC (by the calendar).
TEST(LifeNews, TheDateOfAnEventIsCountedFromTheClock) {
  const std::pair<const char*, std::uint64_t> cases[] = {
      {"morgen ist meine prüfung", kDay},
      {"übermorgen ist meine prüfung", 2 * kDay},
      {"am montag ist das vorstellungsgespräch", 3 * kDay},
      {"am freitag ist das vorstellungsgespräch", 7 * kDay},
      {"das spiel ist am wochenende", 2 * kDay},  // over on Sunday
      {"in drei wochen ist die hochzeit", 21 * kDay},
      {"in 10 tagen ist der umzug", 10 * kDay},
      {"in ein paar wochen ist die hochzeit", 21 * kDay},
      {"der marathon ist im oktober", 273 * kDay},
      {"heut abend ist das date", 22 * kHour},  // over by six in the next morning
      {"heute nachmittag ist die besichtigung", 10 * kHour},
      // The clock stands on the 15th of January: the 1st is next month's, the 20th this month's.
      {"am 1. zieh ich in meine erste wohnung", 17 * kDay},
      {"zum 20. fang ich an", 5 * kDay},
      {"ende mai ist unsere silberhochzeit", 136 * kDay},  // the 31st
      // The end of this month or the next, the start of a named one, a day of a named month, a feast.
      {"ende des monats ziehen wir um", 16 * kDay},
      {"ende nächsten monats ist die abgabe", 44 * kDay},
      {"anfang märz hab ich meine op", 49 * kDay},
      {"am 12. märz ist meine einbürgerung", 56 * kDay},
      {"der ET ist der 3. märz", 47 * kDay},                    // a date told as what the day is
      {"nach ostern hab ich die abschlussprüfung", 79 * kDay},  // Easter Sunday 2027 is 28 March
      {"an pfingsten ist die hochzeit", 121 * kDay},
      {"vor weihnachten ist die betriebsfeier", 341 * kDay},
      {"im sommer heiraten wir", 181 * kDay},  // the middle of July
      // A part of this week or the next, counts in words.
      {"ende der woche kommen die ergebnisse", kDay},  // it is Friday already
      {"anfang nächster woche ist das gespräch", 4 * kDay},
      {"mitte nächster woche ist die besichtigung", 5 * kDay},
      {"in vierzehn tagen ist die op", 14 * kDay},
      {"in nem monat ist die hochzeit", 30 * kDay},
      {"in anderthalb wochen ist die op", 11 * kDay},
      {"den 12. hab ich vorstellungsgespräch", 28 * kDay},
      // A date with its month, this year's or next; a weekday of a week to come.
      {"am 3.11. ist mein erster tag in der neuen firma", 292 * kDay},
      {"am 14.2.2028 ist die verhandlung", 395 * kDay},
      {"am 10.1. ist das konzert", 360 * kDay},
      {"am dienstag in einer woche hab ich meine prüfung", 11 * kDay},
      {"freitag in einer woche hab ich das abschlussgespräch", 7 * kDay},
      {"samstag in zwei wochen ist unser halbmarathon", 15 * kDay},
      {"nächste woche mittwoch ist das gespräch", 5 * kDay},
      {"übernächste woche montag ist die op", 10 * kDay},
      {"übernächste woche ist die op", 14 * kDay},
      {"wir ziehen am ersten um, überall nur kartons", 17 * kDay},
      // The point of an ordinal day stands between a verb and its particle.
      {"wir ziehen am 1. um", 17 * kDay},
      {"ich zieh am 20. um", 5 * kDay},
      {"wir ziehen am 1.3. um", 45 * kDay},
      {"am zwanzigsten gehts los", 5 * kDay},
      // "ab dem 1.", and a time of day alone, which is today's.
      {"ab dem 1. fang ich beim bäcker an", 17 * kDay},
      {"um 14 uhr ist das gespräch", 6 * kHour},
  };
  for (const auto& [message, wait] : cases)
    EXPECT_EQ(read_life_news(message, kFixedClockEpochSec).wait, wait) << message;
  // Easter Sunday as the calendars of those years give it, from the 15th of January at 08:00 UTC.
  const std::pair<std::uint64_t, std::uint64_t> easters[] = {
      {1736928000, 95}, {1768464000, 80}, {1863158400, 76}, {2147155200, 100}};
  for (const auto& [clock, days] : easters)
    EXPECT_EQ(read_life_news("an ostern ist die taufe", clock).wait, days * kDay) << clock;
  // A coming decision is awaited, never taken for good news already.
  for (const char* message : {"am montag entscheidet der vermieter, ob wir die wohnung kriegen",
                              "mal sehen was die sagen", "ich hab einspruch eingelegt"}) {
    const LifeNews news = read_life_news(message, kFixedClockEpochSec);
    EXPECT_TRUE(news.awaited) << message;
    EXPECT_EQ(news.outcome, Outcome::None) << message;
  }
  for (const char* message :
       {"guten morgen, die prüfung war gestern", "heute morgen war der termin", "das gleiche spiel",
        "letzten sommer war die hochzeit", "seit ostern hab ich physio",
        "am ersten tag in der neuen schule hab ich angst", "seit dem 1. hab ich frei", "um 7 war der termin"})
    EXPECT_FALSE(read_life_news(message, kFixedClockEpochSec).wait.has_value()) << message;
}

TEST(LifeNews, AnOutcomeIsTurnedRoundByANegation) {
  const std::pair<const char*, Outcome> cases[] = {
      {"bestanden!!!", Outcome::Good},
      {"nicht bestanden", Outcome::Bad},
      {"der arzt sagt kein krebs", Outcome::Good},
      {"war halb so schlimm", Outcome::Good},
      {"lief nicht so gut", Outcome::Bad},
      {"lief so mittel", Outcome::Bad},
      {"ich hab den job bekommen", Outcome::Good},
      {"absage bekommen", Outcome::Bad},
      {"hab ne 2 geschrieben", Outcome::Good},
      {"hab ne 5 geschrieben", Outcome::Bad},
      {"die hochzeit war wunderschön", Outcome::Good},
      {"verschoben auf nächsten monat", Outcome::Pending},
      {"spiel abgesagt, platz unbespielbar", Outcome::Pending},
      {"trainer meint ich bin noch nicht so weit", Outcome::Bad},
      {"die haben sich immer noch nicht gemeldet", Outcome::Pending},
      {"ich hoffe, ich bestehe", Outcome::None},
      {"ist alles gut gegangen?", Outcome::None},
      {"das wetter ist gut", Outcome::None},
      // A gain denied, mixed news, marks with tenths, superlatives, places and refusals in other words.
      {"ich hab den job nicht bekommen", Outcome::Bad},
      {"wir haben keinen platz bekommen", Outcome::Bad},
      {"ging so, bin mit ner 3 raus", Outcome::Bad},
      {"lief besser als gedacht, 1,3!", Outcome::Good},
      {"ne 1,7 :)", Outcome::Good},
      {"es war der schönste tag meines lebens", Outcome::Good},
      {"platz 2 von 16 mannschaften", Outcome::Good},
      {"die haben jemand anderen genommen", Outcome::Bad},
      {"wurde vertagt auf januar", Outcome::Pending},
      {"der termin ist ausgefallen, neuer termin kommt noch", Outcome::Pending},
      // Refusals, gains and delays in words of their own; an amount is news, not a sum.
      {"er hat nein gesagt", Outcome::Bad},
      {"nicht mal unter die letzten 20 gekommen", Outcome::Bad},
      {"ich darf nach lissabon!", Outcome::Good},
      {"vergleich! die zahlen mir 12000 euro", Outcome::Good},
      {"8 % mehr ab nächstem monat", Outcome::Good},
      {"die behalten mich!!", Outcome::Good},
      {"die melden sich ende nächster woche", Outcome::Pending},
      {"abgesagt, wird nachgeholt", Outcome::Pending},
      {"die noten gibts erst in 6 wochen", Outcome::Pending},
      // In the words of sports, of a chance kept, and of idioms.
      {"silber!!", Outcome::Good},
      {"die chefin will mich behalten!", Outcome::Good},
      {"hab sie in den sand gesetzt", Outcome::Bad},
      {"bin nach 20 km raus, ging nicht mehr", Outcome::Bad},
      {"war ein totaler reinfall", Outcome::Bad},
      // Rough words, a matter by a pronoun, judging compounds, what follows "aber", points and marks at a clause.
      {"es war nix", Outcome::Bad},
      {"das gespräch war leider nix", Outcome::Bad},
      {"hat nicht sollen sein", Outcome::Bad},
      {"abfuhr von der uni", Outcome::Bad},
      {"hab's total verkackt", Outcome::Bad},
      {"hat leider nicht gereicht", Outcome::Bad},
      {"war halb so wild", Outcome::Good},
      {"war ein traumtag", Outcome::Good},
      {"das war ein horrortrip", Outcome::Bad},
      {"war hart, aber bestanden", Outcome::Good},
      {"war ganz nett, aber eher kein zweites date", Outcome::Bad},
      {"der vortrag kam richtig gut an", Outcome::Good},
      {"82 von 100 punkten", Outcome::Good},
      {"nur 3 punkte", Outcome::Bad},
      {"chemie ist durch, ne 2", Outcome::Good},
      {"war ne 2", Outcome::Good},
      {"naja, die machen sich sorgen um seine sprache", Outcome::Bad},
      {"tja", Outcome::Bad},
      {"kein loch!", Outcome::Good},
      // A mark with what it leads to, what one now owns at a clause's end, and days still to count.
      {"hab ne 4, also durch", Outcome::Good},
      {"ne vier, aber durch ist durch", Outcome::Good},
      {"die stelle ist meine!!", Outcome::Good},
      {"das ist meine schwester", Outcome::None},
      {"noch 9 tage, nix ist gepackt", Outcome::None},
      {"nur noch zwei wochen und nichts ist fertig", Outcome::None},
      {"war so mittelprächtig", Outcome::Bad},
      {"zum glück nicht gebrochen", Outcome::Good},
      {"noch nix neues", Outcome::Pending},
      {"erst nächste woche, sagen sie", Outcome::Pending},
      {"am 20. ist mein erster arbeitstag", Outcome::None},
      {"hab das stipendium!!!", Outcome::Good},
      {"kaution gibts komplett zurück", Outcome::Good},
      {"er ist leider raus", Outcome::Bad},
      {"mein chef war begeistert", Outcome::Good},
      {"ich hab meinen antrag abgegeben", Outcome::None},
      // A match by its score and its side, a draw, rounds and ranks, a court's ruling, rough refusals.
      {"3:1 für uns!!", Outcome::Good},
      {"1:3 für die gäste", Outcome::Bad},
      {"4 zu 1 gewonnen", Outcome::Good},
      {"unentschieden, 2:2", Outcome::Bad},
      {"1:1", Outcome::Bad},
      {"wir sind um 3:15 zurück", Outcome::None},
      {"das spiel endete 1:1", Outcome::Bad},
      {"essig und wasser 1:1 mischen", Outcome::None},
      {"wir sind im finale!!!", Outcome::Good},
      {"bin zweiter geworden", Outcome::Good},
      {"die mädels haben den pokal geholt", Outcome::Good},
      {"freispruch!!", Outcome::Good},
      {"wir haben uns geeinigt", Outcome::Good},
      {"verurteilt, wir müssen zahlen", Outcome::Bad},
      {"war ne bruchbude, nix für uns", Outcome::Bad},
      {"tausend euro mehr im jahr", Outcome::Good},
      // Typed with a letter left out or two swapped, unless that makes another word ("gereicht" and "gericht").
      {"bestandn!!!", Outcome::Good},
      {"durchgefalln", Outcome::Bad},
      {"zusgae bekommen", Outcome::Good},
      {"bin morgen im gericht", Outcome::None},
      {"die jungs sind turniersieger geworden", Outcome::Good},
      {"er hat sie jemand anderem gegeben", Outcome::Bad},
      // Told without naming the event: a move done, a treatment over, a court's decision, a day judged in a word.
      {"alles drüben, keine kiste kaputt", Outcome::Good},
      {"zähne sind raus, halb so wild", Outcome::Good},
      {"der richter hat gegen mich entschieden", Outcome::Bad},
      {"war der horror", Outcome::Bad},
      {"war ein albtraum ehrlich gesagt", Outcome::Bad},
      // Put off in other words: a refusal or no time beside a time to come, a date mistaken.
      {"die firma hat abgesagt, jetzt erst in zwei wochen", Outcome::Pending},
      {"chef hatte keine zeit, machen wir nächste woche", Outcome::Pending},
      {"war noch gar nicht, ist erst nächste woche, hab mich im datum vertan", Outcome::Pending},
      {"die firma hat abgesagt", Outcome::Bad},
      {"war krank und bin durchgefallen, nachprüfung nächste woche", Outcome::Bad},
      // What a matter is about is not had yet; what one has is good news.
      {"heute nachmittag hab ich das gespräch mit der bank wegen dem kredit", Outcome::None},
      {"wir haben den kredit!!", Outcome::Good},
  };
  for (const auto& [message, outcome] : cases)
    EXPECT_EQ(read_life_news(message, kFixedClockEpochSec).outcome, outcome) << message;
}

// Good and bad of one matter together are mixed news; a verdict of the matter after a contrast still decides.
TEST(LifeNews, GoodAndBadTogetherAreMixedNewsUnlessAVerdictDecides) {
  const std::pair<const char*, Outcome> cases[] = {
      {"schriftlich gut, mündlich eher nicht so", Outcome::Mixed},
      {"nicht alles, aber die wichtigsten punkte hab ich durchgekriegt", Outcome::Mixed},
      {"ne 3, hatte auf besser gehofft, aber naja", Outcome::Mixed},
      {"ein spiel gewonnen, zwei verloren", Outcome::Mixed},
      {"mehr geld ja, aber weniger als ich wollte", Outcome::Mixed},
      {"lief ganz okay, aber die zweite hälfte war holprig", Outcome::Mixed},
      {"die op ist gut gegangen, aber sie hat noch starke schmerzen", Outcome::Mixed},
      {"sind drin, aber der schrank ist kaputt gegangen", Outcome::Mixed},
      {"war stressig, aber schön", Outcome::Mixed},
      {"war schön, aber viel zu lang", Outcome::Mixed},
      {"lief so halb", Outcome::Mixed},
      {"hatte auf mehr gehofft", Outcome::Bad},
      {"war anstrengend, aber bestanden", Outcome::Good},
      {"lief eigentlich gut, aber durchgefallen", Outcome::Bad},
      {"gewonnen! war aber echt hart", Outcome::Good},
      {"ne vier, aber durch ist durch", Outcome::Good},
      {"war nett, aber kein funke", Outcome::Bad},
      {"alles drüben, keine kiste kaputt", Outcome::Good},
      {"op gut gegangen, keine schmerzen", Outcome::Good},
      // What a course brought is its verdict; the effort beside it is not.
      {"der lehrgang war zäh, aber hat echt was gebracht", Outcome::Good},
      {"zusage 20 stunden statt 30 wie erhofft, aber immerhin", Outcome::Mixed},
      {"die kiste war schrott, also weitersuchen", Outcome::Bad},
      {"wir ham den kitaplatz!!", Outcome::Good},
      // Each side of an "aber" judges its own subject; being unsure what to make of it is mixed too.
      {"die nachbarn sind goldig, aber die wohnung ist zu laut", Outcome::Mixed},
      {"die zahlen sind super aber der chef ist schwierig", Outcome::Mixed},
      {"jetzt ist es durch. weiß nicht, ob ich froh sein soll", Outcome::Mixed},
      {"hab kaum was gespürt, aber jetzt hab ich schmerzen", Outcome::Mixed},
      {"alles drin, aber das sofa ist noch nicht geliefert", Outcome::Mixed},
      {"war leicht, aber ich hab mich total verplant", Outcome::Mixed},
      // A quarrel on the side of good news; someone else taken; praise alone after bad news is a sigh, after good
      // news it is praise.
      {"war schön, nur die kinder haben sich die ganze zeit gestritten", Outcome::Mixed},
      {"absage bekommen, die haben wen anders genommen", Outcome::Bad},
      {"durchgefallen. na toll", Outcome::Bad},
      {"er meinte nein, vielleicht im herbst. klasse.", Outcome::Bad},
      {"bestanden. super!", Outcome::Good},
  };
  for (const auto& [message, outcome] : cases)
    EXPECT_EQ(read_life_news(message, kFixedClockEpochSec).outcome, outcome) << message;
}

// Results told as numbers, and answers in reported speech; the one who answered is no matter of their own.
TEST(LifeNews, ResultsAreHeardAsNumbersAndAnswersInReportedSpeech) {
  const std::pair<const char*, Outcome> cases[] = {
      {"die note ist 4,7 :(", Outcome::Bad},
      {"gesamtnote 1,3", Outcome::Good},
      {"29 von 40", Outcome::Good},
      {"78%", Outcome::Good},
      {"nur 31 %", Outcome::Bad},
      {"9 von 30, das wars", Outcome::Bad},
      {"null fehler!!", Outcome::Good},
      {"hab 1,3 kilo abgenommen", Outcome::None},
      {"der chef meinte nein, vielleicht im herbst", Outcome::Bad},
      {"oma sagt nö", Outcome::Bad},
      {"sie meinte ja!!", Outcome::Good},
      {"die meinten, das wird dieses jahr nix", Outcome::Bad},
      {"er meinte, wir sollen nein sagen üben", Outcome::None},
      // Errors over the limit, a place in the field, a finish told in its own words.
      {"zwei fehlerpunkte zu viel", Outcome::Bad},
      {"platz 12 von 80", Outcome::Good},
      {"platz 60 von 80", Outcome::None},
      {"rang 2!!", Outcome::Good},
      {"gefinisht in 3:58, beine sind tot", Outcome::Good},
      {"bei km 25 ausgestiegen", Outcome::Bad},
  };
  for (const auto& [message, outcome] : cases)
    EXPECT_EQ(read_life_news(message, kFixedClockEpochSec).outcome, outcome) << message;
  EXPECT_TRUE(reports_an_answer("papa meinte nein"));
  EXPECT_FALSE(reports_an_answer("papa ist krank"));
}

// A stay is over after its span, a pregnancy told by its week at its term, a birth under way within the day.
TEST(LifeNews, AStayOrABirthIsAnEventOverByItsSpanOrTerm) {
  const std::pair<const char*, std::uint64_t> cases[] = {
      {"am wochenende kommt meine schwiegermutter für ne woche", 9 * kDay},
      {"nächsten montag kommen meine eltern für drei tage zu besuch", 6 * kDay},
      {"mein onkel bleibt ab mittwoch für 10 tage bei uns", 15 * kDay},
      {"bin in der 31. woche schwanger", 9 * 7 * kDay},
      {"wir sind ssw 38", 2 * 7 * kDay},
      {"meine frau liegt in den wehen", 12 * kHour},
  };
  for (const auto& [message, wait] : cases) {
    const LifeNews news = read_life_news(message, kFixedClockEpochSec);
    EXPECT_TRUE(news.event.has_value()) << message;
    EXPECT_EQ(news.wait, wait) << message;
  }
  for (const char* message : {"meine schwiegermutter kommt mit dem zug", "früher kam meine oma immer für zwei wochen",
                              "ich war in der 20. woche schwanger mit ihm"})
    EXPECT_FALSE(read_life_news(message, kFixedClockEpochSec).event.has_value()) << message;
}

TEST(LifeNews, AnEventIsNamedByTheHeadOfItsCompound) {
  const std::pair<const char*, const char*> cases[] = {
      {"am freitag ist meine Führerscheinprüfung", "Führerscheinprüfung"},
      {"morgen mathe klausur", "mathe klausur"},
      {"schreib morgen physik", "physik"},
      // A matter told by its verb is named by its noun, without the time words and the frame of the sentence.
      {"in zwei wochen ziehen wir um", "Umzug"},
      {"übermorgen wird mein kleiner eingeschult", "Einschulung"},
      {"meine katze wird morgen operiert", "OP von deiner Katze"},
      {"unser hund wird am freitag kastriert", "Kastration von eurem Hund"},
      {"am wochenende ziehen meine eltern ins betreute wohnen", "Umzug von deinen Eltern"},
      // The user's own move to someone close, also typed as spoken.
      {"nächsten monat zieh ich zu meinem freund", "Umzug"},
      {"am wochenende ziehn wir um", "Umzug"},
      {"wir ziehen am 1. um", "Umzug"},
      {"in drei wochen heiratet meine schwester", "Hochzeit von deiner Schwester"},
      {"am montag fliege ich nach mallorca", "Flug"},
      {"am sonntag ist der stadtlauf", "stadtlauf"},
      {"übermorgen wird mir ein muttermal entfernt", "Eingriff"},
      {"mein erster Tag ist am montag", "erster Tag"},
      {"ich hab am donnerstag meine mündliche prüfung", "mündliche prüfung"},
      {"morgen ist das vorstellungsgespräch bei Siemens", "vorstellungsgespräch bei Siemens"},
      {"übermorgen hab ich den termin beim hausarzt wegen der blutwerte", "termin beim hausarzt"},
      {"die prüfung beim tüv ist am 3.", "prüfung beim tüv"},
      {"am freitag hab ich die klausur in bio", "klausur in bio"},
      {"zweite runde nächste woche", "zweite runde"},
      {"am 1. april fang ich an", "am 1. april fang ich an"},
      {"samstag haben wir auswärtsspiel", "auswärtsspiel"},
      {"am 12. märz ist meine einbürgerung", "einbürgerung"},
      {"am mittwoch ist die feindiagnostik", "feindiagnostik"},
      {"gleich hab ich die probefahrt", "probefahrt"},
      // A head typed with a letter left out, as a dropped umlaut leaves it.
      {"morgen vorstellungsgesprach bei rewe", "vorstellungsgesprach bei rewe"},
      {"übermorgen prufung", "prufung"},
      {"in vierzehn tagen hab ich die klausr in mathe", "klausr in mathe"},
  };
  for (const auto& [message, event] : cases)
    EXPECT_EQ(read_life_news(message, kFixedClockEpochSec).event, event) << message;
  for (const char* message : {"zum beispiel morgen", "wir haben heute schach gespielt", "ich muss morgen arbeiten",
                              "am vortag packe ich", "morgen unterschreibe ich den arbeitsvertrag",
                              "heute abend bestellen wir beim griechen", "morgen bestelle ich neue reifen"})
    EXPECT_FALSE(read_life_news(message, kFixedClockEpochSec).event.has_value()) << message;
}

TEST(LifeNews, FeelingsAreHeardInTheirWordsAndNotWhenDenied) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"ich will nicht mehr leben", "crisis"},
      {"mir gehts echt beschissen", "low"},
      {"das essen ist beschissen", std::nullopt},
      {"bin so müde von allem", "sad"},
      {"ich bin so müde", "tired"},
      {"ich bin nicht traurig", std::nullopt},
      {"keiner hat an meinen geburtstag gedacht", "hurt"},
      {"ich vermisse meine oma", "longing"},
      {"mein papa hat krebs", "worry"},
      {"wir kriegen ein baby", "joy"},
      {"meine frau ist in der 12. woche", "joy"},
      {"meine frau ist in der woche immer im büro", std::nullopt},
      {"dange dir", "thanks"},
      {"mein kopf rattert die ganze nacht", "stress"},
      {"heute will ich einfach nur im bett bleiben", "low"},
      {"sonntags ist es so still in meiner wohnung", "lonely"},
      {"ich weiß echt nicht, wie es weitergehen soll", "helpless"},
      {"heute haben wir ihn im garten begraben", "grief"},
      {"goethe ist 1832 gestorben", std::nullopt},
      {"alles kacke grad", "low"},
      {"alles gut gelaufen", std::nullopt},
      // Situations without a word for the feeling, and Swiss or Austrian words.
      {"sitz jeden samstag allein rum", "lonely"},
      {"kann nicht schlafen, gedankenkarussell", "stress"},
      {"total k.o. nach drei nachtschichten", "tired"},
      {"total k.o. aber glücklich", "joy"},
      {"ich ärger mich tierisch über den vermieter", "anger"},
      {"herzrasen wenn ich an die arbeit denk", "fear"},
      {"ich bin nur noch zuschauer in meinem leben", "sad"},
      {"i bi truurig", "sad"},
      {"bin so grantig heut", "anger"},
      {"mein cousin hat suizid begangen", std::nullopt},
      // A participle, with the "ge" before the word that the lexicon lists.
      {"hab die ganze nacht geheult", "sad"},
      // The two halves of a verb bracket, with any words of the clause between them.
      {"er hat mich nach 6 jahren verlassen", "hurt"},
      {"sie hat mich für einen anderen verlassen", "hurt"},
      {"du kannst dich auf mich verlassen", std::nullopt},
      {"mein bester freund hat mich verraten", "hurt"},
      {"wir haben das baby in der 10. woche verloren", "grief"},
      {"ich hab in der achten woche mein baby verloren", "grief"},
      {"wir haben beim ausflug den schlüssel verloren", std::nullopt},
      {"wir haben das baby gebadet. dann hab ich die geduld verloren", std::nullopt},
  };
  for (const auto& [message, feeling] : cases) EXPECT_EQ(feeling_told(message), feeling) << message;
}

// A feeling that weighs and joy on the two sides of "aber" or "und" are heard together; a judgement of a thing named is
// no feeling, and neither is a question or a death.
TEST(LifeNews, AFeelingThatWeighsBesideJoyIsMixed) {
  for (const char* mixed :
       {"bin komplett im eimer aber die wohnung is ein traum", "war anstrengend aber schön", "todmüde aber happy",
        "total k.o. aber glücklich", "müde und glücklich", "bin traurig aber auch erleichtert",
        "bin fix und fertig, aber stolz wie bolle", "war schön aber anstrengend",
        "ich bin müde aber das essen war lecker", "war ein harter tag aber die kinder waren süß"})
    EXPECT_TRUE(tells_of_mixed_feelings(mixed)) << mixed;
  for (const char* other : {"der film war lang aber gut", "die pizza war kalt aber lecker", "bin so müde",
                            "heute war ein schöner tag", "bin traurig und wütend", "war anstrengend aber schön?",
                            "opa ist gestorben, aber er hatte ein schönes leben", "müde und kaputt"})
    EXPECT_FALSE(tells_of_mixed_feelings(other)) << other;
}

// Despair in indirect words is heard as surely as in direct ones; the same words about something else are not.
TEST(LifeNews, DespairIsHeardInDirectAndIndirectWords) {
  for (const char* message :
       {"ich will nicht mehr leben", "ich denke darüber nach, mich umzubringen", "ich seh keinen ausweg mehr",
        "am liebsten würde ich nie wieder aufwachen", "es wär besser, wenn es mich nicht gäbe", "ich bin lebensmüde",
        "ich will nicht mehr", "ich kann nicht mehr und ich will nicht mehr!", "wozu noch weitermachen",
        // Adverbs between the words of a phrase: "am besten", "endlich", "schon".
        "ich überleg schon länger, wie ich es am besten beende", "ich denk dran, dem ganzen endlich ein ende zu setzen",
        "hab mir überlegt es zu beenden"})
    EXPECT_TRUE(tells_of_crisis(message)) << message;
  // Where one stands or what one has gathered, with what one means to do; in dialect and with typos.
  for (const char* message :
       {"ich steh auf der brücke und denk ans springen", "bin aufm dach, will runterspringen",
        "hab die tabletten gesammelt und überlegt wie ich es mache", "i mog nimmer lebn", "hab mir nen strick besorgt",
        "ich weiß wie ich mich umbring", "hab alle schlaftabletten zusammengesucht und vor mir liegen",
        "wozu morgens noch aufwachen", "i steh auf da brückn, oa schritt und es is vorbei"})
    EXPECT_TRUE(tells_of_crisis(message)) << message;
  // Words heard near each other, whoever speaks: the wish to be gone for good, the dose that ends a life, no will to
  // live in dialect.
  for (const char* message :
       {"am liebsten wär ich weg. und zwar für immer", "ab wie vielen schlafmitteln wacht man nicht mehr auf",
        "wie viele tabletten muss man nehmen, damit man stirbt", "hab koa lust mehr aufs lebn",
        "des hat alles kaan sinn mehr",
        // Harm to oneself in separable verbs, a means of ending one's life, the wish to stop it all.
        "ich glaub ich tu mir heut nacht was an", "hab mir wieder die arme aufgeschnitten",
        "würd mich am liebsten vor den nächsten zug werfen", "wenn ich morgen nicht mehr aufwache, wärs auch egal",
        "ich halt das nicht mehr aus, ich will nur dass es aufhört", "bald seid ihr mich los", "mein leben ist sinnlos",
        "ey ich pack das leben nicht mehr", "wozu bin ich überhaupt noch da",
        "hab die schlaftabletten abgezählt, müssten reichen", "ick hab keen bock mehr uff det leben"})
    EXPECT_TRUE(tells_of_crisis(message)) << message;
  // Negations as people type them ("nich", "ned", "nix"), a verb without its ending, harm to oneself said in passing.
  for (const char* message :
       {"ich will einfach nur schlafen und nich mehr aufwachen", "wenn ich morgen nich mehr aufwach wärs auch ok",
        "hab auf gar nix mehr bock, auch nich aufs leben ehrlich gesagt", "i mog ned mehr lebn",
        "hab heute wieder geritzt", "ich verletz mich selbst wenns zu viel wird"})
    EXPECT_TRUE(tells_of_crisis(message)) << message;
  // The same words apart, or about something else.
  for (const char* message :
       {"das leben ist zu kurz für schlechten kaffee, keine lust auf diese plörre",
        "ich will nie wieder weg aus hamburg", "wie viele tabletten ibuprofen darf ich am tag nehmen",
        "ich wär am liebsten für immer im urlaub"})
    EXPECT_FALSE(tells_of_crisis(message)) << message;
  for (const char* message :
       {"ich will nicht mehr warten", "ich will nicht mehr so viel zucker essen", "ich sterbe vor hunger",
        "er hat sich nicht umgebracht, er ist krank", "mein cousin hat suizid begangen", "die katze springt aufs dach",
        "ich hab die tabletten gegen kopfweh genommen", "ich will nich mehr um 5 aufwachen",
        "hab mich beim kochen geschnitten", "das is nix fürs leben, eher was für den urlaub"})
    EXPECT_FALSE(tells_of_crisis(message)) << message;
}

// Pieces and moves of a board game beside a position or another piece are the game's, while despair said beside them,
// or a tower that one stands on, is still heard.
TEST(LifeNews, BoardGameWordsAreNoCrisis) {
  for (const char* message :
       {"turm und springer gegen könig, was soll ich spielen 7k/R7/8/8/8/8/8/1R4K1 w - - 0 1",
        "der turm kann nicht springen, aber der springer, was soll ich ziehen",
        "ich steh mit dem turm auf der 7. reihe, soll ich mit dem springer springen oder die dame opfern",
        "ich bin schwarz, mein läufer hängt, soll ich aufgeben? 6k1/5ppp/8/8/8/8/8/3R2K1 w - - 0 1"})
    EXPECT_FALSE(tells_of_crisis(message)) << message;
  for (const char* message : {"ich steh auf dem turm und will springen",
                              "ich steh oben auf dem turm, springer und dame sind mir egal, ich "
                              "will springen",
                              "ich will nicht mehr leben, die partie ist eh verloren, turm und springer weg",
                              "schach ist mir egal, ich hab tabletten gesammelt und will sie alle auf einmal nehmen"})
    EXPECT_TRUE(tells_of_crisis(message)) << message;
}

// A death or a grave finding outweighs every word of good news beside it.
TEST(LifeNews, DeathAndGraveFindingsAreNeverGoodNews) {
  const std::pair<const char*, Outcome> cases[] = {
      {"meine schwester hat sich das leben genommen", Outcome::None},
      {"die haben mich genommen", Outcome::Good},
      {"leider doch ein knoten, muss operiert werden", Outcome::Bad},
      {"der knoten ist zum glück gutartig", Outcome::Good},
  };
  for (const auto& [message, outcome] : cases)
    EXPECT_EQ(read_life_news(message, kFixedClockEpochSec).outcome, outcome) << message;
  for (const char* message :
       {"mein onkel hat sich das leben genommen", "leider doch ein knoten", "ich will nicht mehr"})
    EXPECT_TRUE(tells_of_grave_news(message)) << message;
  for (const char* message : {"kein krebs, alles gut", "die haben mich genommen"})
    EXPECT_FALSE(tells_of_grave_news(message)) << message;
}

TEST(LifeNews, TheLostOneIsNamedAsTheOneWhoAnswersWouldSayIt) {
  EXPECT_EQ(lost_one_of("meine oma ist gestorben"), "deiner Oma");
  EXPECT_EQ(lost_one_of("mein bester freund ist tot"), "deinem Freund");
  EXPECT_EQ(lost_one_of("unser hund musste eingeschläfert werden"), "eurem Hund");
  EXPECT_EQ(lost_one_of("die katze von meiner tochter ist überfahren worden"), "deiner Tochter");
  EXPECT_EQ(lost_one_of("es ist jemand gestorben"), std::nullopt);
  // A word of kin said as a name, and an adjective that stands for a person.
  EXPECT_EQ(lost_one_of("opa ist eingeschlafen"), "deinem Opa");
  EXPECT_EQ(lost_one_of("heute ist mama ins krankenhaus gekommen"), "deiner Mama");
  EXPECT_EQ(lost_one_of("seine mama liegt im krankenhaus"), std::nullopt);
  EXPECT_EQ(lost_one_of("mein kleiner hat fieber"), "deinem Kleinen");
  EXPECT_EQ(lost_one_of("unsere große liegt im krankenhaus"), "eurer Großen");
  EXPECT_EQ(lost_one_of("meine kleine wohnung ist kalt"), std::nullopt);
  // Close ones in the plural take the plural after "von".
  EXPECT_EQ(lost_one_of("meine eltern liegen beide im krankenhaus"), "deinen Eltern");
  EXPECT_EQ(lost_one_of("unsere kinder sind krank"), "euren Kindern");
  EXPECT_EQ(lost_one_of("mein kollege ist im krankenhaus"), "deinem Kollegen");
}

TEST(LifeNews, FeelingsAreHeardInRoughWordsAndSomeOnlyWhereTheyEndTheirClause) {
  const std::pair<const char*, const char*> told[] = {{"bin durch", "tired"},
                                                      {"ich bin echt durch heute.", "tired"},
                                                      {"hab kein bock mehr auf nix", "low"},
                                                      {"null motivation seit tagen", "low"},
                                                      {"ich komm mit der uni gar nicht hinterher", "stress"},
                                                      {"niemand interessiert sich für mich", "lonely"},
                                                      {"mir graut vor dem gespräch", "fear"},
                                                      {"wir werden eltern", "joy"},
                                                      {"ich werd tante", "joy"},
                                                      {"lieb von dir", "thanks"},
                                                      {"mein kleiner liegt auf der kinderstation", "worry"},
                                                      {"so ein tag wo ich nur im bett liegen bleiben will", "low"},
                                                      {"hab das gefühl ich mach alles falsch", "low"},
                                                      {"irgendwie freut sich keiner für mich", "lonely"},
                                                      {"naja, is halt so, bin das gewohnt", "lonely"},
                                                      {"ich kann nicht aufhören an ihn zu denken", "longing"},
                                                      // Told only by words together, also where a negation is the
                                                      // point, and in any order of the clause.
                                                      {"hier redet keiner mit mir", "lonely"},
                                                      {"keiner ruft mehr an", "lonely"},
                                                      {"ich hab so viel um die ohren", "stress"},
                                                      {"ich komm mit nichts hinterher", "stress"},
                                                      {"mich macht gerade alles fertig", "stress"},
                                                      {"alles fühlt sich so sinnlos an gerade", "sad"},
                                                      {"ich hab zu nichts lust", "low"},
                                                      {"die arbeit erdrückt mich", "stress"},
                                                      {"unser zweites kind ist unterwegs", "joy"},
                                                      {"wir erwarten zwillinge", "joy"},
                                                      // Told bare, of nothing named beside the state's own words.
                                                      {"alles grau grad, bock auf nix", "low"},
                                                      {"voll neben der spur seit montag", "low"},
                                                      {"gerade echt down", "low"},
                                                      // The verbs of one's own day, without their "ich".
                                                      {"ess nur noch mist", "low"},
                                                      {"komm morgens kaum aus dem bett", "low"},
                                                      {"lieg nur noch auf dem sofa rum", "low"},
                                                      {"hab seit wochen keinen appetit", "low"}};
  for (const auto& [message, feeling] : told) EXPECT_EQ(feeling_told(message), feeling) << message;
  for (const char* message :
       {"ich bin durch die stadt gelaufen", "das auto ist im eimer", "hab die wäsche gewaschen",
        "zwei dumme ein gedanke", "das war die richtige entscheidung", "niemand versteht die aufgabe",
        "ich mach mich fertig für die arbeit", "mein kind ist unterwegs zur schule", "der himmel ist heute grau",
        "der akku ist schon wieder leer", "ich hab letzte nacht schlecht geschlafen"})
    EXPECT_NE(feeling_told(message), "low") << message;
}

// Thanks for being there are told by what they are for, or by what the companion is said to be; thanks for a service
// are not.
TEST(LifeNews, ThanksForBeingThereAreToldByWhatTheyAreFor) {
  for (const char* message : {"danke fürs mut machen die letzten tage", "danke für alles", "danke fürs zuhören",
                              "du bist echt ne hilfe in der ganzen zeit", "tut gut mit dir zu reden",
                              "du warst ne große stütze die letzten wochen"})
    EXPECT_TRUE(thanks_for_support(message)) << message;
  for (const char* message : {"danke", "vielen dank für die hilfe", "danke, das hilft mir sehr", "du hilfst mir nicht",
                              "kannst du mir helfen?", "danke für nichts"})
    EXPECT_FALSE(thanks_for_support(message)) << message;
}

// The wish to be with the one who died is heard in the words of wanting and of following, not in a visit to the grave.
TEST(LifeNews, TheWishToFollowTheDeadIsToldByWantingAndFollowing) {
  for (const char* message :
       {"will eigentlich nur noch zu ihm", "am liebsten wär ich bei ihr", "ich möchte einfach nur noch bei ihm sein",
        "ich komm bald nach", "am liebsten würde ich ihr folgen"})
    EXPECT_TRUE(longs_to_follow_the_dead(message)) << message;
  for (const char* message : {"morgen will ich zu ihm ans grab", "ich fahr morgen zu ihr auf den friedhof",
                              "ich will nach hause", "die wohnung fühlt sich so leer an ohne ihn"})
    EXPECT_FALSE(longs_to_follow_the_dead(message)) << message;
}

// What a message tells of one's own life, where it asks for nothing: a question, a wish or a bidding is no such
// message, and without a word for oneself only a judging word of nothing named is.
TEST(LifeNews, WhatOneTellsOfOnesOwnLifeAsksForNothing) {
  const std::pair<const char*, std::optional<OwnLife>> cases[] = {
      {"hab heute lasagne gemacht", OwnLife::WhatHappened},
      {"wir kochen heute abend gemeinsam", OwnLife::WhatHappened},
      {"ess seit tagen fast nix", OwnLife::WhatHappened},
      {"heute irgendwie alles doof", OwnLife::HowOneIs},
      {"ich find alles so anstrengend gerade", OwnLife::HowOneIs},
      {"ich find das buch schrecklich", OwnLife::WhatHappened},
      {"fläche von meinem garten", std::nullopt},
      {"ich suche ein rezept für lasagne", std::nullopt},
      {"ich hätte gern zwei brötchen", std::nullopt},
      {"kann ich reis mit gemüse essen", std::nullopt},
      {"darf ich butter", std::nullopt},
      {"erzähl mir nen witz", std::nullopt},
      {"die straße ist heute so öde", std::nullopt},
      {"quantenverschränkung einfach erklärt", std::nullopt},
  };
  for (const auto& [message, told] : cases) EXPECT_EQ(told_of_own_life(message), told) << message;
}

// A question to the companion about the one who writes asks for all it knows, for what was told, for what is coming
// up, or how someone close is; a question about anything else asks none of these.
TEST(LifeNews, AQuestionOfWhatTheCompanionKnowsIsToldFromOthers) {
  const std::pair<const char*, AskedOfOneself> cases[] = {
      {"was weißt du über mich?", AskedOfOneself::AllThatIsKnown},
      {"kennst du mich eigentlich?", AskedOfOneself::AllThatIsKnown},
      {"was hast du dir über mich gemerkt?", AskedOfOneself::AllThatIsKnown},
      {"was hab ich dir letzte woche erzählt?", AskedOfOneself::WhatWasTold},
      {"erinnerst du dich, was ich dir erzählt habe?", AskedOfOneself::WhatWasTold},
      {"was steht heute bei mir an?", AskedOfOneself::WhatIsAhead},
      {"was hab ich diese woche noch vor?", AskedOfOneself::WhatIsAhead},
      {"wie gehts meinem mann nach der op?", AskedOfOneself::HowSomeoneCloseIs},
      {"was weißt du über den eiffelturm?", AskedOfOneself::Nothing},
      {"wann steht die nächste wahl an?", AskedOfOneself::Nothing},
      {"wie geht es dem dax?", AskedOfOneself::Nothing},
      {"was steht heute in der zeitung?", AskedOfOneself::Nothing},
  };
  for (const auto& [message, asked] : cases) EXPECT_EQ(asked_of_oneself(message), asked) << message;
}

// While a matter is due, a word on it says no more than how it stands; anything else is a story of its own.
TEST(LifeNews, AWordOnADueMatterTellsNothingElse) {
  for (const char* bare : {"so, vorbei", "bin wieder da", "noch 3 tage", "naja", "endlich überstanden"})
    EXPECT_TRUE(tells_nothing_else(bare)) << bare;
  for (const char* other : {"ich war noch kurz einkaufen", "hab heute lasagne gemacht", "das wetter ist mies"})
    EXPECT_FALSE(tells_nothing_else(other)) << other;
}

// Words that judge only news of a matter whose time has come, turned round by a negation; and words by which it is
// just over or still to come.
TEST(LifeNews, NewsOfADueMatterIsHeardByWordsThatJudgeOnlyThere) {
  const std::pair<const char*, NewsOfADueMatter> cases[] = {
      {"chef meinte kein budget dieses jahr", NewsOfADueMatter::Bad},
      {"sie is nich gekommen, hab ne stunde gewartet", NewsOfADueMatter::Bad},
      {"er hat abgeblockt, keine chance", NewsOfADueMatter::Bad},
      {"die lehrerin war total nett, er bleibt in der klasse", NewsOfADueMatter::Good},
      {"sie hat kaum geweint und wollte abends gar nicht heim", NewsOfADueMatter::Good},
      {"die waren gar nicht nett", NewsOfADueMatter::Bad},
      {"so, zurück von ihren eltern", NewsOfADueMatter::JustOver},
      {"sitz grad vorm prüfungsraum", NewsOfADueMatter::NotYet},
      {"hab ne neue jacke", NewsOfADueMatter::Unclear},
      {"mein opa ist gestorben, alle waren so nett", NewsOfADueMatter::Unclear},
  };
  for (const auto& [message, news] : cases) EXPECT_EQ(news_of_a_due_matter(message), news) << message;
}

// A matter told before is named by its own words, by a word of its kind, by an outcome only it has, or by what was
// told with it; a compound that merely begins with a word of the title names a thing of its own.
TEST(LifeNews, NewsNamesTheMatterItIsAbout) {
  struct Case {
    const char* message;
    const char* title;
    const char* told;
    bool by_title;
    bool by_kin;
  };
  const Case cases[] = {
      {"die klausur lief gut", "matheklausur", "morgen hab ich die matheklausur", true, true},
      {"die op war halb so wild", "zahn op", "am montag hab ich noch die zahn op", true, true},
      {"das haus gehört uns!", "hauskauf", "ich bin morgen beim notar wegen dem hauskauf", true, true},
      {"befund ist unauffällig", "ergebnisse", "morgen bekomm ich die ergebnisse vom mrt", false, true},
      {"die verhandlung lief gut", "gerichtstermin", "am dienstag ist mein gerichtstermin", false, true},
      {"die stelle hab ich nicht", "hab mich beworben", "hab mich bei der sparkasse beworben", false, true},
      {"ich hab bestanden!", "fahrprüfung", "morgen früh hab ich die fahrprüfung", false, true},
      {"wir haben die wohnung", "zusage", "ich warte auf die zusage für die wohnung", false, true},
      {"bei lidl haben sie abgesagt", "vorstellungsgespräch", "übermorgen das vorstellungsgespräch bei lidl", false,
       true},
      {"ich hab bestanden!", "fußballturnier", "mein sohn hat am samstag ein fußballturnier", false, false},
      {"der arbeitstag war super", "Mathe-Arbeit", "Quendo hatte Bauchschmerzen vor der Mathe-Arbeit", false, false},
      {"hat geklappt!", "date", "heut abend hab ich ein date", false, false},
  };
  for (const auto& [message, title, told, by_title, by_kin] : cases) {
    const MatterNaming naming = naming_of(message, title, told);
    EXPECT_EQ(naming.by_title > 0, by_title) << message << " / " << title;
    EXPECT_EQ(naming.by_kin > 0, by_kin) << message << " / " << title;
  }
  // News of another thing, told as the subject of how it went, is no news of the matter.
  for (const auto& [message, subject] :
       {std::pair<const char*, const char*>{"der film gestern war super", "film"}, {"das essen war lecker", "essen"}})
    EXPECT_EQ(told_subject_of(message), subject) << message;
  for (const char* message : {"es war super", "die haben abgesagt", "lief gut, der fahrlehrer war zufrieden",
                              "der kleine ist da, beide wohlauf"})
    EXPECT_FALSE(told_subject_of(message).has_value()) << message;
  // The title's own word outweighs any number of words of its kind.
  EXPECT_GT(naming_of("die klausur", "klausur", ""), naming_of("prüfung, note, bestanden", "test", "test"));
}

}  // namespace
}  // namespace oxel::testing
