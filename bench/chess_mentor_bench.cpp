#include <benchmark/benchmark.h>

#include "chess_mentor/engine.h"
#include "chess_mentor/game.h"

namespace oxel {
namespace {

/// All 32 pieces, 48 moves, and captures everywhere.
ChessPosition busy_middlegame() {
  return parse_fen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -").value();
}

void grandmaster_reply(benchmark::State& state) {
  const ChessPosition position = busy_middlegame();
  for (auto _ : state) benchmark::DoNotOptimize(choose_engine_move({}, position, ChessDifficulty::Grandmaster));
}
BENCHMARK(grandmaster_reply)->Unit(benchmark::kMillisecond);

/// What the user waits for: the judgement of a move, the reply to it and the view.
void grandmaster_turn(benchmark::State& state) {
  for (auto _ : state) {
    ChessMentorSession session{.position = busy_middlegame(), .difficulty = ChessDifficulty::Grandmaster};
    benchmark::DoNotOptimize(play_user_move(session, "a3").value());
  }
}
BENCHMARK(grandmaster_turn)->Unit(benchmark::kMillisecond);

/// Part of every start of the program.
void seed_session(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(build_default_chess_session());
}
BENCHMARK(seed_session)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace oxel
