/*
 * Reads opening graphs and puzzles from JSON files and merges them into a session. A file is read
 * and parsed completely before the merge begins, so a failure leaves the session as it was.
 * Merging adds to the graph without overwriting what a stored position already says, whereas
 * puzzles with the same hash are replaced.
 */
#include "chess_mentor/graph_file.h"

#include <algorithm>

#include "chess_mentor/session.h"
#include "support/files.h"
#include "support/json_reader.h"

namespace oxel {
namespace {

Result<ChessKaacSidecarPayload> read_sidecar(const std::string& path) {
  Result<std::string> text = read_file(path);
  // Invalid text is turned into a read error, so both kinds of failure get the same message with
  // the path. `load_default_chess_sidecar` later asks the returned error whether the file was not
  // found, so wrapping it must keep that property.
  if (text && !is_valid_utf8(*text)) text = fail("not valid UTF-8");
  if (!text) return fail("Fehler beim Lesen von {}: {}", path, text.error());
  Result<ChessKaacSidecarPayload> payload = parse_chess_sidecar(*text);
  if (!payload) return fail("Ungültiges Chess-KAAC-Sidecar-JSON in {}: {}", path, payload.error());
  return payload;
}

// What is stored wins: a move already known keeps its own statistics and comment, and nothing is
// summed. Merging the same file twice therefore does not double any counts.
void extend_node(ChessGraphPositionNode& stored, const ChessGraphPositionNode& incoming) {
  for (const std::string& order : incoming.known_transposition_move_orders)
    if (!is_one_of(order, stored.known_transposition_move_orders))
      stored.known_transposition_move_orders.push_back(order);
  for (const ChessGraphMoveEdge& edge : incoming.outgoing_moves) {
    const auto is_same = [&](const ChessGraphMoveEdge& known) { return known.is_move(edge.move_san, edge.move_uci); };
    if (std::ranges::none_of(stored.outgoing_moves, is_same)) stored.outgoing_moves.push_back(edge);
  }
}

std::uint64_t merge_payload(ChessMentorSession& session, const ChessKaacSidecarPayload& payload) {
  const std::size_t nodes_before = session.opening_graph.size();
  // `try_emplace` copies a node only if its hash is new. A hash that occurs twice in the payload
  // extends the first copy and counts as one new position.
  for (const ChessGraphPositionNode& node : payload.nodes)
    if (const auto [stored, is_new] = session.opening_graph.try_emplace(node.fen_hash, node); !is_new)
      extend_node(stored->second, node);
  for (const ChessTacticalPuzzleEntry& puzzle : payload.puzzles)
    session.tactical_puzzles[puzzle.puzzle_fen_hash] = puzzle;
  return session.opening_graph.size() - nodes_before;
}

}  // namespace

Result<ChessKaacSidecarPayload> parse_chess_sidecar(std::string_view text) {
  return read_json<ChessKaacSidecarPayload>(text);
}

std::optional<ChessKaacSidecarPayload> load_default_chess_sidecar() {
  for (const std::string root : {"", "../../"}) {
    const std::string path = root + "data/kaac_containers/chess/chess-mentor-graph.kaac.json";
    Result<ChessKaacSidecarPayload> payload = read_sidecar(path);
    // Only a missing file leads on to the second folder; one that is there but cannot be used ends
    // the search with nothing.
    if (!payload && payload.error().is_not_found()) continue;
    return payload ? std::optional(std::move(*payload)) : std::nullopt;
  }
  return std::nullopt;
}

Result<std::uint64_t> merge_chess_graph_sidecar(ChessMentorSession& session, const std::optional<std::string>& path) {
  if (!path) {
    // Loaded once per process, and a failure is remembered too: a default file that appears or
    // changes later is not noticed until a restart.
    static const std::optional<ChessKaacSidecarPayload> default_payload = load_default_chess_sidecar();
    return default_payload ? merge_payload(session, *default_payload) : 0;
  }
  if (path->empty()) return 0;
  if (!path->ends_with(".json") || !is_within(*path, kChessGraphFolder))
    return fail("Ein Eröffnungsgraph wird nur aus dem Ordner {} gelesen, als Datei mit der Endung .json.",
                kChessGraphFolder);
  OXEL_ASSIGN(const ChessKaacSidecarPayload payload, read_sidecar(*path));
  return merge_payload(session, payload);
}

}  // namespace oxel
