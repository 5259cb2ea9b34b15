/*
 * Connects the chess requests to the session and turns each result into a JSON reply. A POST body
 * names an action, a table finds its function, and that function fills absent fields with defaults
 * before calling the code that does the work. An action missing from the tables is no error: it
 * consults the position or shows the game. All routes share one session, and each handler takes
 * the lock within the expression that builds its reply.
 */
#include "chess_mentor/routes.h"

#include "chess_mentor/consult.h"
#include "chess_mentor/game.h"
#include "chess_mentor/ingest.h"
#include "chess_mentor/presets.h"
#include "chess_mentor/transposition.h"
#include "routing/action_table.h"
#include "support/assets.h"

namespace oxel {
namespace {

/// A few hundred games. Replaying more at once would keep the other demonstrators waiting for the lock too long.
constexpr std::size_t kMaxMentorBodyKib = 256;

// Stays empty when the body has no usable number, so a caller can tell "not given" from a rating.
// A number too large for `Elo` is clamped, not wrapped.
std::optional<Elo> requested_elo(JsonView body) {
  return body["user_elo"].count().transform([](std::uint64_t elo) { return saturating_cast<Elo>(elo); });
}

// The merge has to come first, since the report is drawn from the session's graph. The report is
// that of a default consultation, so its action is overwritten with the one that really ran.
Result<ChessMentorReport> reload_graph(ChessMentorSession& session, JsonView body) {
  OXEL_TRY(merge_chess_graph_sidecar(session, body["kaac_json_path"].text()));
  ChessMentorReport report = default_chess_consult(session);
  report.action_executed = ChessMentorAction::ReloadKaac;
  return report;
}

Elo elo_or_default(JsonView body) { return requested_elo(body).value_or(kDefaultElo); }

Result<ChessMentorReport> load_preset(ChessMentorSession& session, JsonView body) {
  return load_chess_preset(session, body["preset_id"].text_or("two_knights_fegatello_trap"), elo_or_default(body));
}

// Each sequence falls back on its own: a body with only one of them compares it with the built-in
// line of the other.
Result<ChessMentorReport> verify_transposition(ChessMentorSession& session, JsonView body) {
  return consult_transposition(session, body["sequence_a"].text_or(kItalianLine),
                               body["sequence_b"].text_or(kTransposedItalianLine), elo_or_default(body));
}

// The games may come under either name; without them the sample file is ingested.
Result<ChessMentorReport> ingest_pgn(ChessMentorSession& session, JsonView body) {
  return ingest_pgn_games(session, body.first_of("pgn_text", "pgn").text_or(asset("chess_mentor/sample_games.pgn")),
                          elo_or_default(body));
}

const RouteAction<Result<ChessMentorReport> (*)(ChessMentorSession&, JsonView body)> kMentorActions[] = {
    {{"load_preset"}, load_preset},
    {{"reload_kaac"}, reload_graph},
    {{"verify_transposition"}, verify_transposition},
    {{"ingest_pgn"}, ingest_pgn},
};

/// Any other action consults the position.
Result<ChessMentorReport> run_mentor_action(ChessMentorSession& session, std::string_view action, JsonView body) {
  if (const auto run = find_route_action(kMentorActions, action)) return (*run)(session, body);
  return try_consult_chess_position(session, body.first_of("move_sequence", "moves").text_or(""),
                                    body["fen"].text_or(""), elo_or_default(body));
}

Result<ChessGameView> start_game(ChessMentorSession& session, JsonView body) {
  return start_new_chess_game(session, body["difficulty"].text_or("medium"),
                              body.first_of("user_color", "color").text_or("white"), elo_or_default(body),
                              body["preset_id"].text());
}

// Unlike `start_game`, this passes an absent difficulty or rating on as absent, so that
// `play_user_move` can tell it was not given.
Result<ChessGameView> play_move(ChessMentorSession& session, JsonView body) {
  return play_user_move(session, body.first_of("mv", "move", "uci", "san").text_or("e2e4"), body["difficulty"].text(),
                        requested_elo(body));
}

// A lambda without captures converts to the plain function pointer of the table, which lets these
// two ignore the body.
const RouteAction<Result<ChessGameView> (*)(ChessMentorSession&, JsonView body)> kGameActions[] = {
    {{"new_game", "start", "reset"}, start_game},
    {{"play_move", "move"}, play_move},
    {{"undo"}, [](ChessMentorSession& session, JsonView) -> Result<ChessGameView> { return undo_move_pair(session); }},
    {{"hint"},
     [](ChessMentorSession& session, JsonView) -> Result<ChessGameView> { return chess_mentor_hint(session); }},
};

/// Any other action shows the game.
Result<ChessGameView> run_game_action(ChessMentorSession& session, JsonView body) {
  // A body without an action starts a new game, whereas one with an unknown action only shows the
  // current game.
  const std::string action = body["action"].text_or("new_game");
  if (const auto run = find_route_action(kGameActions, action)) return (*run)(session, body);
  return current_chess_game_view(session);
}

// The handler keeps `default_action` as a view and outlives this call, so pass a literal or other
// text that lives as long as the router.
Router::Handler mentor_handler(GuardedView<ChessMentorSession> chess, std::string_view default_action) {
  return [chess, default_action](const Request& request) {
    // The limit is 256 << 10 = 262144 bytes, and a body of exactly that size still passes.
    // Refusing here comes before the lock is taken.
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
  // Only the default action differs from the route above: a body that names another action gets
  // that one here too.
  router.post("/api/demo/chess/ingest-pgn", MalformedBody::IsRefused, mentor_handler(chess, "ingest_pgn"));
  router.get("/api/demo/chess/game",
             [chess](const Request&) { return json_reply(current_chess_game_view(*chess.lock())); });
  router.post("/api/demo/chess/game",
              [chess](const Request& request) { return json_reply(run_game_action(*chess.lock(), request.body())); });
}

}  // namespace oxel
