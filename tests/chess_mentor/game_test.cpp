/*
 * Plays games against Oxel, mostly as posted requests and at the end straight through the session
 * functions. The session keeps position, history, colour and level from one request to the next,
 * so the order of calls inside a test matters. An answer to a move already holds Oxel's reply, so
 * after it the user is to move unless the game is over.
 */
#include "chess_mentor/game.h"

#include "chess_mentor/chess_routes.h"
#include "chess_mentor/positions.h"
#include "support/process.h"
#include "testing/sandbox.h"

namespace oxel::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

class Game : public ChessRoutes {
 protected:
  Json move(std::string_view text, int status = 200) { return game({{"action", "move"}, {"mv", text}}, status); }
  Json undo() { return game({{"action", "undo"}}); }

  // Replaces only the position; history, colour and level stay as they were. The guard from lock()
  // ends with its statement, so the session is free again when the route needs it.
  std::string comment_on(std::string_view position, std::string_view text) {
    session.lock()->position = position_of(position);
    return text_of(move(text)["mentor_commentary_de"]);
  }
};

TEST_F(Game, BeginsAtTheStartAndRemembersItsLastAnswer) {
  const Json first = get(router, "/api/demo/chess/game");
  EXPECT_EQ(first["action_executed"], "status");
  EXPECT_EQ(first["opening_name_de"], "Grundstellung");
  // Row 0 is rank 8, so row 7, column 4 is e1.
  EXPECT_EQ(first["board_squares_raw"][7][4], "K");
  EXPECT_EQ(first["available_difficulties"][3].size(), 5);

  // Without a move in the request e4 is played, as the commentary below shows.
  const Json played = game({{"action", "play_move"}});
  EXPECT_EQ(to_json(played["last_oxel_move"]),
            R"({"captured":null,"from_sq":"e7","is_castling":false,"is_en_passant":false,"piece":"p",)"
            R"("promotion":null,"san":"e5","to_sq":"e5","uci":"e7e5"})");
  EXPECT_EQ(played["opening_eco"], "C20");
  EXPECT_EQ(played["mentor_commentary_de"],
            "✅ **Starker Zug (`e4`):** Deckt sich exakt mit Oxels Großmeister-Referenz!\n\n🤖 **Oxel (Oxel Mittel "
            "(Starker Vereinsspieler) • Elo 1600) zieht `e5`** (`e7` → `e5`, Stellungswert `+0.00`).");
  EXPECT_THAT(text_of(move("Ke3", 400)["error"]), StartsWith("Illegaler oder nicht erkannter Schachzug 'Ke3' in "));
  // Actions are matched by case: Hint is not hint and returns the last answer, which the refused
  // Ke3 did not replace.
  EXPECT_EQ(game({{"action", "Hint"}}), played);
}

TEST_F(Game, ANewOneTakesColourLevelRatingAndPreset) {
  // A rating too large for 16 bits becomes 2850. Wrapped round it would be 66136 - 65536 = 600,
  // and so end at 800, the lower limit.
  const Json black = game({{"color", "Schwarz"}, {"difficulty", "gm"}, {"user_elo", 66136}});
  EXPECT_EQ(black["pgn_export"],
            "[Event \"Oxel Interactive Chess Arena\"]\n[White \"Oxel Großmeister (GM Engine + Master-Graph)\"]\n"
            "[Black \"Du (Spieler)\"]\n[WhiteElo \"2650\"]\n[BlackElo \"2850\"]\n[ECO \"B00\"]\n"
            "[Opening \"Freies Figurenspiel\"]\n\n1. e4");
  EXPECT_EQ(game({{"user_elo", 500}})["user_elo"], 800);
  for (const auto& [preset, plies] : {std::pair("italian", 6), {"sicilian", 10}, {"elephant_trap", 8}, {"other", 0}})
    EXPECT_EQ(game({{"preset_id", preset}})["move_history_uci"].size(), plies) << preset;
}

TEST_F(Game, JudgesAMoveByWhatFollowsFromIt) {
  // The verdict counts the reply: the bishop on a6 and the queen on e5 can both be taken at once.
  EXPECT_THAT(comment_on("e4 e5", "Ba6"), StartsWith("⚠️ **Taktische Ungenauigkeit bei `Ba6` (-3.30 Bauern)"));
  EXPECT_THAT(comment_on("e4 e5 Qh5 Nc6", "Qxe5"), HasSubstr("`Qxe5+` (-7.76 Bauern)"));
  EXPECT_THAT(comment_on("e4 e5", "Nc3"), StartsWith("👍 **Solider Zug (`Nc3`)"));
}

TEST_F(Game, TheGraphExplainsHintsMovesAndReplies) {
  game({{"user_color", "b"}, {"preset_id", "fegatello"}});
  const Json hint = game({{"action", "hint"}});
  EXPECT_EQ(hint["hint_move"]["uci"], "c6a5");
  EXPECT_THAT(text_of(hint["mentor_commentary_de"]), HasSubstr("Engine-Eval `+0.10`) (Zweispringerspiel im Nachzuge"));
  EXPECT_THAT(text_of(move("Nxd5")["mentor_commentary_de"]),
              HasSubstr("(32% Score in 26400 Partien) vs. Großmeister (14% Score in 18 Partien)"));
  game({{"user_color", "white"}});
  EXPECT_THAT(comment_on("e4 e5 Nf3 Nc6", "Bc4"), HasSubstr("Stellungswert `+0.15` • Buch-Knoten `fen_"));
}

TEST_F(Game, TakingBackAlwaysReturnsTheMoveToTheUser) {
  game({{"color", "black"}});
  move("e5");
  EXPECT_EQ(undo()["move_history_san"], Json::array({"e4"}));
  // The first undo took back Oxel's answer and e5. Only Oxel's opening move is left, and that
  // stays.
  EXPECT_EQ(undo()["move_history_san"], Json::array({"e4"}));

  game({{"color", "white"}});
  const ChessPosition before_mate = position_of("e4 e5 Bc4 Nc6 Qh5 Nf6");
  // Undo goes back through this history, and the position set by hand is not in it by itself.
  session.lock()->fen_history = {full_fen(before_mate)};
  EXPECT_THAT(comment_on(full_fen(before_mate), "Qxf7"), HasSubstr("🏁 **Partie beendet:** `CHECKMATE_WHITE_WINS`"));
  EXPECT_EQ(game({{"action", "hint"}})["hint_move"], nullptr);
  EXPECT_EQ(undo()["full_fen"], full_fen(before_mate));
}

using WholeGame = ::testing::TestWithParam<std::tuple<const char*, const char*>>;

/// The user always plays the first legal move, and so does not last long.
TEST_P(WholeGame, EndsAndIsReadByAnotherProgram) {
  const auto [level, color] = GetParam();
  ChessMentorSession session = build_default_chess_session();
  ChessGameView view = start_new_chess_game(session, level, color, kDefaultElo, {});
  while (view.game_status == ChessGameStatus::InProgress) {
    ASSERT_EQ(session.position.mover(), session.user_color);
    view = play_user_move(session, view.legal_moves.front().san).value();
  }

  const Path program = find_program("pgn-extract").value_or("/usr/games/pgn-extract");
  const Path file = write_sandbox_file("game.pgn", view.pgn_export);
  // -F adds the FEN of the last position, --nofauxep leaves out an en passant square that no pawn
  // can use, and -w9999 keeps the moves on one line.
  const ProcessOutput read = run_process({{program, "-s", "-F", "--nofauxep", "-w9999", file}}).value();
  // What follows the last space is not compared, because the FEN from -F stands before the result.
  const std::string_view movetext = split_lines(view.pgn_export).back();
  EXPECT_EQ(read.err, "");
  EXPECT_THAT(read.out, HasSubstr(std::string(movetext.substr(0, movetext.rfind(' ')))));
  EXPECT_THAT(read.out, HasSubstr(view.full_fen));
}

INSTANTIATE_TEST_SUITE_P(EveryLevelAndColour, WholeGame,
                         ::testing::Combine(::testing::Values("easy", "medium", "world_class", "grandmaster"),
                                            ::testing::Values("white", "black")));

}  // namespace
}  // namespace oxel::testing
