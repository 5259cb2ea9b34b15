#include "chess_mentor/routes.h"

#include "chess_mentor/consult.h"
#include "chess_mentor/game.h"
#include "chess_mentor/ingest.h"
#include "chess_mentor/presets.h"
#include "chess_mentor/transposition.h"
#include "support/assets.h"

namespace oxel {
namespace {

/// A few hundred games. Replaying more at once would keep the other demonstrators waiting for the lock too long.
constexpr std::size_t kMaxMentorBodyKib = 256;

std::optional<Elo> requested_elo(JsonView body) {
  return body["user_elo"].count().transform([](std::uint64_t elo) { return saturating_cast<Elo>(elo); });
}

Result<ChessMentorReport> reload_graph(ChessMentorSession& session, JsonView body) {
  OXEL_TRY(merge_chess_graph_sidecar(session, body["kaac_json_path"].text()));
  ChessMentorReport report = default_chess_consult(session);
  report.action_executed = "reload_kaac";
  return report;
}

Result<ChessMentorReport> run_mentor_action(ChessMentorSession& session, std::string_view action, JsonView body) {
  const Elo elo = requested_elo(body).value_or(kDefaultElo);
  if (action == "load_preset")
    return load_chess_preset(session, body["preset_id"].text_or("two_knights_fegatello_trap"), elo);
  if (action == "reload_kaac") return reload_graph(session, body);
  if (action == "verify_transposition")
    return consult_transposition(session, body["sequence_a"].text_or(kItalianLine),
                                 body["sequence_b"].text_or(kTransposedItalianLine), elo);
  if (action == "ingest_pgn")
    return ingest_pgn_games(session, body.first_of("pgn_text", "pgn").text_or(asset("chess_mentor/sample_games.pgn")),
                            elo);
  return try_consult_chess_position(session, body.first_of("move_sequence", "moves").text_or(""),
                                    body["fen"].text_or(""), elo);
}

Result<ChessGameView> run_game_action(ChessMentorSession& session, JsonView body) {
  const std::string action = body["action"].text_or("new_game");
  if (is_one_of(action, {"new_game", "start", "reset"}))
    return start_new_chess_game(session, body["difficulty"].text_or("medium"),
                                body.first_of("user_color", "color").text_or("white"),
                                requested_elo(body).value_or(kDefaultElo), body["preset_id"].text());
  if (is_one_of(action, {"play_move", "move"}))
    return play_user_move(session, body.first_of("mv", "move", "uci", "san").text_or("e2e4"), body["difficulty"].text(),
                          requested_elo(body));
  if (action == "undo") return undo_move_pair(session);
  if (action == "hint") return chess_mentor_hint(session);
  return current_chess_game_view(session);
}

Router::Handler mentor_handler(GuardedView<ChessMentorSession> chess, std::string_view default_action) {
  return [chess, default_action](const Request& request) {
    if (request.body_text.size() > kMaxMentorBodyKib << 10)
      return error_reply(fmt::format("Die Anfrage ist größer als {} KiB. Bitte sende die Partien in mehreren Teilen.",
                                     kMaxMentorBodyKib));
    const std::string action = request.body()["action"].text_or(default_action);
    return json_reply(run_mentor_action(*chess.lock(), action, request.body()));
  };
}

}  // namespace

void mount_chess_routes(Router& router, GuardedView<ChessMentorSession> chess) {
  router.get("/api/demo/chess", [chess](const Request&) { return json_reply(default_chess_consult(*chess.lock())); });
  router.post("/api/demo/chess", mentor_handler(chess, "consult_position"));
  router.post("/api/demo/chess/ingest-pgn", MalformedBody::IsRefused, mentor_handler(chess, "ingest_pgn"));
  router.get("/api/demo/chess/game",
             [chess](const Request&) { return json_reply(current_chess_game_view(*chess.lock())); });
  router.post("/api/demo/chess/game",
              [chess](const Request& request) { return json_reply(run_game_action(*chess.lock(), request.body())); });
}

}  // namespace oxel
