#pragma once

#include <array>
#include <string>
#include <vector>

#include "llm_verbalizer/verbalizer_state.h"
#include "support/golden_suite.h"

namespace oxel {

struct VerbalizerGoldenCase {
  std::string case_id;
  std::string title_de;
  ToneRegister tone_register = ToneRegister::ExecutiveCrisp;
  bool passed = false;
  std::string verification_note_de;
  std::string final_output_preview;

  static constexpr std::array kDefaulted{"passed", "final_output_preview"};
};
BOOST_DESCRIBE_STRUCT(VerbalizerGoldenCase, (),
                      (case_id, title_de, tone_register, passed, verification_note_de, final_output_preview))

using VerbalizerGoldenSuiteReport = GoldenSuiteReport<VerbalizerGoldenCase>;

/// The self-test: four preset runs, which count in `state` like any other, and seven checks of what they produced.
VerbalizerGoldenSuiteReport run_verbalizer_golden_suite(VerbalizerState& state);

}  // namespace oxel
