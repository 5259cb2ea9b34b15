#include "chess_mentor/move_advice.h"

#include <gmock/gmock.h>

#include "chess_mentor/notation.h"
#include "chess_mentor/position.h"

namespace oxel {
namespace {

struct AdviceCase {
  const char* fen;
  const char* german_move;  // empty where several moves mate as fast
  int mate_in_moves;
};

// Worked out by hand: a back-rank mate, the scholar's mate, and a mate in two where no check mates at once
// (1. Kf7 Kh7 2. Th1#).
constexpr AdviceCase kAdvice[] = {
    {"6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1", "Ta8#", 1},
    {"r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4", "Dxf7#", 1},
    {"rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 2", "Dh4#", 1},
    {"7k/8/5K2/8/8/8/8/6R1 w - - 0 1", "", 2},
};

TEST(MoveAdvice, FindsTheMateAndNamesItInGermanLetters) {
  for (const auto& [fen, german_move, mate_in_moves] : kAdvice) {
    const std::optional<MoveAdvice> advice = advise_move(parse_fen(fen).value());
    ASSERT_TRUE(advice) << fen;
    if (*german_move) {
      EXPECT_EQ(with_german_piece_letters(advice->move.san), german_move) << fen;
    }
    EXPECT_EQ(advice->mate_in_moves, mate_in_moves) << fen;
  }
}

TEST(MoveAdvice, SaysNoMateWhereThereIsNoneAndNothingWhenTheGameIsOver) {
  const auto opening = advise_move(parse_fen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1").value());
  ASSERT_TRUE(opening);
  EXPECT_EQ(opening->mate_in_moves, 0);
  EXPECT_FALSE(advise_move(parse_fen("7k/6Q1/6K1/8/8/8/8/8 b - - 0 1").value()));
}

TEST(MoveAdvice, JudgesAMoveAgainstTheBestOne) {
  const ChessPosition open_game = parse_fen("rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2").value();
  const auto move = [&](const char* san) { return describe_move(open_game, find_san_move(open_game, san).value()); };
  // The bishop on a6 is taken by the pawn on b7 for nothing.
  const MoveJudgement blunder = judge_move(open_game, move("Ba6"));
  EXPECT_GT(blunder.loss, 200);
  EXPECT_NE(blunder.best.san, "Ba6");
  const MoveJudgement best = judge_move(open_game, advise_move(open_game)->move);
  EXPECT_EQ(best.loss, 0);
}

TEST(MoveAdvice, WritesEveryPieceLetterTheGermanWay) {
  const std::pair<const char*, const char*> moves[] = {{"Nf3", "Sf3"},         {"Qxf7#", "Dxf7#"}, {"Bb5+", "Lb5+"},
                                                       {"Rd1", "Td1"},         {"Kg2", "Kg2"},     {"e8=Q", "e8=D"},
                                                       {"exd8=N+", "exd8=S+"}, {"O-O", "O-O"},     {"e4", "e4"}};
  for (const auto& [english, german] : moves) EXPECT_EQ(with_german_piece_letters(english), german) << english;
}

TEST(MoveAdvice, WritesTheMovesOfAGermanTextInGermanLetters) {
  EXPECT_EQ(with_german_moves("mit `5... Nxd5?!` in den Angriff (`6. Nxf7! Kxf7 7. Qf3+`), besser **`Na5`**"),
            "mit `5... Sxd5?!` in den Angriff (`6. Sxf7! Kxf7 7. Df3+`), besser **`Sa5`**");
  EXPECT_EQ(with_german_moves("Bach spielt Rb1 und e8=Q, dann O-O"), "Bach spielt Tb1 und e8=D, dann O-O");
  // A FEN keeps its letters, as does a word that only looks like the start of a move.
  const char* fen = "`1Qb3k/8/8/8/8/8/8/K7 w - -` Ba1a";
  EXPECT_EQ(with_german_moves(fen), fen);
}

}  // namespace
}  // namespace oxel
