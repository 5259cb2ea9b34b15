#pragma once

/// The rules of chess in a few German sentences each, with a position that shows the rule on the board. The texts
/// are data in assets/chess_mentor/rule_explanations.json.

#include <span>
#include <string>
#include <vector>

namespace oxel {

/// A question on the rule that is answered yes or no: "darf mein könig neben den anderen könig ziehen".
struct ChessRuleQuestion {
  /// The cue that hears the question, as "chess.asks_kings_side_by_side".
  std::string cue;
  /// Begins with "Ja" or "Nein" and says why.
  std::string answer_de;
};
BOOST_DESCRIBE_STRUCT(ChessRuleQuestion, (), (cue, answer_de))

struct ChessRuleExplanation {
  /// "castling", "en_passant", "knight", ...
  std::string topic;
  std::string text_de;
  std::string fen;
  /// Its questions that are answered yes or no, the narrower before the wider.
  std::vector<ChessRuleQuestion> questions;

  static constexpr bool kAllDefaulted = true;
};
BOOST_DESCRIBE_STRUCT(ChessRuleExplanation, (), (topic, text_de, fen, questions))

/// Every rule that can be explained, in the order of the file: the more special rules before the moves of each piece.
std::span<const ChessRuleExplanation> chess_rule_explanations();

}  // namespace oxel
