/*
 * Names moves and plays them from their records. Each pseudo-legal move that passes `is_legal`
 * becomes a record with its UCI and SAN text. The SAN is worked out from the position before the
 * move, so a move must be described before it is played. Playing a record rebuilds the board move
 * from its squares, pieces and flags; the UCI and SAN strings take no part in that.
 */
#include "chess_mentor/move.h"

namespace oxel {
namespace {

/// As much of the origin as tells the move from those of like pieces to the same square.
std::string disambiguation(const ChessPosition& position, const BoardMove& move) {
  bool has_rival = false;
  bool shares_file = false;
  bool shares_rank = false;
  for (const BoardMove& rival : pseudo_legal_moves(position)) {
    if (rival.piece != move.piece || rival.to != move.to || rival.from == move.from) continue;
    // A pinned piece cannot make the move, so it must not force a hint.
    if (!is_legal(position, rival)) continue;
    has_rival = true;
    shares_file |= rival.from.col == move.from.col;
    shares_rank |= rival.from.row == move.from.row;
  }
  if (!has_rival) return "";
  // Knights on b1 and f3 that both reach d2 share no file, so the file is enough: "Nbd2".
  if (!shares_file) return {move.from.file()};
  // Rooks on a1 and a5 share the file, so the first one's move to a3 is "R1a3".
  if (!shares_rank) return {move.from.rank()};
  // Queens on e4, h1 and h4 can all reach e1. The one on h4 shares its rank with one rival and its
  // file with the other, so it needs both: "Qh4e1".
  return move.from.text();
}

std::string san_without_mark(const ChessPosition& position, const BoardMove& move) {
  if (move.is_castling) return move.to.file() == 'g' ? "O-O" : "O-O-O";
  std::string san;
  if (kind_of(move.piece) != 'P')
    san = to_utf8(kind_of(move.piece)) + disambiguation(position, move);
  else if (move.captured)
    san = move.from.file();
  if (move.captured) san += 'x';
  san += move.to.text();
  if (move.promotion) san += '=' + to_utf8(kind_of(*move.promotion));
  return san;
}

const char* check_mark(const ChessPosition& position, const BoardMove& move) {
  // Stalemate gets no mark, since a move without check returns here before replies are looked for.
  if (!gives_check(position, move)) return "";
  return has_legal_move(position_after(position, move)) ? "+" : "#";
}

std::optional<FenLetter> as_letter(std::optional<ChessPiece> piece) {
  return piece.transform([](ChessPiece value) { return FenLetter{value}; });
}

std::optional<ChessPiece> as_piece(std::optional<FenLetter> letter) {
  return letter.transform([](FenLetter present) { return present.value; });
}

}  // namespace

ChessMove describe_move(const ChessPosition& position, const BoardMove& move) {
  return {.uci = move.from.text() + move.to.text() + (move.promotion ? to_ascii_lower(to_utf8(*move.promotion)) : ""),
          .san = san_without_mark(position, move) + check_mark(position, move),
          .from_sq = move.from.text(),
          .to_sq = move.to.text(),
          .piece = {move.piece},
          .captured = as_letter(move.captured),
          .promotion = as_letter(move.promotion),
          .is_castling = move.is_castling,
          .is_en_passant = move.is_en_passant};
}

std::vector<ChessMove> legal_moves(const ChessPosition& position) {
  std::vector<ChessMove> moves;
  for (const BoardMove& move : pseudo_legal_moves(position))
    if (is_legal(position, move)) moves.push_back(describe_move(position, move));
  return moves;
}

void apply_chess_move(ChessPosition& position, const ChessMove& move) {
  apply_move_to_board(position,
                      {square_named(move.from_sq).value(), square_named(move.to_sq).value(), move.piece.value,
                       as_piece(move.captured), as_piece(move.promotion), move.is_castling, move.is_en_passant});
}

ChessPosition position_after(ChessPosition position, const ChessMove& move) {
  apply_chess_move(position, move);
  return position;
}

}  // namespace oxel
