/*
 * Sends German chess messages as chat turns and checks both the chess report and the answer's
 * wording. Without moves the user gets a built-in example, labelled as one; moves typed or pasted
 * in replace it.
 */
#include "chat_turn/conversation.h"

namespace oxel::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

class ChessChat : public Conversation {
 protected:
  Json report_on(std::string_view message) { return say(message)["demonstrator_report"]["chess_report"]; }
};

TEST_F(ChessChat, AnExampleFitsTheQuestionAndSaysThatItIsOne) {
  // The Elo is the example's, not the user's: 1850 gives 1950. A stated number outweighs a word,
  // so 900 gives 1350 although "Großmeister" stands beside it.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"Gib mir einen Tipp für Schach", "C57", 1600},
      {"Ich bin Anfänger: Was ist die Elefantenfalle?", "D51", 1350},
      {"Was ist eine Zugumstellung? Meine Elo ist 1850.", "C50", 1950},
      {"Wie spielen Großmeister Najdorf?", "CUSTOM", 2350},
      {"Schach gegen Großmeister mit 900 Elo", "C57", 1350},
  };
  for (const auto& [message, eco, elo] : cases) {
    const Json reply = say(message);
    const Json& demonstrator = reply["demonstrator_report"];
    EXPECT_EQ(demonstrator["chess_report"]["eco_code"], eco) << message;
    EXPECT_EQ(demonstrator["chess_report"]["user_elo"], elo) << message;
    EXPECT_THAT(demonstrator["summary_markdown_de"].get<std::string>(),
                StartsWith("Ich zeige dir ein eingebautes Beispiel"));
    EXPECT_THAT(answer_of(reply), HasSubstr("eingebautes Beispiel"));
  }
}

TEST_F(ChessChat, TheUsersOwnMovesWinOverAnExample) {
  // German piece letters, a transposed order and a leading "1. Frage" must all end in the same
  // position, hence one code.
  for (const char* message :
       {"Was spiele ich nach 1. e4 e5 2. Sf3 Sc6 3. Lc4?", "Damengambit oder `1.Nf3 Nc6 2.e4 e5 3.Bc4`.",
        "1. Frage: Nach (1. e4 1... e5 2. Nf3 Nc6 3. Bc4), was dann?"}) {
    EXPECT_EQ(report_on(message)["eco_code"], "C50") << message;
    EXPECT_THAT(answer_of(say(message)), Not(HasSubstr("eingebautes Beispiel")));
  }
  // After 1. e4 e5 no white bishop reaches c5, so the move is quoted back as typed.
  EXPECT_THAT(answer_of(say("Ist 1. e4 e5 2. Lc5 gut?")), HasSubstr("Den Zug „Lc5“ kann ich dort nicht spielen"));
}

TEST_F(ChessChat, APastedGameReachesTheGraphOfTheRoutes) {
  const Json report =
      report_on(R"(Meine Partie: [Event "Verein"] [Result "0-1"] 1. f3 e5 2. g4 {oje} Qh4# 0-1 Was meinst du?)");
  EXPECT_EQ(report["pgn_ingest_report"]["total_plies_ingested"], 4);
  // Needs the paste above first: its fourth ply, Qh4#, is what the route recommends after the
  // other three.
  EXPECT_EQ(post(router, "/api/demo/chess", {{"moves", "f3 e5 g4"}})["peer_recommended_move"]["move_san"], "Qh4#");
  EXPECT_THAT(answer_of(say("[Event \"Leer\"]")), HasSubstr("keine spielbare Partie"));
}

}  // namespace
}  // namespace oxel::testing
