/*
 * Plays a game between the user and the engine within one session. Position and histories change
 * together through `play` and `take_back`, and the actions a user asks for end, when they succeed,
 * in `publish`, which keeps the finished view for later status requests. The move histories run in
 * parallel, while `fen_history` has to hold one entry more, the position before the first move, so
 * that an earlier ply can be restored from it. Judging a move and finding its graph edge need the
 * position before that move, so both come ahead of `play`.
 */
#include "chess_mentor/game.h"

#include <algorithm>

#include "chess_mentor/engine.h"
#include "chess_mentor/notation.h"
#include "chess_mentor/texts.h"
#include "support/clock.h"

namespace oxel {
namespace {

/// A move that loses more than this against the best one is called inaccurate.
constexpr Centipawns kTolerableLoss = 160;

Elo playable_elo(Elo elo) { return std::clamp<Elo>(elo, 800, 2850); }

// Whatever is not one of the three words for Black, in any ASCII case, means White, so an empty or
// misspelled colour is no error.
ChessColor parse_color(std::string_view text) {
  return is_one_of(to_ascii_lower(text), {"b", "schwarz", "black"}) ? ChessColor::Black : ChessColor::White;
}

bool is_engines_turn(const ChessMentorSession& session) { return session.position.mover() != session.user_color; }

// Comes last in an action, because later changes to the session would be absent from the cached
// view. The time is read before the view is built, so the latency leaves that work out.
ChessGameView publish(ChessMentorSession& session, ChessGameAction action, const Stopwatch& stopwatch,
                      const std::optional<ChessMove>& hint = {}) {
  return session.cached_view.emplace(build_chess_game_view(session, action, hint, stopwatch.elapsed_us()));
}

// `move` must belong to the current position and carry its SAN and UCI already. The FEN is taken
// after the move, so the last entry of `fen_history` is the current position.
void play(ChessMentorSession& session, const ChessMove& move) {
  apply_chess_move(session.position, move);
  session.move_history_san.push_back(move.san);
  session.move_history_uci.push_back(move.uci);
  session.fen_history.push_back(full_fen(session.position));
}

// Needs `plies` to be at most the number of moves played, since the unsigned sizes would wrap.
// Taking back 6 of 6 moves leaves one FEN, the starting one, for `back()` to read.
void take_back(ChessMentorSession& session, std::size_t plies) {
  for (Texts* history : {&session.move_history_san, &session.move_history_uci, &session.fen_history})
    history->resize(history->size() - plies);
  session.position = parse_fen(session.fen_history.back()).value();
  session.last_user_move.reset();
  session.last_oxel_move.reset();
}

void play_preset(ChessMentorSession& session, const std::string& preset_id) {
  static const auto lines = read_asset<std::map<std::string, std::string>>("chess_mentor/game_presets.json");
  const auto line = lines.find(preset_id);
  if (line == lines.end()) return;
  // Each token is read in the position reached so far; one that yields no move is passed over, and
  // the next is tried in the same position.
  for (const std::string_view token : split_words(line->second))
    if (const auto move = parse_user_move(session.position, token)) play(session, *move);
}

std::optional<std::string> judge_by_graph(const ChessMentorSession& session, const ChessMove& move) {
  const ChessGraphPositionNode* node = find_graph_node(session.opening_graph, session.position);
  const ChessGraphMoveEdge* edge = find_graph_edge(node, move);
  // An edge is found only within a node, so this one test covers both pointers. Returning nothing
  // sends `judge` to the engine.
  if (edge == nullptr) return std::nullopt;
  const ChessColor mover = session.position.mover();
  const EloMoveBucketStats peers = edge->stats({bracket_of(session.user_elo), kReferenceBracket});
  const EloMoveBucketStats masters = edge->stats({kMasterBracket});
  return kChessTexts.fill("graph_move", node->eco_code, node->opening_name_de, move.san, edge->tactical_classification,
                          peers.score(mover), peers.games_count, masters.score(mover), masters.games_count,
                          edge->pedagogical_comment_de);
}

std::string judge_by_engine(const ChessMentorSession& session, const ChessMove& move) {
  const ChessPosition& position = session.position;
  // The user's move is legal, so the engine has at least one to choose from and the result can be
  // dereferenced. The level is fixed, so the verdict does not depend on the opponent's strength.
  const ChessMove best = *choose_engine_move(session.opening_graph, position, ChessDifficulty::Grandmaster).best_move;
  if (best.uci == move.uci) return kChessTexts.fill("strong_move", move.san);
  // Both moves are scored by the same function to make them comparable. Scores of 40 and 240 give
  // -200, which is below -160 and is passed on as -2.0 pawns; exactly -160 still counts as solid.
  const Centipawns delta = score_of_move(position, move) - score_of_move(position, best);
  if (delta < -kTolerableLoss) return kChessTexts.fill("inaccurate_move", move.san, delta / 100.0, best.san, best.uci);
  return kChessTexts.fill("solid_move", move.san, best.san);
}

/// A legal move that has not been played yet.
std::string judge(const ChessMentorSession& session, const ChessMove& move) {
  const std::optional<std::string> known = judge_by_graph(session, move);
  return known ? *known : judge_by_engine(session, move);
}

std::string answer_or_end(ChessMentorSession& session) {
  const ChessGameStatus status = chess_game_status(session.position);
  if (status != ChessGameStatus::InProgress) return kChessTexts.fill("game_over", json_name(status));
  // A game in progress has a legal move, so there is a reply to unwrap.
  return play_engine_reply(session).value();
}

}  // namespace

ChessGameView current_chess_game_view(ChessMentorSession& session) {
  constexpr std::uint64_t kNominalLatencyUs = 10;
  // Builds a view only while no action has left one; otherwise the last action's view comes back
  // unchanged, with its action and hint.
  if (!session.cached_view)
    session.cached_view = build_chess_game_view(session, ChessGameAction::Status, {}, kNominalLatencyUs);
  return *session.cached_view;
}

ChessGameView start_new_chess_game(ChessMentorSession& session, std::string_view difficulty, std::string_view color,
                                   Elo user_elo, const std::optional<std::string>& preset_id) {
  const Stopwatch stopwatch;
  // Rewinding comes first, because the preset is played from the starting position and the
  // histories must hold only the new game.
  take_back(session, session.move_history_san.size());
  session.user_color = parse_color(color);
  session.user_elo = playable_elo(user_elo);
  session.difficulty = parse_chess_difficulty(difficulty);
  if (preset_id) play_preset(session, *preset_id);

  const ChessLevel& level = chess_level(session.difficulty);
  session.mentor_commentary_de =
      kChessTexts.fill("new_game", session.user_color == ChessColor::White ? "Weiß ♔" : "Schwarz ♚", user_elo,
                       level.title_de, level.elo);
  // The reply's text is dropped, so the commentary stays the greeting. This applies to a user with
  // Black and no preset, or to a preset that stops on the engine's turn.
  if (is_engines_turn(session)) play_engine_reply(session);
  return publish(session, ChessGameAction::NewGame, stopwatch);
}

Result<ChessGameView> play_user_move(ChessMentorSession& session, std::string_view move_text,
                                     const std::optional<std::string>& difficulty, std::optional<Elo> user_elo) {
  const Stopwatch stopwatch;
  if (difficulty) session.difficulty = parse_chess_difficulty(*difficulty);
  if (user_elo) session.user_elo = playable_elo(*user_elo);
  const std::optional<ChessMove> move = parse_user_move(session.position, move_text);
  if (!move)
    return fail("Illegaler oder nicht erkannter Schachzug '{}' in Stellung {}", move_text,
                canonical_position_key(session.position));

  // Judged before it is played, as the graph lookup and the scores start from the position the
  // user had in front of them.
  const std::string judgement = judge(session, *move);
  play(session, *move);
  session.last_user_move = move;
  // Cleared so that a move that ends the game does not leave the engine's previous reply on show;
  // `answer_or_end` sets it again if the engine moves.
  session.last_oxel_move.reset();
  session.mentor_commentary_de = judgement + "\n\n" + answer_or_end(session);
  return publish(session, ChessGameAction::PlayMove, stopwatch);
}

std::optional<std::string> play_engine_reply(ChessMentorSession& session) {
  const auto [move, evaluation] = choose_engine_move(session.opening_graph, session.position, session.difficulty);
  if (!move) return std::nullopt;
  // The edge and the hash belong to the position the engine moves from, so the note has to be made
  // before `play`.
  const ChessGraphMoveEdge* edge = find_graph_edge(find_graph_node(session.opening_graph, session.position), *move);
  const std::string book_note =
      edge ? kChessTexts.fill("engine_reply_book", fen_hash(session.position), edge->pedagogical_comment_de) : "";
  play(session, *move);
  session.last_oxel_move = move;
  const ChessLevel& level = chess_level(session.difficulty);
  return kChessTexts.fill("engine_reply", level.title_de, level.elo, move->san, move->from_sq, move->to_sq,
                          evaluation / 100.0, book_note);
}

// Asks at grandmaster level whatever the session's level is, and plays nothing. Without a legal
// move the commentary stays as it was. The other actions publish no hint, so the next one drops it
// from the view.
ChessGameView chess_mentor_hint(ChessMentorSession& session) {
  const Stopwatch stopwatch;
  const auto [move, evaluation] =
      choose_engine_move(session.opening_graph, session.position, ChessDifficulty::Grandmaster);
  if (move) {
    const ChessGraphPositionNode* node = find_graph_node(session.opening_graph, session.position);
    const ChessGraphMoveEdge* edge = find_graph_edge(node, *move);
    const std::string book_note =
        edge ? fmt::format(" ({} – {})", node->opening_name_de, edge->pedagogical_comment_de) : "";
    session.mentor_commentary_de =
        kChessTexts.fill("hint", move->san, move->from_sq, move->to_sq, evaluation / 100.0, book_note);
  }
  return publish(session, ChessGameAction::Hint, stopwatch, move);
}

ChessGameView undo_move_pair(ChessMentorSession& session) {
  const Stopwatch stopwatch;
  // It is the engine's turn only if the game ended before it could reply, and then one ply goes
  // back; otherwise its reply and the user's move both go. A user with Black who has seen just the
  // engine's first move has 1 ply, fewer than 2, so no move is taken back.
  const std::size_t plies = is_engines_turn(session) ? 1 : 2;
  take_back(session, plies <= session.move_history_san.size() ? plies : 0);
  session.mentor_commentary_de = kChessTexts.text("undo");
  return publish(session, ChessGameAction::Undo, stopwatch);
}

}  // namespace oxel
