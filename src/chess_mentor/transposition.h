#pragma once

#include <string_view>

#include "chess_mentor/mentor_report.h"
#include "chess_mentor/session.h"

namespace oxel {

/// Whether two lines from the start position end in the same one. A line with an illegal move is an error.
Result<ChessTranspositionProof> prove_transposition(std::string_view sequence_a, std::string_view sequence_b);

/// That proof, followed by the consult of the position in which the second line ends.
Result<ChessMentorReport> consult_transposition(const ChessMentorSession& session, std::string_view sequence_a,
                                                std::string_view sequence_b, Elo user_elo);

}  // namespace oxel
