#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace oxel {

/// In the order of the scorecards.
enum class SuiteCategory { Guard, Reasoning, Tables, Math, Boards };

struct CaseOutcome {
  std::string case_id;
  SuiteCategory category;
  std::string title_de;
  bool passed = false;
  /// The reference value for a local model on its own.
  double standalone_pct = 0;
  std::uint64_t latency_us = 0;
  /// Holds only when the case passed.
  std::string proof_de;
  std::string actual_result;
};

/// Runs and times the eighteen cases, each engine on a fresh state of its own.
std::vector<CaseOutcome> run_suite_cases();

}  // namespace oxel
