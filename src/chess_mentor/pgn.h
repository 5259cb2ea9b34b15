#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chess_mentor/opening_graph.h"

namespace oxel {

struct PgnGame {
  /// The Opening tag, else the Event tag.
  std::string label = "Ingestierte PGN-Partie";
  std::string eco_code = "C50";
  /// The Result tag, else the token that ends the moves.
  std::string result = "*";
  Elo white_elo = kDefaultElo;
  Elo black_elo = kDefaultElo;
  /// It has a FEN tag.
  bool starts_elsewhere = false;
  /// As written, on one line.
  std::string movetext;
  /// Without numbers, marks, comments, glyphs and variations. Nobody has checked yet that these are moves.
  Texts main_line;

  Elo average_elo() const { return static_cast<Elo>((white_elo + black_elo) / 2); }
};

/// A game begins at an Event tag that follows moves. Never fails: prose is a game whose moves make no sense.
std::vector<PgnGame> read_pgn_games(std::string_view text);

}  // namespace oxel
