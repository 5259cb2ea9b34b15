/*
 * Reads moves as people write them and swaps piece letters between English and German. A text
 * loses its marks, gets English letters and becomes a pattern, and the first legal move of the
 * position that fits the pattern is the one meant. Move lists are cut into words and each move is
 * played before the next is read, since its meaning depends on the position reached. Typed moves
 * take another path: they are compared with the finished names of all legal moves.
 */
#include "chess_mentor/notation.h"

#include <algorithm>

namespace oxel {
namespace {

// For a text made up of marks alone the search yields `npos`; adding 1 wraps it to 0, so the
// result is empty.
std::string_view without_trailing(std::string_view text, std::string_view marks) {
  return text.substr(0, text.find_last_not_of(marks) + 1);
}

std::string_view without_marks(std::string_view text) { return without_trailing(text, "!?+#"); }

/// What a text says about a move; what it leaves open matches anything.
struct MovePattern {
  ChessSquare to;
  std::optional<ChessPiece> kind;
  std::optional<char> from_file;
  std::optional<char> from_rank;
  std::optional<bool> is_castling;
  std::optional<ChessPiece> promotion_kind;

  bool matches(const BoardMove& move) const {
    const auto allows = [](const auto& wanted, auto actual) { return !wanted || *wanted == actual; };
    // The target square must always fit. A named promotion rules out moves that do not promote,
    // while an unnamed one leaves all four promotions open.
    return move.to == to && allows(kind, kind_of(move.piece)) && allows(from_file, move.from.file()) &&
           allows(from_rank, move.from.rank()) && allows(is_castling, move.is_castling) &&
           (!promotion_kind || (move.promotion && kind_of(*move.promotion) == promotion_kind));
  }
};

// Row 7 is White's home rank and row 0 Black's, as rows count down from rank 8.
MovePattern castling_pattern(ChessColor color, int col) {
  return {.to = {color == ChessColor::White ? 7 : 0, col}, .is_castling = true};
}

// Checks the shape alone; whether the letters and digits name real squares is left to
// `parse_square`.
bool has_coordinate_form(std::string_view text) {
  return text.size() == 4 && is_ascii_lower(text[0]) && is_ascii_digit(text[1]) && is_ascii_lower(text[2]) &&
         is_ascii_digit(text[3]);
}

Result<MovePattern> coordinate_pattern(const ChessBoard& board, std::string_view text) {
  OXEL_ASSIGN(const ChessSquare from, parse_square(text.substr(0, 2)));
  OXEL_ASSIGN(const ChessSquare to, parse_square(text.substr(2)));
  if (board[from] == kNoPiece) return fail("UCI-Zug {}: Startfeld ist leer", text);
  // The kind and castling stay open, so "e1g1" can mean castling as well as a rook's move.
  return MovePattern{.to = to, .from_file = from.file(), .from_rank = from.rank()};
}

std::optional<char> first_among(std::string_view text, std::string_view characters) {
  const std::size_t found = text.find_first_of(characters);
  return found == std::string_view::npos ? std::nullopt : std::optional(text[found]);
}

Result<MovePattern> standard_pattern(std::string_view text) {
  const bool names_piece = !text.empty() && is_ascii_upper(text.front());
  const std::string_view rest = text.substr(names_piece ? 1 : 0);
  // "exd8=Q" splits into "exd8" and "Q"; without "=" the whole rest counts as squares.
  const auto [squares, promotion] = split_once(rest, "=").value_or(std::pair(rest, std::string_view()));
  const bool is_ascii = std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
  // The cuts below count bytes, so the text must be ASCII and hold at least a target square.
  if (squares.size() < 2 || !is_ascii) return fail("Ungültiger SAN-Zug: {}", text);

  // The last two characters are the target and what precedes them is the hint: "Nbd2" leaves
  // "bd2", which gives the hint "b" and the target d2.
  const std::string_view hint = squares.substr(0, squares.size() - 2);
  // Anything else before the square, as in "(Bc4", would turn a piece's move into a pawn's.
  if (hint.find_first_not_of("abcdefgh12345678x:-") != std::string_view::npos)
    return fail("Ungültiger SAN-Zug: {}", text);
  OXEL_ASSIGN(const ChessSquare to, parse_square(squares.substr(hint.size())));
  // Castling is ruled out here because the king also lands on g1 or c1, and "Kg1" must mean a
  // plain king move.
  return MovePattern{.to = to,
                     .kind = names_piece ? text.front() : 'P',
                     .from_file = first_among(hint, "abcdefgh"),
                     .from_rank = first_among(hint, "12345678"),
                     .is_castling = false,
                     .promotion_kind = promotion.empty() ? std::nullopt : std::optional(kind_of(promotion.front()))};
}

Result<MovePattern> read_pattern(const ChessPosition& position, std::string_view typed) {
  const std::string english = with_english_piece_letters(typed);
  const std::string_view text = english;
  if (text == "O-O" || text == "0-0") return castling_pattern(position.mover(), 6);
  if (text == "O-O-O" || text == "0-0-0") return castling_pattern(position.mover(), 2);
  // The coordinate form is tested first, since "b1c3" read as SAN would be a pawn's move to c3
  // with the hint "b1".
  return has_coordinate_form(text) ? coordinate_pattern(position.board, text) : standard_pattern(text);
}

/// Neither language uses a capital for anything but a piece, so a letter of the other cannot be misread.
char translated_piece_letter(char letter, std::string_view from, std::string_view to) {
  // Both alphabets must list the pieces in the same order, as the index found in one is used in
  // the other: "S" at index 3 becomes "N".
  const std::size_t index = from.find(letter);
  return index == std::string_view::npos ? letter : to[index];
}

/// The piece letter in front and the one behind "=".
std::string with_piece_letters(std::string_view san, std::string_view from, std::string_view to) {
  std::string translated(san);
  if (!translated.empty()) translated.front() = translated_piece_letter(translated.front(), from, to);
  if (const std::size_t promotion = translated.find('=');
      promotion != std::string::npos && promotion + 1 < translated.size())
    translated[promotion + 1] = translated_piece_letter(translated[promotion + 1], from, to);
  return translated;
}

constexpr std::string_view kEnglishPieces = "QRBN";
constexpr std::string_view kGermanPieces = "DTLS";

bool is_file(char c) { return c >= 'a' && c <= 'h'; }
bool is_rank(char c) { return c >= '1' && c <= '8'; }

/// Whether a move's squares follow a piece letter at `at` and end the move: "bd7", "xd5", "f3+", "1xe4".
bool squares_follow(std::string_view word, std::size_t at) {
  for (int form = 0; form < 8; ++form) {
    std::size_t next = at;
    if ((form & 1) && !(next < word.size() && is_file(word[next++]))) continue;
    if ((form & 2) && !(next < word.size() && is_rank(word[next++]))) continue;
    if ((form & 4) && !(next < word.size() && word[next++] == 'x')) continue;
    // The square must end the run of letters and digits, so "Bd75" is not taken for a move.
    if (next + 1 < word.size() && is_file(word[next]) && is_rank(word[next + 1]) &&
        (next + 2 == word.size() || !is_ascii_alphanumeric(word[next + 2])))
      return true;
  }
  return false;
}

void germanise_word(std::string& word) {
  if (word.contains('/')) return;
  for (std::size_t at = 0; at < word.size(); ++at) {
    // A letter counts only at the start of a run of letters and digits, so the "N" in "5...Nxd5"
    // qualifies after the dot, but one inside a word does not.
    const bool starts = at == 0 || !is_ascii_alphanumeric(word[at - 1]);
    if (starts && kEnglishPieces.contains(word[at]) && squares_follow(word, at + 1))
      word[at] = translated_piece_letter(word[at], kEnglishPieces, kGermanPieces);
    // A rank digit must stand before the "=", as in "e8=Q", which leaves other equations alone.
    // The new letter is not changed again on the next step, because the two alphabets share no
    // letter.
    if (word[at] == '=' && at >= 2 && is_rank(word[at - 1]) && at + 1 < word.size())
      word[at + 1] = translated_piece_letter(word[at + 1], kEnglishPieces, kGermanPieces);
  }
}

}  // namespace

std::string with_english_piece_letters(std::string_view san) {
  return with_piece_letters(san, kGermanPieces, kEnglishPieces);
}

std::string with_german_piece_letters(std::string_view san) {
  return with_piece_letters(san, kEnglishPieces, kGermanPieces);
}

// Splits at single separators and copies each one back, so line breaks and runs of spaces survive
// unchanged.
std::string with_german_moves(std::string_view text) {
  std::string german;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find_first_of(" \n\t", at), text.size());
    std::string word(text.substr(at, end - at));
    germanise_word(word);
    german += word;
    if (end < text.size()) german += text[end];
    at = end + 1;
  }
  return german;
}

Result<BoardMove> find_san_move(const ChessPosition& position, std::string_view text) {
  text = without_marks(text);
  OXEL_ASSIGN(const MovePattern pattern, read_pattern(position, text));
  // Of the four promotions the queen is generated first.
  for (const BoardMove& move : pseudo_legal_moves(position))
    if (pattern.matches(move) && is_legal(position, move)) return move;

  // A copy is changed for the message, so the caller's position keeps its en passant square here.
  ChessPosition shown = position;
  shown.en_passant = "-";
  return fail("Illegale oder unmögliche Bewegung für Zug `{}` in Stellung `{}`", text, canonical_position_key(shown));
}

Result<void> apply_san_move(ChessPosition& position, std::string_view text) {
  const Result<BoardMove> move = find_san_move(position, text);
  // Cleared only after the search, which may need the square to find an en passant capture, and
  // before the failure returns, so that the chance lapses either way.
  position.en_passant = "-";
  if (!move) return fail(move.error());
  apply_move_to_board(position, *move);
  return {};
}

bool is_result_token(std::string_view token) { return is_one_of(token, {"1-0", "0-1", "1/2-1/2", "*"}); }

std::string_view move_in_token(std::string_view token) {
  // Brackets go first, so that "(1-0)" is still recognised as a result.
  token = trim_any(token, U"(){}");
  if (is_result_token(token)) return {};
  // A variation may open after the number, as in "3.(Bc4". What is returned reads as itself again.
  return trim_any(token.substr(token.rfind('.') + 1), U"(){}!?+#");
}

Result<Texts> apply_san_move_list(ChessPosition& position, std::string_view line) {
  Texts played;
  for (const std::string_view token : split_words(line)) {
    const std::string_view move = move_in_token(token);
    if (move.empty()) continue;
    // On failure this returns the error alone: the position keeps the earlier moves, but their
    // collected names are lost.
    OXEL_TRY(apply_san_move(position, move));
    played.emplace_back(move);
  }
  return played;
}

Result<ChessPosition> position_after_san_line(std::string_view line) {
  ChessPosition position = chess_start_position();
  OXEL_TRY(apply_san_move_list(position, line));
  return position;
}

std::optional<ChessMove> parse_user_move(const ChessPosition& position, std::string_view text) {
  const std::string english = with_english_piece_letters(trim(text));
  const std::string_view typed = without_trailing(english, "!?");
  // SAN is compared without check marks and with its case, since "bxc3" is a pawn's move and
  // "Bxc3" a bishop's. The UCI comparison uses `typed`, which keeps a "+" or "#".
  const std::string_view unmarked = without_trailing(without_trailing(typed, "+"), "#");
  for (const ChessMove& move : legal_moves(position)) {
    // Without its promotion letter a move means the queen, which comes first.
    if (equals_ignoring_ascii_case(typed, move.uci) || equals_ignoring_ascii_case(typed, move.uci.substr(0, 4)) ||
        unmarked == without_marks(move.san))
      return move;
  }
  return std::nullopt;
}

}  // namespace oxel
