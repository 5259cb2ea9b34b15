#include "chess_mentor/chat_text.h"

#include <span>

#include "chess_mentor/notation.h"
#include "chess_mentor/position.h"
#include "support/assets.h"
#include "support/numbers.h"

namespace oxel {
namespace {

bool looks_like_move(std::string_view text) {
  return text.starts_with("O-O") || text.starts_with("0-0") ||
         (text.size() >= 2 && square_named(text.substr(text.size() - 2)));
}

bool begins_line(std::string_view word) {
  word = trim_any(word, U"(`\"„");
  return word.starts_with("1.") && !word.starts_with("1...");
}

/// A line typed without numbers must be this long to tell it from a square named in passing, unless the message asks
/// about moves.
constexpr std::size_t kUnnumberedPlies = 4;
constexpr std::size_t kUnnumberedPliesAsked = 2;

/// "sf3" and "lc4" as typed on a phone: a lower-case piece letter. A lower-case "b" is a pawn's file.
std::string with_capital_piece_letter(std::string_view typed) {
  std::string move(typed);
  if (move.size() >= 3 && std::string_view("sltdkqrn").contains(move[0]) && !is_ascii_digit(move[1]))
    move[0] = to_ascii_upper(move[0]);
  return move;
}

/// Reads from the first move number up to the first word that is no legal move, or to where another line begins.
std::optional<QuotedMoveLine> read_line(std::string_view message, std::span<const std::string_view> words) {
  ChessPosition position = chess_start_position();
  Texts played;
  std::optional<std::string> illegal_move;
  const auto offset_of = [&](std::string_view word) { return static_cast<std::size_t>(word.data() - message.data()); };
  TextSpan span{offset_of(words.front()), offset_of(words.front())};
  for (const std::string_view& word : words) {
    if (&word != words.data() && begins_line(word)) break;
    const std::string_view typed = move_in_token(trim_any(word, U".,;:`\"„“"));
    if (typed.empty()) continue;
    if (parse_integer<unsigned>(typed)) {
      // A move number belongs to the line only where a move follows it.
      if (word.ends_with('.')) span.end = offset_of(word) + word.size();
      continue;
    }
    const std::string move = with_english_piece_letters(with_capital_piece_letter(typed));
    if (!apply_san_move(position, move)) {
      if (looks_like_move(typed)) {
        illegal_move = typed;
        span.end = offset_of(word) + word.size();
      }
      break;
    }
    played.push_back(move);
    span.end = offset_of(word) + word.size();
  }
  // "1. c4" is a line of one move; without its number one move is too little to tell it from a square.
  const bool numbered = begins_line(words.front());
  if (played.size() < (numbered ? 1u : 2u)) return std::nullopt;
  return QuotedMoveLine{join(played, " "), illegal_move, span};
}

struct PieceWords {
  std::string comment;
  std::map<std::string, Texts> pieces;
  Texts white;
  Texts black;
  Texts to_move;
  Texts moves;
};
BOOST_DESCRIBE_STRUCT(PieceWords, (), (comment, pieces, white, black, to_move, moves))

const PieceWords& piece_words() {
  static const auto words = read_asset<PieceWords>("chess_mentor/piece_words.json");
  return words;
}

std::optional<char> piece_named(std::string_view word) {
  for (const auto& [letter, names] : piece_words().pieces)
    if (is_one_of(word, names)) return letter.front();
  return std::nullopt;
}

/// "kg1", "th7", "nf3": a piece letter, German or English, before a square. A "b" is a pawn ("Bauer") where the
/// message writes German letters, and a bishop where it writes English ones.
std::optional<char> piece_letter_of(std::string_view word, bool german_letters) {
  if (word.size() != 3 || !square_named(word.substr(1))) return std::nullopt;
  if (word[0] == 'b') return german_letters ? 'P' : 'B';
  const std::string letter = with_english_piece_letters(std::string(1, to_ascii_upper(word[0])) + "a1");
  return std::string_view("KQRN").contains(letter[0]) || word[0] == 'l' ? std::optional(letter[0]) : std::nullopt;
}

bool writes_german_letters(std::string_view lower_message) {
  for (const std::string_view word : split_words(lower_message, [](char32_t c) { return !is_alphanumeric(c); }))
    if (word.size() == 3 && std::string_view("dtls").contains(word[0]) && square_named(word.substr(1))) return true;
  return false;
}

/// The board of a description, rank 8 first; '.' for an empty square.
using DescribedBoard = std::array<std::array<char, 8>, 8>;

std::string fen_of(const DescribedBoard& board, char side) {
  std::string fen;
  for (const auto& rank : board) {
    int empty = 0;
    for (const char square : rank) {
      if (square == '.') {
        ++empty;
        continue;
      }
      if (empty) fen += static_cast<char>('0' + std::exchange(empty, 0));
      fen += square;
    }
    if (empty) fen += static_cast<char>('0' + empty);
    fen += '/';
  }
  fen.back() = ' ';
  return fen + side + " - - 0 1";
}

}  // namespace

namespace {

/// The position that `message` describes, as a FEN, whether or not it can arise in a game.
std::optional<std::string> described_board_in_message(std::string_view message) {
  const PieceWords& words = piece_words();
  DescribedBoard board;
  for (auto& rank : board) rank.fill('.');
  bool white = true;
  std::optional<char> piece;
  std::optional<char> side;
  std::string before;
  std::size_t placed = 0;
  const std::string lower = to_lower(message);
  const bool german_letters = writes_german_letters(lower);
  const std::vector<std::string_view> all = split_words(lower, [](char32_t c) { return !is_alphanumeric(c); });
  // "schwarz am zug", "weiß zieht": the side named before the words that give it the move.
  const auto moves_next = [&](std::size_t at) {
    const auto word = [&](std::size_t offset) { return at + offset < all.size() ? all[at + offset] : ""; };
    return is_one_of(word(1), words.moves) || (word(1) == "am" && word(2) == "zug") ||
           (word(1) == "ist" && (is_one_of(word(2), words.moves) || (word(2) == "am" && word(3) == "zug")));
  };
  for (std::size_t at = 0; at < all.size(); ++at) {
    const std::string folded(all[at]);
    if (is_one_of(folded, words.white) || is_one_of(folded, words.black)) {
      white = is_one_of(folded, words.white);
      if (moves_next(at)) side = white ? 'w' : 'b';
      if (!side && is_one_of(before, words.to_move)) side = white ? 'w' : 'b';
    } else if (const auto named = piece_named(folded)) {
      piece = named;
    } else {
      std::string square_text = folded;
      if (const auto lettered = piece_letter_of(folded, german_letters)) {
        piece = lettered;
        square_text = folded.substr(1);
      }
      if (square_named(square_text) && piece) {
        const char letter = white ? *piece : to_ascii_lower(*piece);
        char& cell =
            board[7 - static_cast<std::size_t>(square_text[1] - '1')][static_cast<std::size_t>(square_text[0] - 'a')];
        if (cell == '.') ++placed;
        cell = letter;
      }
    }
    before = folded;
  }
  const auto kings = [&](char king) {
    std::ptrdiff_t count = 0;
    for (const auto& rank : board) count += std::ranges::count(rank, king);
    return count;
  };
  if (placed < 3 || kings('K') != 1 || kings('k') != 1) return std::nullopt;
  return fen_of(board, side.value_or('w'));
}

bool waiting_side_in_check(const ChessPosition& position) { return is_in_check(position, opponent(position.mover())); }

}  // namespace

std::optional<std::string> described_position_in_message(std::string_view message) {
  std::optional<std::string> fen = described_board_in_message(message);
  if (!fen) return std::nullopt;
  const auto position = parse_fen(*fen);
  if (!position || waiting_side_in_check(*position)) return std::nullopt;
  return fen;
}

std::optional<std::string> impossible_position_in_message(std::string_view message) {
  std::optional<std::string> fen = described_board_in_message(message);
  if (!fen) return std::nullopt;
  const auto position = parse_fen(*fen);
  if (!position || !waiting_side_in_check(*position)) return std::nullopt;
  return fen;
}

std::optional<std::string> pgn_in_message(std::string_view message) {
  if (!contains_any(message, {"[Event ", "[WhiteElo "})) return std::nullopt;
  return replace_all(message.substr(message.find('[')), "\"]", "\"]\n");
}

std::optional<QuotedMoveLine> move_line_in_message(std::string_view message, bool asks_about_moves) {
  const std::vector<std::string_view> words = split_words(message);
  for (std::size_t first = 0; first < words.size(); ++first) {
    if (!begins_line(words[first])) continue;
    if (auto line = read_line(message, std::span(words).subspan(first))) return line;
  }
  for (std::size_t first = 0; first < words.size(); ++first) {
    const auto line = read_line(message, std::span(words).subspan(first));
    if (line && !line->illegal_move &&
        static_cast<std::size_t>(std::ranges::count(line->moves, ' ')) + 1 >=
            (asks_about_moves ? kUnnumberedPliesAsked : kUnnumberedPlies))
      return line;
  }
  return std::nullopt;
}

std::optional<char> piece_named_in(std::string_view message) {
  const std::string lower = to_lower(message);
  for (const std::string_view word : split_words(lower, [](char32_t c) { return !is_alphanumeric(c); }))
    if (const auto piece = piece_named(word)) return piece;
  return std::nullopt;
}

std::optional<Elo> elo_in_message(std::string_view lower_message) {
  const auto words = split_words(lower_message, [](char32_t character) { return !is_alphanumeric(character); });
  for (std::size_t index = 0; index < words.size(); ++index) {
    if (!is_one_of(words[index], {"elo", "dwz", "rating"})) continue;
    for (const std::size_t near : {index + 1, index - 1, index + 2, index + 3}) {
      const auto elo = near < words.size() ? parse_integer<Elo>(words[near]) : std::nullopt;
      if (elo >= 100 && elo <= 3500) return elo;
    }
  }
  return std::nullopt;
}

}  // namespace oxel
