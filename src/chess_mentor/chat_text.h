#pragma once

/// Finding chess in what a person writes.

#include <optional>
#include <string>
#include <string_view>

#include "chess_mentor/opening_graph.h"
#include "reading/text_span.h"

namespace oxel {

/// The games in a message, without the words before them and with each tag on a line of its own.
std::optional<std::string> pgn_in_message(std::string_view message);

struct QuotedMoveLine {
  /// Legal from the start position, in English notation.
  std::string moves;
  /// As typed: the move at which the line broke off, if it did.
  std::optional<std::string> illegal_move;
  /// Where the line stands in the message, with its move numbers and the move that broke it off.
  TextSpan span;
};

/// A line of legal plies that begins with "1.", or of four without numbers ("e4 e5 sf3 sc6"), with
/// English or German piece letters, also in lower case. Where the message `asks_about_moves` ("nach e4 e5 sf3 was
/// spielt schwarz"), two plies without numbers make a line.
std::optional<QuotedMoveLine> move_line_in_message(std::string_view message, bool asks_about_moves = false);

/// A position described in words, "weiß: könig g1, turm a1, bauern f2 g2 h2; schwarzer könig g8", or with piece
/// letters, "weiß: Kg1 Ta1, schwarz: Kg8", as a FEN. The
/// side to move is the one that the writer plays ("hab weiss"), else White. Nothing unless each side has one king and
/// the side not to move is not in check.
std::optional<std::string> described_position_in_message(std::string_view message);

/// The piece that `message` names first, by its German or English name ("springer", "läufer", "rook"), as its
/// English letter: 'K', 'Q', 'R', 'B', 'N' or 'P'.
std::optional<char> piece_named_in(std::string_view message);

/// A number next to "Elo", "DWZ" or "Rating": "Elo 1850", "1850 Elo", "meine Elo ist 1850".
std::optional<Elo> elo_in_message(std::string_view lower_message);

}  // namespace oxel
