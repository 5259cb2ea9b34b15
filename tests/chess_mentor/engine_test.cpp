/*
 * Checks the engine from the bottom up: the static evaluation, the order in which moves are tried,
 * the search, and the choice of a move at each level. Scores are centipawns from White's side, so
 * a position that is good for Black is negative. The helper asks four levels about one position
 * and joins the answers, which makes a difference between levels visible in a single string.
 */
#include "chess_mentor/engine.h"

#include <gmock/gmock.h>

#include "chess_mentor/positions.h"
#include "chess_mentor/search.h"

namespace oxel::testing {
namespace {

using enum ChessDifficulty;

/// What each level plays, from easy to grandmaster.
std::string choices(const OpeningGraph& graph, std::string_view position) {
  Texts chosen;
  for (const ChessDifficulty level : {Easy, Medium, WorldClass, Grandmaster}) {
    const auto [move, evaluation] = choose_engine_move(graph, position_of(position), level);
    chosen.push_back(fmt::format("{} {}", move ? move->san : "none", evaluation));
  }
  return join(chosen, ", ");
}

TEST(Evaluation, AddsMaterialAndSquares) {
  // Black's gains are subtracted: e4 alone gives 44, and Nf6 is worth 50 to Black, so 44 - 50 =
  // -6.
  const std::pair<const char*, int> cases[] = {
      {"", 0},
      {"1. e4", 44},
      {"1. e4 Nf6", -6},
      {"8/8/8/8/8/2Q5/1Q6/8 w", 905 + 902},
      {"8/3R4/8/8/8/8/8/8 w", 520},
      {"4r3/8/8/8/8/8/8/x7 w", -508},
  };
  for (const auto& [position, score] : cases) EXPECT_EQ(evaluate_position(position_of(position)), score) << position;
}

// A pawn that takes the queen (8990) comes far ahead of a queen that takes a pawn (910), and the
// quiet e5 gets 0.
TEST(Search, LooksAtBigCapturesAndChecksFirst) {
  const ChessPosition position = position_of("k7/5P2/8/3q3p/4P3/7Q/8/4K2R w K");
  const std::pair<const char*, int> cases[] = {{"exd5", 8990}, {"Qxh5", 910}, {"f8=Q", 1050}, {"O-O", 120}, {"e5", 0}};
  for (const auto& [move, key] : cases)
    EXPECT_EQ(move_ordering_key(position, *find_san_move(position, move)), key) << move;
}

TEST(Search, PruningNeverChangesTheBestScore) {
  const ChessPosition position = position_of("1. e4 e5 2. Nf3 Nc6 3. d4 Nf6");
  Centipawns best = -kBeyondAnyScore;
  for (const ChessMove& move : legal_moves(position)) best = std::max(best, score_of_move(position, move));
  // The empty graph has no edge that could answer in place of the search.
  const EngineChoice choice = choose_engine_move({}, position, Grandmaster);
  EXPECT_EQ(choice.eval_cp_white, best);
  EXPECT_EQ(score_of_move(position, *choice.best_move), best);
}

TEST(Engine, FollowsGraphThenBookThenSearch) {
  const OpeningGraph graph = seed_opening_graph();
  EXPECT_EQ(choices(graph, "e4 e5 Nf3 Nc6 Bc4 Nf6 Ng5 d5 exd5"), "Nxd5 195, Nxd5 195, Na5 10, Na5 10");
  EXPECT_EQ(choices(graph, ""), "e4 44, e4 44, e4 44, e4 44");
  EXPECT_EQ(choices(graph, "1. f3 e5 2. g4"), "Qh4# -30000, Qh4# -30010, Qh4# -30020, Qh4# -30020");
  EXPECT_EQ(choices(graph, "7k/5Q2/7K/8/8/8/8/8 b -"), "none 850, none 850, none 850, none 850");
}

TEST(Engine, StrongLevelsShunTrapsAndNoLevelTrustsAnIllegalEdge) {
  OpeningGraph graph;
  auto& edges = graph[fen_hash(chess_start_position())].outgoing_moves;
  edges = {{.move_san = "g4", .engine_eval_cp_white = 9, .tactical_classification = "ELO_TRAP_WARNING"},
           {.move_san = "c4"},
           {.move_san = "d4"}};
  // g4 is the first edge, but the two strong levels pass over its trap mark and take c4, the next
  // one.
  EXPECT_EQ(choices(graph, ""), "g4 9, g4 9, c4 0, c4 0");
  // d4 gives no check, so d4+ matches no legal move and each level goes on to e4.
  edges = {{.move_san = "d4+"}};
  EXPECT_EQ(choices(graph, ""), "e4 44, e4 44, e4 44, e4 44");
}

// The first two positions differ in the move number alone: on move 1 the pawn goes to e4, on move
// 2 only to e3. The slip stays small, as on move 2 the pawn still takes the rook.
TEST(Engine, TheEasyLevelSlipsALittleOnEvenMoves) {
  const std::pair<const char*, const char*> cases[] = {
      {"8/8/8/8/8/8/4P3/8 w - - 0 1", "e4"},
      {"8/8/8/8/8/8/4P3/8 w - - 0 2", "e3"},
      {"8/8/8/8/8/3r4/4P3/8 w - - 0 2", "exd3"},
  };
  for (const auto& [fen, san] : cases) {
    ChessPosition position = position_of(fen);
    position.board[*square_named("a8")] = 'k';
    EXPECT_EQ(choose_engine_move({}, position, Easy).best_move->san, san) << fen;
  }
}

TEST(Difficulty, HasSeveralNames) {
  const std::pair<const char*, ChessDifficulty> cases[] = {{"  GM ", Grandmaster},
                                                           {"Großmeister", Grandmaster},
                                                           {"2200", WorldClass},
                                                           {"einfach", Easy},
                                                           {"expert", Medium}};
  for (const auto& [text, level] : cases) EXPECT_EQ(parse_chess_difficulty(text), level) << text;
}

}  // namespace
}  // namespace oxel::testing
