#pragma once

/// The JSON file that extends the opening graph.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chess_mentor/opening_graph.h"

namespace oxel {

struct ChessMentorSession;

struct ChessTacticalPuzzleEntry {
  std::string puzzle_id;
  std::string puzzle_fen_hash;
  std::string puzzle_canonical_fen;
  std::string trigger_move_san;
  std::string solution_move_san;
  std::string solution_move_uci;
  Elo rating = 0;
  std::int32_t popularity = 0;
  std::string themes;
  std::string opening_tags;
  std::string comment_de;
};
BOOST_DESCRIBE_STRUCT(ChessTacticalPuzzleEntry, (),
                      (puzzle_id, puzzle_fen_hash, puzzle_canonical_fen, trigger_move_san, solution_move_san,
                       solution_move_uci, rating, popularity, themes, opening_tags, comment_de))

/// Version, time and counts are read but not checked.
struct ChessKaacSidecarPayload {
  std::string schema_version;
  std::uint64_t generated_at_unix = 0;
  std::uint64_t nodes_count = 0;
  std::uint64_t puzzles_count = 0;
  std::vector<ChessGraphPositionNode> nodes;
  std::vector<ChessTacticalPuzzleEntry> puzzles;

  static constexpr std::array kDefaulted{"generated_at_unix", "nodes_count", "puzzles_count", "nodes", "puzzles"};
};
BOOST_DESCRIBE_STRUCT(ChessKaacSidecarPayload, (),
                      (schema_version, generated_at_unix, nodes_count, puzzles_count, nodes, puzzles))

Result<ChessKaacSidecarPayload> parse_chess_sidecar(std::string_view text);

/// Relative to the working directory.
inline constexpr std::string_view kChessGraphFolder = "data/kaac_containers";

/// The file under `data/` of the working directory. It is optional, so a missing or broken one is silently nothing.
std::optional<ChessKaacSidecarPayload> load_default_chess_sidecar();

/// Adds the positions, move orders and moves that the session lacks, replaces its puzzles, and returns the number of
/// new positions. Without a path it takes the default file as it was when first needed; an empty path names no file.
/// A path must lead to a ".json" file below `kChessGraphFolder`; others are refused without being looked at, as the
/// path comes from a request. A failure changes nothing.
Result<std::uint64_t> merge_chess_graph_sidecar(ChessMentorSession& session, const std::optional<std::string>& path);

}  // namespace oxel
