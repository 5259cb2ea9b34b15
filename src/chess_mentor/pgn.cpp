/*
 * Splits PGN text into games and reads each one's tags, full movetext and main line. Lines go one
 * at a time to a reader that remembers open comments and variations across them. It blanks those
 * out, then sorts the remaining words into moves and a result. No move is checked against a board
 * here.
 */
#include "chess_mentor/pgn.h"

#include "chess_mentor/notation.h"
#include "support/numbers.h"

namespace oxel {
namespace {

/// Tags are copied into every position of their game.
constexpr std::size_t kMaxTagChars = 255;

/// Reads one game line by line; comments and variations may span lines.
class GameReader {
 public:
  bool has_movetext() const { return !game_.movetext.empty(); }
  PgnGame take() { return std::move(game_); }

  void read_line(std::string_view line) {
    // Within an open comment a bracketed line is ordinary text. The line must arrive trimmed for
    // this test to recognise a tag.
    if (!in_comment_ && line.starts_with('[') && line.ends_with(']'))
      return read_tag(trim(line.substr(1, line.size() - 2)));
    if (has_movetext()) game_.movetext += ' ';
    game_.movetext += line;
    const std::string main_line = main_line_of(line);
    for (const std::string_view token : split_words(main_line)) read_token(token);
  }

 private:
  void read_tag(std::string_view tag) {
    const auto parts = split_once(tag, " ");
    if (!parts) return;
    const std::string_view key = parts->first;
    const std::string_view value = first_chars(trim_any(trim(parts->second), U"\""), kMaxTagChars);
    // An Opening tag sets the label whenever it comes, while an Event tag does so only if no label
    // has been set before it. The exchange runs for Event tags alone, so other keys leave the flag
    // as it is.
    if (key == "Opening" || (key == "Event" && !std::exchange(has_label_, true))) game_.label = value;
    if (key == "ECO") game_.eco_code = value;
    if (key == "Result") game_.result = value;
    // A rating that is not a number, such as "?", becomes the default.
    if (key == "WhiteElo") game_.white_elo = parse_integer<Elo>(value).value_or(kDefaultElo);
    if (key == "BlackElo") game_.black_elo = parse_integer<Elo>(value).value_or(kDefaultElo);
    has_label_ |= key == "Opening";
    has_result_tag_ |= key == "Result";
    game_.starts_elsewhere |= key == "FEN";
  }

  /// `line` with its comments and variations blanked out.
  std::string main_line_of(std::string_view line) {
    std::string kept;
    // Comments are tested before everything else, so brackets and semicolons inside them have no
    // effect.
    for (const char character : line) {
      if (in_comment_) {
        in_comment_ = character != '}';
        continue;
      }
      if (character == ';') break;
      if (character == '{') in_comment_ = true;
      if (character == '(') ++variation_depth_;
      // A glyph need not stand apart from its move.
      if (character == '$') kept += ' ';
      // The depth rises before this line and falls after it, so both parentheses are blanked too.
      // Blanks rather than nothing keep the words on either side apart.
      kept += in_comment_ || variation_depth_ > 0 ? ' ' : character;
      if (character == ')' && variation_depth_ > 0) --variation_depth_;
    }
    return kept;
  }

  void read_token(std::string_view token) {
    // After the first result token the rest of the game's words are ignored.
    if (ended_ || token.starts_with('$')) return;
    ended_ = is_result_token(token);
    if (ended_ && !has_result_tag_) game_.result = token;
    if (const std::string_view move = move_in_token(token); !move.empty()) game_.main_line.emplace_back(move);
  }

  PgnGame game_;
  bool has_label_ = false;
  bool has_result_tag_ = false;
  bool in_comment_ = false;
  std::size_t variation_depth_ = 0;
  bool ended_ = false;
};

}  // namespace

std::vector<PgnGame> read_pgn_games(std::string_view text) {
  std::vector<PgnGame> games;
  GameReader reader;
  // A byte order mark left in front would keep the first line from being seen as a tag.
  for (const std::string_view untrimmed : split_lines(trim_any(text, U"\uFEFF"))) {
    const std::string_view line = trim(untrimmed);
    // The fresh reader also drops an open comment or variation, so one that is never closed cannot
    // swallow the next game.
    if (line.starts_with("[Event ") && reader.has_movetext()) games.push_back(std::exchange(reader, {}).take());
    if (!line.empty()) reader.read_line(line);
  }
  if (reader.has_movetext()) games.push_back(reader.take());
  return games;
}

}  // namespace oxel
