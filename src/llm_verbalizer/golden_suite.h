#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "llm_verbalizer/verbalizer_state.h"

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

struct VerbalizerGoldenSuiteReport {
  std::string suite_name;
  std::uint64_t total_cases = 0;
  std::uint64_t passed_cases = 0;
  double pass_rate_pct = 0;
  std::vector<VerbalizerGoldenCase> cases;
};
BOOST_DESCRIBE_STRUCT(VerbalizerGoldenSuiteReport, (), (suite_name, total_cases, passed_cases, pass_rate_pct, cases))

/// The self-test: four preset runs, which count in `state` like any other, and seven checks of what they produced.
VerbalizerGoldenSuiteReport run_verbalizer_golden_suite(VerbalizerState& state);

}  // namespace oxel
