#pragma once

#include <string_view>

#include "chess_mentor/mentor_report.h"
#include "chess_mentor/session.h"

namespace oxel {

/// Adds the main line of every game to the graph, up to its first illegal move, and counts its result in the bracket
/// of its players. A game of unknown result adds no statistics; one that starts from a FEN is left out. The report is
/// that of a built-in line, with `pgn_ingest_report` filled.
ChessMentorReport ingest_pgn_games(ChessMentorSession& session, std::string_view pgn, Elo user_elo);

}  // namespace oxel
