/*
 * Generates moves, detects attacks and plays moves on a position. Generation has two stages:
 * `PieceMoves` appends whatever a piece can reach, minding its king's safety only when castling,
 * and `is_legal` then plays the move on a copy of the board and looks at the king. One attack test
 * serves castling, legality and check. Playing a move relies on the flags the generator set on it
 * and verifies nothing, so a move belongs to the position it was generated for.
 */
#include "chess_mentor/rules.h"

#include <algorithm>
#include <span>

namespace oxel {
namespace {

using enum ChessColor;

struct Step {
  int rows;
  int cols;
};

// The sum may lie off the board, so test `on_board` before using it as an index.
constexpr ChessSquare operator+(ChessSquare square, Step step) {
  return {square.row + step.rows, square.col + step.cols};
}

constexpr Step kKnightSteps[] = {{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2}, {1, -2}, {1, 2}, {2, -1}, {2, 1}};
constexpr Step kKingSteps[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
constexpr Step kDiagonals[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
constexpr Step kStraights[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

constexpr int kKingCol = 4;
// Row 0 is Black's home row and row 7 White's, so White's pawns move towards smaller rows.
constexpr int home_row(ChessColor color) { return color == White ? 7 : 0; }
constexpr int forward(ChessColor color) { return color == White ? -1 : 1; }

/// `kNoPiece` when the ray leaves the board first.
ChessPiece first_piece_along(const ChessBoard& board, ChessSquare from, Step step) {
  for (ChessSquare square = from + step; square.on_board(); square = square + step)
    if (board[square] != kNoPiece) return board[square];
  return kNoPiece;
}

// Looks outward from the target: a knight attacks this square exactly when a knight's step from
// here lands on it. What stands on the square itself plays no part, so empty squares can be tested
// too, as castling needs.
bool is_attacked(const ChessBoard& board, ChessSquare square, ChessColor by) {
  const auto leaps = [&](std::span<const Step> steps, ChessPiece kind) {
    for (const Step step : steps)
      if ((square + step).on_board() && board[square + step] == piece_of(by, kind)) return true;
    return false;
  };
  const auto slides = [&](std::span<const Step> rays, ChessPiece kind) {
    for (const Step ray : rays) {
      const ChessPiece piece = first_piece_along(board, square, ray);
      // The queen is caught on both sets of rays and needs no search of her own.
      if (piece == piece_of(by, kind) || piece == piece_of(by, 'Q')) return true;
    }
    return false;
  };
  // Pawns capture forwards, so the attacker stands one row behind the square as its own side sees
  // it: a White pawn that attacks row 4 stands on row 5.
  const Step toward_pawns[] = {{-forward(by), -1}, {-forward(by), 1}};
  return slides(kDiagonals, 'B') || slides(kStraights, 'R') || leaps(kKnightSteps, 'N') || leaps(toward_pawns, 'P') ||
         leaps(kKingSteps, 'K');
}

bool is_king_attacked(const ChessBoard& board, ChessColor color) {
  // Only the one king that `find` returns is tested, even if the board holds several.
  const auto king = board.find(piece_of(color, 'K'));
  return king && is_attacked(board, *king, opponent(color));
}

void move_pieces(ChessBoard& board, const BoardMove& move) {
  board[move.from] = kNoPiece;
  board[move.to] = move.promotion.value_or(move.piece);
  // The captured pawn stands beside the origin, in the mover's row and the target's column, so
  // writing to the target does not remove it.
  if (move.is_en_passant) board[{move.from.row, move.to.col}] = kNoPiece;
  if (move.is_castling) {
    const ChessSquare corner{move.from.row, move.to.col > kKingCol ? 7 : 0};
    // The rook lands midway between the king's two squares: for a king going to column 6 it moves
    // from 7 to (4 + 6) / 2 = 5, for column 2 from 0 to 3. From an empty corner `kNoPiece` is
    // moved, which changes nothing.
    board[{move.from.row, (kKingCol + move.to.col) / 2}] = std::exchange(board[corner], kNoPiece);
  }
}

// The board is taken by value, so the trial move never touches the caller's position.
bool is_king_attacked_after(ChessBoard board, const BoardMove& move, ChessColor color) {
  move_pieces(board, move);
  return is_king_attacked(board, color);
}

void update_castling_rights(std::string& rights, const BoardMove& move) {
  static constexpr std::pair<ChessSquare, std::string_view> kCorners[] = {
      {{7, 0}, "Q"}, {{7, 7}, "K"}, {{0, 0}, "q"}, {{0, 7}, "k"}};
  if (move.piece == 'K') remove_castling_rights(rights, "KQ");
  if (move.piece == 'k') remove_castling_rights(rights, "kq");
  // Both ends count, because a right is lost when the rook leaves its corner and also when it is
  // captured there. A rook going from a1 to a8 removes "Q" and "q" at once.
  for (const auto& [corner, right] : kCorners)
    if (move.from == corner || move.to == corner) remove_castling_rights(rights, right);
}

/// Appends the moves of the piece on one square.
class PieceMoves {
 public:
  PieceMoves(const ChessPosition& position, ChessSquare from, BoardMoves& moves)
      : position_(position), board_(position.board), color_(position.mover()), from_(from), moves_(moves) {}

  void generate() {
    switch (kind_of(board_[from_])) {
      case 'P': return advance_pawn();
      case 'N': return leap(kKnightSteps);
      case 'B': return slide(kDiagonals);
      case 'R': return slide(kStraights);
      case 'Q': slide(kDiagonals); return slide(kStraights);
      case 'K': leap(kKingSteps); return castle();
    }
  }

 private:
  bool is_empty(ChessSquare square) const { return square.on_board() && board_[square] == kNoPiece; }
  // A king counts as an enemy like any other piece, so its capture is generated if the position
  // allows it.
  bool holds_enemy(ChessSquare square) const {
    return square.on_board() && board_[square] != kNoPiece && color_of(board_[square]) != color_;
  }
  bool is_safe(ChessSquare square) const { return !is_attacked(board_, square, opponent(color_)); }

  // The reference points into the move list, so that callers can set the special flags on the move
  // just added.
  BoardMove& add(ChessSquare to) {
    BoardMove& move = moves_.emplace_back(BoardMove{from_, to, board_[from_]});
    if (board_[to] != kNoPiece) move.captured = board_[to];
    return move;
  }

  void leap(std::span<const Step> steps) {
    for (const Step step : steps)
      if (is_empty(from_ + step) || holds_enemy(from_ + step)) add(from_ + step);
  }

  void slide(std::span<const Step> rays) {
    for (const Step ray : rays) {
      ChessSquare to = from_ + ray;
      // The loop stops at the edge or at the first piece, and the line after it adds that square
      // only if the piece can be captured.
      for (; is_empty(to); to = to + ray) add(to);
      if (holds_enemy(to)) add(to);
    }
  }

  /// The castling letters alone grant the right; whether the rook stands in its corner is not asked.
  void castle() {
    if (from_ != ChessSquare{home_row(color_), kKingCol}) return;
    for (const auto& [wing, step] : {std::pair('K', Step{0, 1}), std::pair('Q', Step{0, -1})}) {
      if (!position_.castling_rights.contains(static_cast<char>(piece_of(color_, wing)))) continue;
      const ChessSquare crossed = from_ + step;
      const ChessSquare to = crossed + step;
      // On the queen's side the rook also crosses a third square. It must be empty but may be
      // attacked, since the king does not pass over it.
      const bool free = is_empty(crossed) && is_empty(to) && (wing == 'K' || is_empty(to + step));
      // The king may not castle out of, through or into an attack. Testing for emptiness first
      // spares the costlier attack tests.
      if (free && is_safe(from_) && is_safe(crossed) && is_safe(to)) add(to).is_castling = true;
    }
  }

  // On the last row one step becomes four moves, one for each promotion, and there is no move
  // without one.
  void add_pawn_move(ChessSquare to) {
    if (to.row != home_row(opponent(color_))) {
      add(to);
      return;
    }
    for (const char kind : {'Q', 'R', 'B', 'N'}) add(to).promotion = piece_of(color_, kind);
  }

  void advance_pawn() {
    const Step ahead{forward(color_), 0};
    if (is_empty(from_ + ahead)) {
      add_pawn_move(from_ + ahead);
      // White's pawns start on row 7 - 1 = 6, Black's on 0 + 1 = 1. Nesting this under the single
      // step ensures that a double step never jumps over a piece.
      const bool unmoved = from_.row == home_row(color_) + ahead.rows;
      if (unmoved && is_empty(from_ + ahead + ahead)) add(from_ + ahead + ahead);
    }
    for (const int side : {-1, 1}) {
      const ChessSquare to = from_ + Step{ahead.rows, side};
      if (holds_enemy(to)) {
        add_pawn_move(to);
      } else if (to == square_named(position_.en_passant)) {
        BoardMove& move = add(to);
        // The victim is not on the target square, where `add` looks for it, so it is entered by
        // hand. Move ordering and the halfmove clock both depend on it.
        move.captured = piece_of(opponent(color_), 'P');
        move.is_en_passant = true;
      }
    }
  }

  const ChessPosition& position_;
  const ChessBoard& board_;
  const ChessColor color_;
  const ChessSquare from_;
  BoardMoves& moves_;
};

void add_moves_from(const ChessPosition& position, ChessSquare from, BoardMoves& moves) {
  const ChessPiece piece = position.board[from];
  if (piece != kNoPiece && color_of(piece) == position.mover()) PieceMoves(position, from, moves).generate();
}

}  // namespace

BoardMoves pseudo_legal_moves(const ChessPosition& position) {
  BoardMoves moves;
  for (const ChessSquare from : kBoardOrder) add_moves_from(position, from, moves);
  return moves;
}

bool is_square_attacked(const ChessPosition& position, ChessSquare square, ChessColor by) {
  return is_attacked(position.board, square, by);
}

bool is_in_check(const ChessPosition& position, ChessColor color) { return is_king_attacked(position.board, color); }

// Since the whole move is played out, pins need no special treatment, nor does en passant, which
// takes two pawns off the same row at once.
bool is_legal(const ChessPosition& position, const BoardMove& move) {
  return !is_king_attacked_after(position.board, move, position.mover());
}

// The whole board is examined after the move, so discovered checks and checks by a promoted piece
// or a castled rook count as well.
bool gives_check(const ChessPosition& position, const BoardMove& move) {
  return is_king_attacked_after(position.board, move, opponent(position.mover()));
}

// Generates piece by piece and stops at the first legal move, which is usually far cheaper than
// listing them all.
bool has_legal_move(const ChessPosition& position) {
  BoardMoves moves;
  for (const ChessSquare from : kBoardOrder) {
    add_moves_from(position, from, moves);
    for (const BoardMove& move : moves)
      if (is_legal(position, move)) return true;
    moves.clear();
  }
  return false;
}

void apply_move_to_board(ChessPosition& position, const BoardMove& move) {
  const bool pawn = kind_of(move.piece) == 'P';
  const bool double_step = pawn && std::abs(move.to.row - move.from.row) == 2;
  move_pieces(position.board, move);
  // Set after every double step, even when no pawn can capture; `canonical_position_key` does that
  // filtering. For e2e4 the rows 6 and 4 give 5, which is e3.
  position.en_passant = double_step ? ChessSquare{(move.from.row + move.to.row) / 2, move.from.col}.text() : "-";
  update_castling_rights(position.castling_rights, move);
  position.halfmove_clock = pawn || move.captured ? 0 : position.halfmove_clock + 1;
  // `mover()` reads `side_to_move`, so the move number must be advanced before the side changes.
  // It grows only after Black's move.
  if (position.mover() == Black) ++position.fullmove_number;
  position.side_to_move = position.mover() == White ? 'b' : 'w';
}

ChessPosition position_after(ChessPosition position, const BoardMove& move) {
  apply_move_to_board(position, move);
  return position;
}

ChessGameStatus chess_game_status(const ChessPosition& position) {
  using enum ChessGameStatus;
  // The clock counts single moves, so 100 means fifty by each side. It is read only while a legal
  // move exists, so a mate on the hundredth still counts as mate.
  if (has_legal_move(position)) return position.halfmove_clock >= 100 ? FiftyMoveDraw : InProgress;
  if (!is_in_check(position, position.mover())) return StalemateDraw;
  return position.mover() == White ? CheckmateBlackWins : CheckmateWhiteWins;
}

}  // namespace oxel
