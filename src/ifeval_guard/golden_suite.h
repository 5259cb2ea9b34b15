#pragma once

/// The built-in presets, each a prompt with a faulty draft, and the suite that runs them all.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ifeval_guard/guard.h"

namespace oxel {

inline constexpr std::string_view kDefaultIfevalPreset = "livebench_ifeval_combo";

struct IfevalSuiteCase {
  std::string case_id;
  std::string title_de;
  std::string category;
  bool raw_llm_draft_passed = false;
  bool oxel_guarded_passed = false;
  /// At least 1: a case without formal instructions still tests the closed world.
  std::uint64_t constraints_verified = 0;
  std::string details_de;
  IfevalGuardReport report;
};
BOOST_DESCRIBE_STRUCT(IfevalSuiteCase, (),
                      (case_id, title_de, category, raw_llm_draft_passed, oxel_guarded_passed, constraints_verified,
                       details_de, report))

struct IfevalSuiteReport {
  std::string suite_name;
  std::uint64_t total_cases = 0;
  std::uint64_t raw_llm_pass_count = 0;
  std::uint64_t oxel_guarded_pass_count = 0;
  double raw_llm_score_pct = 0.0;
  double oxel_guarded_score_pct = 0.0;
  std::vector<IfevalSuiteCase> cases;
};
BOOST_DESCRIBE_STRUCT(IfevalSuiteReport, (),
                      (suite_name, total_cases, raw_llm_pass_count, oxel_guarded_pass_count, raw_llm_score_pct,
                       oxel_guarded_score_pct, cases))

/// An unknown id leaves `state` untouched.
Result<IfevalGuardReport> run_ifeval_preset(IfevalGuardState& state, std::string_view preset_id);

/// Each preset counts as one run in `state`.
IfevalSuiteReport run_ifeval_golden_suite(IfevalGuardState& state);

}  // namespace oxel
