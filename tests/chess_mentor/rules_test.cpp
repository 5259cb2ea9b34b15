/*
 * Checks the rules of the game and the reading of moves, from single FENs up to whole chat
 * messages. Most tests run through a table of inputs and expected results, and many turn a text
 * into a position with position_of. Positions are mostly compared as a full FEN, so that one
 * comparison covers the board, the side to move, the castling rights and the counters.
 */
#include <gmock/gmock.h>

#include <set>

#include "chess_mentor/chat_text.h"
#include "chess_mentor/positions.h"
#include "chess_mentor/rule_explanations.h"

namespace oxel::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Counts the positions reached after depth half-moves. At depth 1 the legal moves themselves are
// counted and not played, so the start position gives 20. The depth must be at least 1, since 0
// would count on below zero.
std::uint64_t count_leaves(const ChessPosition& position, int depth) {
  std::uint64_t leaves = 0;
  for (const BoardMove& move : pseudo_legal_moves(position))
    if (is_legal(position, move)) leaves += depth == 1 ? 1 : count_leaves(position_after(position, move), depth - 1);
  return leaves;
}

// A space follows each move, so that a test can look for a whole move: " Ne2 " matches neither
// Nge2 nor Ne2+.
std::string listed_moves(std::string_view position) {
  std::string listed;
  for (const ChessMove& move : legal_moves(position_of(position))) listed += move.san + ' ';
  return listed;
}

TEST(Fen, IsReadLenientlyAndWrittenCanonically) {
  // In the first FEN 0 adds no column and 4 + 4 make 8; missing fields become KQkq - 0 1. An en
  // passant square stays only where a pawn stands ready to capture: e3 needs a black pawn on d4 or
  // f4. Counted from a8 = 0, a6 is 16, and a white pawn could take from 16 + 9, which is b5. But
  // 16 + 7 = 23 is h6, across the edge of the board, and must not count.
  const std::pair<const char*, const char*> cases[] = {
      {"08/44/8/8/8/8/8/8 w", "8/8/8/8/8/8/8/8 w KQkq - 0 1"},
      {" ä6x/8/8/8/8/8/8/8\u00a0zz QK - +7 x more", "ä6x/8/8/8/8/8/8/8 z QK - 7 1"},
      {"8/8/8/8/4P3/8/8/8 b - e3 -1 0", "8/8/8/8/4P3/8/8/8 b - - 0 0"},
      {"8/8/8/8/3pP3/8/8/8 b - e3", "8/8/8/8/3pP3/8/8/8 b - e3 0 1"},
      {"8/8/7P/p7/8/8/8/8 w - a6", "8/8/7P/p7/8/8/8/8 w - - 0 1"},
  };
  for (const auto& [fen, written] : cases) EXPECT_EQ(full_fen(position_of(fen)), written);
  // Graph nodes are found under this hash, so its exact value is fixed here.
  EXPECT_EQ(fen_hash(chess_start_position()), "fen_e7550032f70614fc");
  // The unknown piece x is drawn like an empty square.
  EXPECT_THAT(render_board_ascii(position_of("r6x/8/8/8/8/8/8/7K w")),
              ::testing::AllOf(StartsWith("8 | ♜ · · · · · · ·\n7 | "), ::testing::EndsWith("♔\n    a b c d e f g h")));
}

TEST(Fen, NamesItsFirstFault) {
  // Rows are checked from the top, so the last case names rank 7 and not the 9 in rank 1. A
  // closing slash starts a ninth row.
  const std::pair<const char*, const char*> cases[] = {
      {"8/8", "Ungültiger FEN-String (zu wenige Felder): 8/8"},
      {"8/8/8/8/8/8/8/8/ w", "Ungültiges FEN-Brettlayout (erwartet 8 Reihen, gefunden 9): 8/8/8/8/8/8/8/8/ w"},
      {"9/8/8/8/8/8/8/8 w", "FEN-Reihe 8 hat 9 statt 8 Spalten"},
      {"p7p/8/8/8/8/8/8/8 w", "FEN-Reihe 8 überschreitet 8 Spalten"},
      {"8//8/8/8/8/8/9 w", "FEN-Reihe 7 hat 0 statt 8 Spalten"},
  };
  for (const auto& [fen, error] : cases) EXPECT_EQ(parse_fen(fen).error(), error);
}

TEST(MoveGeneration, MatchesPublishedNodeCounts) {
  // The positions lead to castling, pins, en passant captures and promotions, so a fault in one of
  // these would change the totals.
  const std::tuple<std::string_view, int, std::uint64_t> cases[] = {
      {"", 4, 197281},
      {kBusyMiddlegame, 3, 97862},
      {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 4, 43238},
      {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -", 3, 9467},
      {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ -", 3, 62379},
  };
  for (const auto& [fen, depth, nodes] : cases) EXPECT_EQ(count_leaves(position_of(fen), depth), nodes) << fen;
}

TEST(MoveGeneration, KeepsItsOrderAndNamesEachMove) {
  // White's pawns come before the knights but Black's after them, because the board is gone
  // through from rank 8 down. The start square is named only as far as needed: Nfd2 by file, R1a2
  // by rank, and Qh4e1 by both, as other queens stand on the same file and the same rank. Ne2
  // needs no letter, since the knight on c3 is pinned.
  const std::pair<const char*, const char*> cases[] = {
      {"", "a3 a4 b3 b4 c3 c4 d3 d4 e3 e4 f3 f4 g3 g4 h3 h4 Na3 Nc3 Nf3 Nh3 "},
      {"1. e4", "Na6 Nc6 Nf6 Nh6 a6 a5 b6 b5 "},
      {"3r4/4P3/8/8/8/8/8/8 w -", "e8=Q e8=R e8=B e8=N exd8=Q "},
      {"8/8/8/8/8/8/8/R3K2R w KQ", "Kd2 Ke2 Kf2 Kd1 Kf1 O-O O-O-O "},
      {"8/8/8/8/8/5N2/8/1N6 w -", " Nfd2 "},
      {"8/8/8/8/8/R7/8/R7 w -", " R1a2 "},
      {"8/8/8/8/4Q2Q/8/8/7Q w -", " Qh4e1 "},
      {"1. d4 e6 2. e4 Bb4+ 3. Nc3 d5", " Ne2 "},
      {"1. e4 a6 2. e5 d5", "e6 exd6 "},
      {"1. e4 f6", " Qh5+ "},
      {"1. f3 e5 2. g4", " Qh4# "},
  };
  for (const auto& [position, moves] : cases) EXPECT_THAT(listed_moves(position), HasSubstr(moves));
}

// With the counter at 100 a mate on the board still counts as mate. At 99 the game goes on.
TEST(GameStatus, MateComesBeforeTheFiftyMoveRule) {
  const std::pair<const char*, const char*> cases[] = {
      {"1. f3 e5 2. g4 Qh4", "CHECKMATE_BLACK_WINS"},   {"R6k/8/7K/8/8/8/8/8 b - - 100 90", "CHECKMATE_WHITE_WINS"},
      {"7k/5Q2/7K/8/8/8/8/8 b -", "STALEMATE_DRAW"},    {"7k/8/8/8/8/8/8/K7 w - - 100 90", "FIFTY_MOVE_DRAW"},
      {"7k/8/8/8/8/8/8/K7 w - - 99 90", "IN_PROGRESS"},
  };
  for (const auto& [position, status] : cases) EXPECT_EQ(json_name(chess_game_status(position_of(position))), status);
}

TEST(Notation, PlaysTheLegalMoveThatATextMeans) {
  const char* const rooks = "r3k3/1P6/8/8/8/8/8/R3K2R w KQq - 3 9";
  // Rd1 fits both rooks and moves the one from a1. b8 without a piece becomes a queen. Castling
  // rights follow the move: Rh2 loses K, and taking the rook on a8 loses Black's q. A capture or
  // pawn move sets the half-move counter to 0, and the move number rises only after Black's move,
  // as from 4 to 5 in dxe3.
  const std::array<const char*, 3> cases[] = {
      {rooks, "0-0", "r3k3/1P6/8/8/8/8/8/R4RK1 b q - 4 9"},
      {rooks, "e1c1", "r3k3/1P6/8/8/8/8/8/2KR3R b q - 4 9"},
      {rooks, "b8", "rQ2k3/8/8/8/8/8/8/R3K2R b KQq - 0 9"},
      {rooks, "bxa8=n!?", "N3k3/8/8/8/8/8/8/R3K2R b KQ - 0 9"},
      {rooks, "Rh2", "r3k3/1P6/8/8/8/8/7R/R3K3 b Qq - 4 9"},
      {"8/8/8/8/8/8/8/R4R2 w -", "Rd1", "8/8/8/8/8/8/8/3R1R2 b - - 1 1"},
      {"8/8/8/8/8/8/8/R4R2 w -", "Rfd1", "8/8/8/8/8/8/8/R2R4 b - - 1 1"},
      {"8/8/8/8/1b6/2N5/8/4K1N1 w -", "Ne2", "8/8/8/8/1b6/2N5/4N3/4K3 b - - 1 1"},
      {"8/8/8/8/3pP3/8/8/8 b - e3 0 4", "dxe3", "8/8/8/8/8/4p3/8/8 w - - 0 5"},
      // German piece letters: Dame, Turm, Läufer, Springer.
      {rooks, "Th2", "r3k3/1P6/8/8/8/8/7R/R3K3 b Qq - 4 9"},
      {rooks, "bxa8=S", "N3k3/8/8/8/8/8/8/R3K2R b KQ - 0 9"},
      {"8/8/8/8/8/8/8/R4R2 w -", "Tfd1", "8/8/8/8/8/8/8/R2R4 b - - 1 1"},
      {"8/8/8/8/1b6/2N5/8/4K1N1 w -", "Se2", "8/8/8/8/1b6/2N5/4N3/4K3 b - - 1 1"},
  };
  for (const auto& [before, text, after] : cases) {
    ChessPosition position = position_of(before);
    EXPECT_TRUE(apply_san_move(position, text)) << text;
    EXPECT_EQ(full_fen(position), after) << text;
  }
}

TEST(Notation, AMoveTypedInAGameMayUseGermanLetters) {
  const ChessPosition start = chess_start_position();
  for (const auto& [typed, uci] : {std::pair("Sf3", "g1f3"), {"Nf3", "g1f3"}, {"g1f3", "g1f3"}, {"e4", "e2e4"}})
    EXPECT_EQ(parse_user_move(start, typed).value().uci, uci) << typed;
  EXPECT_EQ(parse_user_move(start, "Lc4"), std::nullopt);
}

TEST(Notation, RefusesWhatIsNoLegalMove) {
  // e7e5 fails because White is to move, e4e5 because its start square is empty. In N+ the check
  // sign is removed before the text is judged.
  const std::pair<const char*, const char*> cases[] = {
      {"O-O", "Illegale oder unmögliche Bewegung für Zug `O-O` in Stellung `rnbqkbnr/"},
      {"Qxd2", "Illegale"},
      {"e7e5", "Illegale"},
      {"e4=Q", "Illegale"},
      {"exd3", "Illegale"},
      {"e4e5", "UCI-Zug e4e5: Startfeld ist leer"},
      {"xyz", "Schachfeld außerhalb a1..h8: yz"},
      {"N+", "Ungültiger SAN-Zug: N"},
      {"", "Ungültiger SAN-Zug: "},
      {"♘f3", "Ungültiger SAN-Zug: ♘f3"},
      {"Nä3", "Ungültiger SAN-Zug: Nä3"},
      {"(Bc4", "Ungültiger SAN-Zug: (Bc4"},
  };
  for (const auto& [text, error] : cases) {
    ChessPosition position = chess_start_position();
    const Result<void> played = apply_san_move(position, text);
    EXPECT_THAT(played ? "played" : played.error(), StartsWith(error)) << text;
    EXPECT_EQ(full_fen(position), full_fen(chess_start_position())) << text;
  }
}

TEST(Notation, ALineSkipsWhatIsNoMoveAndStopsAtAFault) {
  ChessPosition position = chess_start_position();
  EXPECT_EQ(apply_san_move_list(position, "1.e4 (e5) 2. Nf3+ 2...Nc6!? ! 1-0"), (Texts{"e4", "e5", "Nf3", "Nc6"}));
  // Unlike a single move, a line that fails keeps what was played before the fault: Bc4 stands,
  // and Nf6 after xyz is not played.
  EXPECT_FALSE(apply_san_move_list(position, "Bc4 xyz Nf6"));
  EXPECT_EQ(fen_hash(position), fen_hash(position_of("e4 e5 Nf3 Nc6 Bc4")));
}

TEST(Notation, ALineInAMessageReplaysAsItWasRead) {
  // Without move numbers four half-moves make a line, as in e4 e5 sf3 sc6, and three do not unless
  // the second argument is true. The moves come back in English letters whatever was typed.
  const std::pair<const char*, const char*> cases[] = {
      {"Nach 1. e4 e5 2. Sf3 Sc6 3.(Lc4) Lc5 was nun?", "e4 e5 Nf3 Nc6 Bc4 Bc5"},
      {"1. e4 e5 2. Nf3 Nc6 3.(Bc4!?)", "e4 e5 Nf3 Nc6 Bc4"},
      {"1. 3.(Bc4 Nf6 4. Ngd5", "none"},
      // Without numbers, in lower case, as typed on a phone; a square named in passing is no line.
      {"e4 e5 sf3 sc6 was spiel ich jetzt", "e4 e5 Nf3 Nc6"},
      {"1. e4 e5 2. sf3 sc6 3. lb5", "e4 e5 Nf3 Nc6 Bb5"},
      {"ich wohne in der e4 und fahre zur a6", "none"},
      {"e4 e5 sf3", "none"},
  };
  for (const auto& [message, moves] : cases) {
    const std::optional<QuotedMoveLine> line = move_line_in_message(message);
    EXPECT_EQ(line ? line->moves : "none", moves) << message;
    EXPECT_TRUE(!line || position_after_san_line(line->moves)) << message;
  }
  // A message that asks about moves may give a short line without numbers; a square in passing stays no line.
  EXPECT_EQ(move_line_in_message("nach e4 e5 sf3 was spielt schwarz", true).value_or(QuotedMoveLine{"none"}).moves,
            "e4 e5 Nf3");
  EXPECT_FALSE(move_line_in_message("ich wohne in der e4, was jetzt", true));
}

// White's bishop cannot reach c5, so that span ends with Lc5 and leaves out 3. a3.
TEST(Notation, ALineInAMessageSaysWhereItStands) {
  // The span holds the move numbers and the move that broke the line off, and nothing of the words around it.
  const std::pair<const char*, const char*> cases[] = {
      {"ich hab 10 minuten, 1. e4 e5 2. Sf3 was nun", "1. e4 e5 2. Sf3"},
      {"1.e4 e5 2.Ke2 gut?", "1.e4 e5 2.Ke2"},
      {"1. e4 e5 2. Lc5 3. a3", "1. e4 e5 2. Lc5"},
      {"e4 e5 sf3 sc6 und dann 3 züge später", "e4 e5 sf3 sc6"},
  };
  for (const auto& [message, span] : cases) {
    const std::string_view text = message;
    const std::optional<QuotedMoveLine> line = move_line_in_message(text);
    ASSERT_TRUE(line) << message;
    EXPECT_EQ(line->span.in(text), span) << message;
  }
}

TEST(Notation, APositionDescribedInWordsBecomesAFen) {
  // A colour holds for the pieces named after it until the other colour comes. After a pawn, a
  // bare square is another pawn, so Bg7 h7 gives two. White moves unless the user plays Black or
  // the message gives Black the move. The FENs claim no castling rights, even with a king on e1 or
  // e8.
  const std::pair<const char*, const char*> cases[] = {
      {"hab weiss, koenig g1, turm a1, bauern f2 g2 h2, schwarzer koenig g8 mit bauern f7 g7 h7",
       "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1"},
      {"Ich spiele Schwarz: König e8, Dame d8. Weiß: König e1, Läufer c4", "3qk3/8/8/8/2B5/8/8/4K3 b - - 0 1"},
      // Two white kings, a side to move that gives check, and a square named without a piece are no position.
      {"weiß: könig e1, könig e2, schwarz: könig e8", "none"},
      {"hab weiss: könig e1, turm e5; schwarzer könig e8", "none"},
      {"ich wohne in der e4 und habe einen könig", "none"},
      // Piece letters before the squares, German or English; "B" is a pawn beside German letters, else a bishop.
      {"weiß: Kg6 Ta1, schwarz: Kh8", "7k/8/6K1/8/8/8/8/R7 w - - 0 1"},
      {"white Kg1 Rd1 Nf3, black kg8 lc8", "2b3k1/8/8/8/8/5N2/8/3R2K1 w - - 0 1"},
      {"weiss: Kg1, Th1; schwarz: Kh8, Bg7 h7", "7k/6pp/8/8/8/8/8/6KR w - - 0 1"},
      {"white Kg1 Bb5, black Kh8", "7k/8/8/1B6/8/8/8/6K1 w - - 0 1"},
      // The side that the message gives the move, before or after the pieces.
      {"weiß: Kh1, Tf1; schwarz: Kg8, Ta8. schwarz am zug", "r5k1/8/8/8/8/8/8/5R1K b - - 0 1"},
      {"schwarz ist dran: Kg8; weiß: Kh1, Tf1", "6k1/8/8/8/8/8/8/5R1K b - - 0 1"},
  };
  for (const auto& [message, fen] : cases)
    EXPECT_EQ(described_position_in_message(message).value_or("none"), fen) << message;
}

TEST(Notation, AUserMoveIsExact) {
  const ChessPosition position = position_of("8/4P3/8/8/8/5N2/8/1N6 w -");
  // Nd2 fits both knights and is refused here, whereas apply_san_move picks one in such a case.
  // nc3 in lower case is refused too, but coordinates may be in either case. e7e8 without a piece
  // promotes to a queen.
  const std::pair<const char*, const char*> cases[] = {
      {" B1C3 ", "b1c3"}, {"Nc3+!?", "b1c3"}, {"Nfd2", "f3d2"}, {"e7e8", "e7e8q"}, {"e7e8n", "e7e8n"},
      {"e8=R", "e7e8r"},  {"Nd2", ""},        {"nc3", ""},      {"", ""},
  };
  for (const auto& [text, uci] : cases)
    EXPECT_EQ(parse_user_move(position, text).value_or(ChessMove{}).uci, uci) << text;
}

// The position beside each explanation shows what the text claims of it.
TEST(RuleExplanations, EachPositionShowsItsRule) {
  const std::map<std::string, std::string> move_shown = {
      {"castling", "O-O-O "}, {"en_passant", "exd6 "}, {"promotion", "e8=Q"}, {"knight", "Nc5 "}};
  const std::map<std::string, ChessGameStatus> status_shown = {{"stalemate", ChessGameStatus::StalemateDraw},
                                                               {"checkmate", ChessGameStatus::CheckmateBlackWins}};
  std::set<std::string> topics;
  for (const ChessRuleExplanation& rule : chess_rule_explanations()) {
    topics.insert(rule.topic);
    const auto position = parse_fen(rule.fen);
    ASSERT_TRUE(position) << rule.topic;
    // The side that has just moved may not be in check, as no legal move leads to such a position.
    EXPECT_FALSE(is_in_check(*position, opponent(position->mover()))) << rule.topic;
    if (const auto move = move_shown.find(rule.topic); move != move_shown.end()) {
      EXPECT_THAT(listed_moves(rule.fen), HasSubstr(move->second)) << rule.topic;
    }
    const auto status = status_shown.find(rule.topic);
    EXPECT_EQ(chess_game_status(*position), status == status_shown.end() ? ChessGameStatus::InProgress : status->second)
        << rule.topic;
  }
  // The loop above tests only the explanations that exist, so a lost topic shows up only here.
  for (const char* topic : {"castling", "en_passant", "promotion", "stalemate", "checkmate", "piece_values", "king",
                            "queen", "rook", "bishop", "knight", "pawn"})
    EXPECT_TRUE(topics.contains(topic)) << topic;
}

}  // namespace
}  // namespace oxel::testing
