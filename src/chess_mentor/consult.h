#pragma once

/// The consult: how players of the user's strength fare with the moves of a position, against how masters do.

#include <optional>
#include <string_view>

#include "chess_mentor/mentor_report.h"
#include "chess_mentor/session.h"

namespace oxel {

inline constexpr std::string_view kItalianLine = "1. e4 e5 2. Nf3 Nc6 3. Bc4";
inline constexpr std::string_view kTransposedItalianLine = "1. Nf3 Nc6 2. e4 e5 3. Bc4";
inline constexpr std::string_view kFegatelloLine = "1. e4 e5 2. Nf3 Nc6 3. Bc4 Nf6 4. Ng5 d5 5. exd5";
inline constexpr std::string_view kQueensGambitLine = "1. d4 d5 2. c4 e6 3. Nc3 Nf6 4. Bg5 Nbd7";
inline constexpr std::string_view kSicilianLine = "1. e4 c5 2. Nf3 d6 3. d4 cxd4 4. Nxd4 Nf6 5. Nc3";

/// Consults the `fen`; if that is blank the position after `moves`; if that is blank too the Fegatello line.
Result<ChessMentorReport> try_consult_chess_position(const ChessMentorSession& session, std::string_view moves,
                                                     std::string_view fen, Elo user_elo);

/// The same for callers that must have an answer: a broken FEN is the start position, and a line ends before its
/// first illegal move.
ChessMentorReport consult_chess_position(const ChessMentorSession& session, std::string_view moves,
                                         std::string_view fen, Elo user_elo,
                                         std::optional<PgnIngestReport> ingest = {});

ChessMentorReport default_chess_consult(const ChessMentorSession& session);

}  // namespace oxel
