/*
 * Assembles a fresh session in a fixed order: the seed graph, then the sidecar merged into it, and
 * last the first game view, which is built from the session.
 */
#include "chess_mentor/session.h"

#include "chess_mentor/texts.h"

namespace oxel {

ChessMentorSession build_default_chess_session() {
  constexpr std::uint64_t kNominalLatencyUs = 12;
  ChessMentorSession session{.mentor_commentary_de = kChessTexts.text("welcome"),
                             .opening_graph = seed_opening_graph()};
  // The result is dropped so that a failed merge does not prevent a session.
  std::ignore = merge_chess_graph_sidecar(session, std::nullopt);
  session.cached_view = build_chess_game_view(session, ChessGameAction::Status, std::nullopt, kNominalLatencyUs);
  return session;
}

}  // namespace oxel
