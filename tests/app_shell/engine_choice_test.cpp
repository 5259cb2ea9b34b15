/*
 * Checks which engine answers a chat message, using a table of everyday wordings and the prompts
 * of the quick chips. Each message goes through a full conversation turn, and `engines_of` names
 * the engines from the reply, with "none" for small talk. A separate test checks that a reply
 * calls its result verified just when the check behind it passed.
 */
#include "app_shell/conversation.h"

namespace oxel::testing {
namespace {

// One expected result of `engines_of` with the messages that must lead to it. The views point to
// string literals, which live as long as the program.
struct Wordings {
  std::string_view engine;
  std::vector<std::string_view> messages;
};

// Many entries are near misses: a topic word alone must not start an engine, the request around it
// must. "Ich spiele gern Gitarre und Schach" reaches none, but "Ich spiele gern Schach, welche
// Eröffnung passt zu mir?" reaches chess. Likewise "Ich bin in Berlin geboren" is small talk,
// while "Ich bin in Köln" sets a location. Other entries mix topics, and one must win: a table
// whose cells name a pharmacy, a heating system or a sudoku still goes to the table engine. When a
// rule for one engine is widened, the groups of the others show what it takes from them.
const Wordings kEverydayMessages[] = {
    {"none",
     {
         "Hallo, wie geht es dir?",
         "Einstein war Physiker",
         "Ich backe gern Brot",
         "Das ist mir gleich",
         "Was machen wir am Samstag?",
         "Quendos Mathe-Arbeit lief super",
         "Wir haben 3 Kinder und 2 Katzen",
         "Die Schachtel steht im Keller",
         "Ich muss die Kinder in Schach halten",
         "Das war ein kluger Schachzug vom Chef",
         "Gestern habe ich mit Opa Schach gespielt",
         "Morgen ist die Eröffnung, dann essen wir italienisch",
         "Drucke 1. A4 und 2. A3",
         "Es ist mir ein Rätsel, warum er nicht anruft",
         "Meine Oma löst gern Kreuzworträtsel",
         "Sudoku macht mir Spaß",
         "Ich mag Schach",
         "Schach ist mein Hobby",
         "Ich spiele gern Gitarre und Schach",
         "In Zeile 3, Spalte 5 steht ein Tippfehler",
         "Wie viele Silben hat das Wort Banane?",
         "Wie viele Buchstaben hat das Wort Banane?",
         "Meine Tochter hat eine 2 in Mathe geschrieben",
         "Ich bin in Eile",
         "Wo ist meine Brille?",
         "Ich bin in der Küche und mache Essen",
         "Ich bin in Berlin geboren",
         "Ich muss nächste Woche zum Arzt",
         "Wo ist das Rezept vom Arzt?",
         "Gestern waren wir in einem netten Café in der Nähe",
         "Wo ist der Kaffee?",
         "Wie komme ich mit meinem Arzt besser klar?",
         "Sag mir die Wahrheit: Steht mir der Hut?",
         "Der BVB führt die Tabelle an",
         "Im Zoo stand ein Zebra",
         "Meine Tochter sagt, dass ihr Lehrer lügt",
         "Er lügt. Sagt er die Wahrheit?",
         "Wie wandle ich eine Tabelle in CSV um?",
         "Was ist LiveBench?",
         "Wir basteln ein Dodekaeder",
         "Erklär mir diese JSON-Tabelle:\n[{\"a\": 1}]",
     }},
    {"puzzle",
     {
         "Hilf mir beim Kreuzworträtsel",
         "Hauptstadt mit fünf Buchstaben: P _ _ _ _",
         "Entwirr mir diesen Buchstabensalat",
         "Hast du ein Rätsel mit Silben?",
         "Ich suche ein Wort mit fünf Buchstaben für Göttin der Weisheit",
     }},
    {"sudoku",
     {
         "Was ist der nächste Schritt im Sudoku?",
         "Ich mag Sudokus, gib mir ein schweres",
         "Welche Ziffer gehört in Zeile 1, Spalte 3?",
         "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79",
     }},
    {"route",
     {
         "Wo ist die nächste geöffnete Apotheke?",
         "Wie komme ich zum Bäcker?",
         "Gibt es hier ein Café in der Nähe?",
         "Ich brauche eine Apotheke mit Notdienst",
         "Wo bekomme ich jetzt noch Medikamente?",
         "Hat der Bäcker noch auf?",
         "Wer hat heute Notdienst?",
         "Ich suche einen Supermarkt",
         "nächste apotheke münchen",
     }},
    {"location",
     {
         "Ich bin in Köln",
         "Mein Standort ist 80331",
         "Ich bin gerade in der Hamburger Innenstadt",
         "Standort: Essen",
         "Setze Standort auf Dortmund",
     }},
    {"math",
     {
         "Was ist 17 * 23?",
         "Löse x^2 - 5x + 6 = 0",
         "Kannst du mir 3x + 4 = 19 lösen?",
         "Berechne 12,5 mal 4",
         "Zeig mir eine Matheaufgabe",
         "Hilf mir bei den Hausaufgaben in Mathe",
     }},
    {"chess",
     {
         "Welche Schacheröffnung passt zu mir?",
         "Hilf mir, im Schach besser zu werden",
         "Erkläre mir das Damengambit",
         "Was spiele ich gegen Sizilianisch?",
         "Welche Eröffnung lohnt sich mit Elo 1400?",
         "Ist 1. d4 Sf6 2. c4 g6 gut für Schwarz?",
         "Zeig mir eine Schachaufgabe",
         "Ich spiele gern Schach, welche Eröffnung passt zu mir?",
     }},
    {"reasoning",
     {
         "Löse das Einstein-Rätsel",
         "Wem gehört das Zebra?",
         "Wie viele Kanten hat ein Ikosaeder?",
         "Bei einem Würfel werden 3 Ecken abgeschnitten. Wie viele Flächen hat er dann?",
         "Ada sagt, dass Ben lügt. Ben sagt, Cem lügt. Cem lügt. Wer lügt?",
         "Ada ist in der Apotheke. Ben ist am Schachbrett. Ada sagt, dass Ben lügt. Sagt Ben die Wahrheit?",
     }},
    {"table",
     {
         "Wandle die Tabelle in JSON um:\nGerät,Ort\nWärmepumpe,Apotheke\nHeizung,Galerie",
         "Convert to CSV:\n| formel | spiel |\n|---|---|\n| 2*x + 3 = 7 | Sudoku |\n| Wo ist die nächste Apotheke | Schach |",
         "a\tb\nZebra\tRätsel\nMach daraus bitte eine CSV",
         "Korrigiere die Tippfehler:\nTeh sudoku is wierd: 1 + 1 = 2",
         "Bestimme den semantischen Typ der Spalte `ort`:\nort,n\nBerlin,1",
     }},
    {"self-audit",
     {
         "Bitte die Benchmark-Suite starten",
         "Zeig mir die LiveBench Scorecard",
         "Lass die gesamte Testsuite laufen, auch Sudoku und Schach, und fasse das Ergebnis zusammen",
     }},
    {"habit",
     {
         "Fasse mir den Bericht bitte zusammen",
         "Vergleiche Cloud und eigenen Server",
         "Zeig mir die Galerie",
         "Stell die Heizung auf 20 Grad",
     }},
};

using EngineChoice = Conversation;

// The cases pair sound tasks with ones whose check must fail. In the fourth, the king cannot go
// from e1 to e3 in one move, so the line is illegal; the last asks for a faulty sudoku on purpose.
TEST_F(EngineChoice, AMentorCallsItsResultVerifiedOnlyWhenItsCheckPassed) {
  const std::pair<const char*, bool> cases[] = {
      {"Was ist 17 * 23?", true},
      {"Hilf mir beim Kreuzworträtsel", true},
      {"Ist 1. e4 e5 2. Sf3 gut für Weiß?", true},
      {"Ist 1. e4 e5 2. Ke3 gut für Weiß?", false},
      {"Zeig mir ein fehlerhaftes Sudoku", false},
  };
  for (const auto& [message, verified] : cases) {
    const Json reply = say(message);
    EXPECT_EQ(reply["demonstrator_report"]["zero_hallucination_verified"], verified) << message;
    // Compares the outcome of the text comparison with `verified`, so it tests both directions: a
    // failed check must also not carry the sentence that claims a proof. This keeps the flag above
    // and the text given to the verbalizer from contradicting each other.
    EXPECT_EQ(reply["verbalizer_report"]["payload"]["solver_proof"]["canonical_result"] ==
                  "Deterministischer Beweis verifiziert",
              verified)
        << message;
  }
}

TEST_F(EngineChoice, EachMessageReachesItsEngineAndSmallTalkNone) {
  // All messages run in one conversation, in table order, so a turn must reach its engine whatever
  // the earlier ones left behind. The full result is compared, so a second engine that also
  // answers fails the test.
  for (const auto& [engine, messages] : kEverydayMessages)
    for (const std::string_view message : messages) EXPECT_EQ(engines_of(say(message)), engine) << message;
}

TEST_F(EngineChoice, EachQuickChipReachesItsEngine) {
  // Expected engines by chip id. A chip can rightly reach "none", as the cooking and legal prompts
  // do.
  const std::map<std::string, std::string> engines = {
      {"chip_geo_notdienst", "route"},      {"chip_doc_meeting", "habit"},        {"chip_decision_matrix", "habit"},
      {"chip_mentor_math_sudoku", "math"},  {"chip_family_smarthome", "habit"},   {"chip_fridge_cooking", "none"},
      {"chip_legal_de_norm_chain", "none"}, {"chip_legal_de_bitemporal", "none"},
  };
  for (const QuickChip& chip : seed_ui_surface().consumer_quick_chips) {
    // Chips without an entry are passed over, so a new chip is checked once its id is in the map.
    // The lookup below uses `at` because the map is const and `operator[]` could insert.
    if (!engines.contains(chip.chip_id)) continue;
    EXPECT_EQ(engines_of(say(chip.prompt_de)), engines.at(chip.chip_id)) << chip.chip_id;
  }
}

}  // namespace
}  // namespace oxel::testing
