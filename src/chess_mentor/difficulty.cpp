/*
 * Loads the four levels once from a JSON asset and finds them by name or by difficulty, whose
 * numeric value is the index into the array.
 */
#include "chess_mentor/difficulty.h"

#include "support/assets.h"

namespace oxel {

const std::array<ChessLevel, 4>& chess_levels() {
  static const auto levels = read_asset<std::array<ChessLevel, 4>>("chess_mentor/levels.json");
  return levels;
}

const ChessLevel& chess_level(ChessDifficulty difficulty) { return chess_levels()[std::to_underlying(difficulty)]; }

ChessDifficulty parse_chess_difficulty(std::string_view text) {
  const std::string name = to_lower(trim(text));
  // The first match wins, so a name shared by two levels means the lower.
  for (std::size_t index = 0; index < chess_levels().size(); ++index)
    if (is_one_of(name, chess_levels()[index].names)) return static_cast<ChessDifficulty>(index);
  return ChessDifficulty::Medium;
}

}  // namespace oxel
