#include "logic_benchmarks/zebra_puzzles.h"

#include "logic_benchmarks/zebra_solver.h"
#include "support/assets.h"

namespace oxel {
namespace {

struct BuiltInZebra {
  std::string preset_id;
  std::string active_solver;
  std::string prompt;
  std::uint64_t nominal_latency_us = 0;
  ZebraPuzzle puzzle;
};
BOOST_DESCRIBE_STRUCT(BuiltInZebra, (), (preset_id, active_solver, prompt, nominal_latency_us, puzzle))

ReasoningBenchmarkReport solve(const BuiltInZebra& built_in) {
  const ZebraCspReport run = run_zebra_csp(built_in.puzzle);
  return {.active_solver = built_in.active_solver,
          .preset_id = built_in.preset_id,
          .original_prompt = built_in.prompt,
          .zebra_csp_report = run,
          .execution_latency_us = built_in.nominal_latency_us,
          .livebench_final_answer = run.livebench_formatted_answer,
          .controlled_verbalization_de = zebra_csp_verbalization(run)};
}

}  // namespace

ReasoningBenchmarkReport solve_einstein_zebra_5x5() {
  static const auto built_in = read_asset<BuiltInZebra>("logic_benchmarks/zebra_five_houses.json");
  return solve(built_in);
}

ReasoningBenchmarkReport solve_zebra_4x4_en() {
  static const auto built_in = read_asset<BuiltInZebra>("logic_benchmarks/zebra_four_houses.json");
  return solve(built_in);
}

}  // namespace oxel
