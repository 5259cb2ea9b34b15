/*
 * Sends German messages through the Conversation fixture and checks the JSON replies: the verified
 * flag and the proof text must agree, and listed quick chips must reach their expected engines.
 */
#include "chat_turn/conversation.h"

namespace oxel::testing {
namespace {

using EngineChoice = Conversation;

TEST_F(EngineChoice, AMentorCallsItsResultVerifiedOnlyWhenItsCheckPassed) {
  // A false row is a message whose check must fail: after 1. e4 e5 the king on e1 cannot reach e3,
  // two squares away, in one move.
  const std::pair<const char*, bool> cases[] = {
      {"Was ist 17 * 23?", true},
      {"Hilf mir beim Kreuzworträtsel", true},
      {"Ist 1. e4 e5 2. Sf3 gut für Weiß?", true},
      {"Ist 1. e4 e5 2. Ke3 gut für Weiß?", false},
      {"Zeig mir ein fehlerhaftes Sudoku", false},
  };
  for (const auto& [message, verified] : cases) {
    const Json reply = say(message);
    EXPECT_EQ(reply["demonstrator_report"]["zero_hallucination_verified"], verified) << message;
    // Comparing the match with the flag tests both directions, so a false row fails if this text
    // appears.
    EXPECT_EQ(reply["verbalizer_report"]["payload"]["solver_proof"]["canonical_result"] ==
                  "Deterministischer Beweis verifiziert",
              verified)
        << message;
  }
}

TEST_F(EngineChoice, EachQuickChipReachesItsEngine) {
  const std::map<std::string, std::string> engines = {
      {"chip_geo_notdienst", "route"},      {"chip_doc_meeting", "habit"},        {"chip_decision_matrix", "habit"},
      {"chip_mentor_math_sudoku", "math"},  {"chip_family_smarthome", "habit"},   {"chip_fridge_cooking", "none"},
      {"chip_legal_de_norm_chain", "none"}, {"chip_legal_de_bitemporal", "none"},
  };
  for (const QuickChip& chip : seed_ui_surface().consumer_quick_chips) {
    // Chips without an entry above are skipped, which also keeps at() below from throwing.
    if (!engines.contains(chip.chip_id)) continue;
    EXPECT_EQ(engines_of(say(chip.prompt_de)), engines.at(chip.chip_id)) << chip.chip_id;
  }
}

}  // namespace
}  // namespace oxel::testing
