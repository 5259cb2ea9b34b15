/*
 * Reads the rule texts on the first call and lends out a view of that one copy, which lasts until
 * the program ends.
 */
#include "chess_mentor/rule_explanations.h"

#include "support/assets.h"

namespace oxel {
namespace {

struct ChessRuleFile {
  std::string comment;
  std::vector<ChessRuleExplanation> rules;
};
BOOST_DESCRIBE_STRUCT(ChessRuleFile, (), (comment, rules))

}  // namespace

std::span<const ChessRuleExplanation> chess_rule_explanations() {
  static const auto file = read_asset<ChessRuleFile>("chess_mentor/rule_explanations.json");
  return file.rules;
}

}  // namespace oxel
