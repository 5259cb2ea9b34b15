#pragma once

#include "chess_mentor/notation.h"

namespace oxel::testing {

inline constexpr std::string_view kBusyMiddlegame = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -";

/// A FEN, or a line from the start position.
inline ChessPosition position_of(std::string_view text) {
  return (text.contains('/') ? parse_fen(text) : position_after_san_line(text)).value();
}

}  // namespace oxel::testing
