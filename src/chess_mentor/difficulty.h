#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "chess_mentor/opening_graph.h"

namespace oxel {

enum class ChessDifficulty : std::uint8_t { Easy, Medium, WorldClass, Grandmaster };

/// A level as it is offered to the user.
struct ChessDifficultyOption {
  std::string id;
  std::string label_de;
  Elo elo = 0;
  std::string badge_de;
  std::string description_de;
};
BOOST_DESCRIBE_STRUCT(ChessDifficultyOption, (), (id, label_de, elo, badge_de, description_de))

struct ChessLevel : ChessDifficultyOption {
  std::string title_de;
  /// What a request may call it, in lower case.
  Texts names;
  /// Plies behind the move that is being chosen.
  int search_depth = 0;
  bool quiescence = false;
  /// Whose openings it plays.
  EloBracket bracket = kReferenceBracket;
};
BOOST_DESCRIBE_STRUCT(ChessLevel, (ChessDifficultyOption), (title_de, names, search_depth, quiescence, bracket))

/// In the order of `ChessDifficulty`.
const std::array<ChessLevel, 4>& chess_levels();
const ChessLevel& chess_level(ChessDifficulty difficulty);

/// Medium for a text that names no level.
ChessDifficulty parse_chess_difficulty(std::string_view text);

}  // namespace oxel
