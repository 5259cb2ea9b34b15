#pragma once

/// The rules of chess in a few German sentences each, with a position that shows the rule on the board. The texts
/// are data in assets/chess_mentor/rule_explanations.json.

#include <span>
#include <string>

namespace oxel {

struct ChessRuleExplanation {
  /// "castling", "en_passant", "knight", ...
  std::string topic;
  std::string text_de;
  std::string fen;
};
BOOST_DESCRIBE_STRUCT(ChessRuleExplanation, (), (topic, text_de, fen))

/// Every rule that can be explained, in the order of the file: the more special rules before the moves of each piece.
std::span<const ChessRuleExplanation> chess_rule_explanations();

}  // namespace oxel
