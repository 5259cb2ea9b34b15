#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"
#include "logic_benchmarks/reasoning.h"
#include "logic_benchmarks/reasoning_report.h"

namespace oxel::steps {

void solve_reasoning_task(Turn& turn) {
  if (turn.posed_task != PosedTask::Reasoning) return;
  const ReasoningBenchmarkReport& report = turn.response.logic_benchmark_report.emplace(
      solve_reasoning_prompt(*turn.areas.reasoning_benchmark.lock(), turn.request.query));
  turn.answer_from_engine(report.active_solver, report.controlled_verbalization_de);
  turn.findings.reasoning = {report.active_solver, report.livebench_final_answer, report.controlled_verbalization_de};
}

}  // namespace oxel::steps
