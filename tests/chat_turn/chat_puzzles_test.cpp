#include "chat_turn/conversation.h"

namespace oxel::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

class ChatPuzzles : public Conversation {
 protected:
  Json report_for(std::string_view message) { return say(message)["demonstrator_report"]; }

  static std::string givens_of(const Json& report) {
    return sudoku_board_text(parse_sudoku_grid(to_json(report["sudoku_report"]["initial_given_grid"])).value());
  }

  const std::string own_board = sudoku_presets()[1].board_81;
};

TEST_F(ChatPuzzles, WordPuzzlesShowTheFittingExampleAndSaySo) {
  const std::pair<const char*, const char*> cases[] = {
      {"Löse das Kreuzwort-Gitter", "THESEUS"},
      {"Zeig mir ein Silbenrätsel", "SOLARZELLE"},
      {"Zeig mir ein Anagramm als Beispiel", "LAUBFROSCH"},
      {"Ein Kreuzworträtsel mit Umlaut, bitte", "MUENCHEN"},
      {"Hilf mir beim Kreuzworträtsel", "Exakter Hinweis-Treffer"},
  };
  for (const auto& [message, expected] : cases) {
    const Json reply = say(message);
    const Json& report = reply["demonstrator_report"];
    EXPECT_THAT(report["puzzle_report"]["explanation_markdown_de"], HasSubstr(expected)) << message;
    EXPECT_THAT(report["summary_markdown_de"], StartsWith("Hier siehst du ein eingebautes Beispiel"));
    EXPECT_THAT(answer_of(reply), ::testing::AllOf(HasSubstr("eingebautes Beispiel"), HasSubstr(expected)));
  }
}

// Letters or a pattern that the user gives are solved from those, and never answered with the example.
TEST_F(ChatPuzzles, OwnLettersAndPatternsAreSolvedFromThem) {
  const std::pair<const char*, const char*> cases[] = {
      {"Was ist ein Anagramm von SIRAP?", "**Paris**"},
      {"welches wort ergibt sich aus R E G N E", "**Regen**"},
      {"kreuzworträtsel stadt am rhein 4 buchstaben K _ _ N", "**Köln**"},
      {"k??n", "**Kahn**"},
      {"anagramm von lampe", "**Palme**"},
      {"kreuzworträtsel: nadelbaum mit 5 buchstaben", "**Tanne**"},
      {"buchstaben q x y z", "kein passendes Wort"},
      {"kreuzworträtsel, 6 buchstaben: R _ M", "nicht die 6 Buchstaben"},
      // A message that is little more than its pattern is the user's own puzzle, even where an example fits it.
      {"Griechische Göttin: _ T _ E _ E", "**Athene**"},
      {"K _ _ Z E", "**Katze**"},
      {"fluss mit 4 buchstaben, der erste ist ein o", "**Oder**"},
      {"wort mit 5 buchstaben, an zweiter stelle ein a, endet auf e", "`_A__E`"},
      // Of a clue alone, a word that meets only part of it is said to be so.
      {"hauptstadt von atlantis mit 6 buchstaben", "nur zu einem Teil"},
  };
  for (const auto& [message, expected] : cases) {
    const Json reply = say(message);
    EXPECT_THAT(answer_of(reply), HasSubstr(expected)) << message;
    EXPECT_THAT(answer_of(reply), ::testing::Not(HasSubstr("eingebautes Beispiel"))) << message;
    EXPECT_EQ(engines_of(reply), "puzzle") << message;
  }
  // A number that the puzzle cannot place gives no words and no example.
  const std::string unread = answer_of(say("buchstaben a u s h, und dann noch 7 dazu"));
  EXPECT_THAT(unread, HasSubstr("„7"));
  EXPECT_THAT(unread, ::testing::Not(::testing::AnyOf(HasSubstr("Haus"), HasSubstr("eingebautes Beispiel"))));
  // "von lampe" asks for another word than Lampe.
  EXPECT_THAT(answer_of(say("anagramm von lampe")), ::testing::Not(HasSubstr("**Lampe**")));
}

// A clue that names a kind of word gets words of that kind, or is told that none of them fits; one that says more
// than its kind gets the words that meet all of it, or is told that the others meet a part.
TEST_F(ChatPuzzles, KindOfWordInTheClueChoosesTheWords) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"farbe mit 4 buchstaben, 3. buchstabe l", "passen, das beste zuerst: **Gelb**, **Lila**, **Gold**.", "**Ball**"},
      {"stadt in bayern, 6 buchstaben, fängt mit p an", "**Passau**.", "**Peking**"},
      {"gemüse mit 6 buchstaben fängt mit k an", "**Kürbis**", "**Käfer**"},
      {"farbe mit 4 buchstaben, fängt mit x an", "passt kein Wort der Art „farbe“", "**Gelb**"},
      {"roter vogel mit 4 buchstaben", "nur zu einem Teil davon passen: **", "**Mars**"},
      {"roter vogel mit 4 buchstaben, fängt mit x an", "passt kein Wort der Art „roter vogel“", "**X"},
      {"tier im meer mit 6 buchstaben, fängt mit q an", "das beste zuerst: **Qualle**.", "**Quelle**"},
  };
  for (const auto& [message, expected, absent] : cases) {
    const std::string answer = answer_of(say(message));
    EXPECT_THAT(answer, HasSubstr(expected)) << message;
    EXPECT_THAT(answer, Not(HasSubstr(absent))) << message;
  }
}

TEST_F(ChatPuzzles, SudokuWordsChooseBoardAndAction) {
  const auto presets = sudoku_presets();
  const std::tuple<std::string, std::string, const char*> conversation[] = {
      {"Gib mir ein schweres Sudoku", presets[3].board_81, "next_step"},
      {"Löse das Sudoku komplett", presets[3].board_81, "solve_all"},
      {"Zeig mir ein fehlerhaftes Sudoku", presets[2].board_81, "next_step"},
      {"Ein schweres Sudoku vom Foto, kannst du es lösen? " + replace_all(own_board, "0", ". "), own_board,
       "solve_all"},
      {"Neues Sudoku, bitte", presets[0].board_81, "next_step"},
      {"Mein Sudoku: " + own_board + ". Was kommt in Zeile 1, Spalte 2?", own_board, "explain_cell"},
      {own_board, own_board, "next_step"},
      {"Das Sudoku ist mir zu schwer, verrate mir nicht die Lösung, nur einen Tipp", own_board, "next_step"},
      {"Habe ich in meinem Sudoku einen Fehler?", own_board, "next_step"},
      {"Welche Ziffer passt in Zeile 1, Spalte 2?", own_board, "explain_cell"},
  };
  for (const auto& [message, givens, action] : conversation) {
    const Json report = report_for(message);
    EXPECT_EQ(givens_of(report), givens) << message;
    EXPECT_EQ(report["sudoku_report"]["action_performed"], action) << message;
    EXPECT_EQ(report["summary_markdown_de"], report["sudoku_report"]["controlled_verbalization_de"]);
  }
  EXPECT_EQ(get(router, "/api/demo/sudoku")["applied_steps_history"].size(), 3);
}

TEST_F(ChatPuzzles, SudokuWithoutOneSolutionIsNamedAndNotVerified) {
  // The second preset, once with a 3 in row 2, column 7 that breaks no rule but leaves no solution, once without the
  // 2 of row 1, which leaves two.
  const std::tuple<std::string, std::string_view, bool> cases[] = {
      {"Mein Sudoku: 000260701680070390190004500820100040004602900050003028009300074040050036703018000", "keine Lösung",
       false},
      {"Mein Sudoku: 000060701680070090190004500820100040004602900050003028009300074040050036703018000",
       "Mehrere Lösungen", false},
      {"Löse mein Sudoku komplett: 000060701680070090190004500820100040004602900050003028009300074040050036703018000",
       "Das gegebene Sudoku hat aber mehrere Lösungen", false},
      {"Mein Sudoku: " + own_board, "Sudoku Step-by-Step Mentor", true},
  };
  for (const auto& [message, notice, verified] : cases) {
    const Json report = report_for(message);
    EXPECT_THAT(report["summary_markdown_de"], ::testing::AllOf(HasSubstr(notice), ::testing::Not(HasSubstr("Valide"))))
        << message;
    EXPECT_EQ(report["zero_hallucination_verified"], verified) << message;
  }
}

// The board before, solved to the end, is no answer to a board that was refused.
TEST_F(ChatPuzzles, MiscountedBoardIsNotSilentlyIgnored) {
  EXPECT_THAT(answer_of(say("Löse das Sudoku " + own_board + " komplett")), HasSubstr("verifiziert"));
  const Json reply = say("Schweres Sudoku " + own_board.substr(1) + ", Zeile 3, Spalte 5");
  EXPECT_THAT(answer_of(reply), ::testing::AllOf(StartsWith("Sudoku-Parser erwartet"), HasSubstr("82 Zellen"),
                                                 HasSubstr("nicht übernommen"), Not(HasSubstr("81 Felder")),
                                                 Not(HasSubstr("verifiziert"))));
  EXPECT_EQ(reply["demonstrator_report"], nullptr);
}

TEST_F(ChatPuzzles, PhotoRequestShowsTheExampleScanAndSaysSo) {
  const Json report = report_for("Lies das Sudoku von meinem Foto ein");
  EXPECT_THAT(report["active_demonstrator"], HasSubstr("Image-to-Sudoku OCR"));
  EXPECT_EQ(report["sudoku_report"]["image_import_report"]["example"]["is_example"], true);
  EXPECT_EQ(report["sudoku_report"]["image_import_report"]["auto_healed_count"], 2);
}

}  // namespace
}  // namespace oxel::testing
