#include "chess_mentor/move_advice.h"

#include "chess_mentor/search.h"

namespace oxel {
namespace {

constexpr int kAdviceDepth = 3;

char german_piece_letter(char letter) {
  const std::size_t index = std::string_view("QRBN").find(letter);
  return index == std::string_view::npos ? letter : "DTLS"[index];
}

bool is_file(char c) { return c >= 'a' && c <= 'h'; }
bool is_rank(char c) { return c >= '1' && c <= '8'; }

/// Whether a move's squares follow a piece letter at `at` and end the move: "bd7", "xd5", "f3+", "1xe4".
bool squares_follow(std::string_view word, std::size_t at) {
  for (int form = 0; form < 8; ++form) {
    std::size_t next = at;
    if ((form & 1) && !(next < word.size() && is_file(word[next++]))) continue;
    if ((form & 2) && !(next < word.size() && is_rank(word[next++]))) continue;
    if ((form & 4) && !(next < word.size() && word[next++] == 'x')) continue;
    if (next + 1 < word.size() && is_file(word[next]) && is_rank(word[next + 1]) &&
        (next + 2 == word.size() || !is_ascii_alphanumeric(word[next + 2])))
      return true;
  }
  return false;
}

void germanise_word(std::string& word) {
  if (word.contains('/')) return;
  for (std::size_t at = 0; at < word.size(); ++at) {
    const bool starts = at == 0 || !is_ascii_alphanumeric(word[at - 1]);
    if (starts && std::string_view("QRBN").contains(word[at]) && squares_follow(word, at + 1))
      word[at] = german_piece_letter(word[at]);
    if (word[at] == '=' && at >= 2 && is_rank(word[at - 1]) && at + 1 < word.size())
      word[at + 1] = german_piece_letter(word[at + 1]);
  }
}

}  // namespace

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

std::optional<MoveAdvice> advise_move(const ChessPosition& position) {
  const std::vector<ScoredBoardMove> ranked = rank_moves_by_search(position, kAdviceDepth, true);
  if (ranked.empty()) return std::nullopt;
  const ScoredBoardMove& best = ranked.front();
  MoveAdvice advice{.move = describe_move(position, best.move), .score = best.score};
  if (best.score >= kMateScore) {
    // A mate found with `left` plies of the search to spare took the others.
    const int left = (best.score - kMateScore) / 10;
    advice.mate_in_moves = (kAdviceDepth - left) / 2 + 1;
  }
  return advice;
}

std::string with_german_piece_letters(std::string_view san) {
  std::string german(san);
  if (!german.empty()) german.front() = german_piece_letter(german.front());
  if (const std::size_t promotion = german.find('='); promotion != std::string::npos && promotion + 1 < german.size())
    german[promotion + 1] = german_piece_letter(german[promotion + 1]);
  return german;
}

}  // namespace oxel
