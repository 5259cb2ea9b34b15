#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"
#include "logic_benchmarks/reasoning.h"
#include "logic_benchmarks/reasoning_report.h"
#include "logic_benchmarks/web_of_lies.h"

namespace oxel::steps {

namespace {

/// A web of lies asked about in German is answered in the words of its questions; a zebra puzzle whose clues were not
/// read is the built-in example, and proves nothing about the user's.
SolverFinding finding_of(const ReasoningBenchmarkReport& report, std::string_view query) {
  SolverFinding finding{report.active_solver, report.livebench_final_answer, report.controlled_verbalization_de};
  if (report.zebra_csp_report) finding.verified = false;
  if (report.web_of_lies_report && report.preset_id != kWebOfLiesPreset) {
    const WebOfLiesReply reply = reply_to_web_of_lies(query);
    finding.verified = reply.proven;
    if (!reply.answer.empty()) finding.livebench_final_answer = "**" + reply.answer + "**";
  }
  return finding;
}

}  // namespace

void solve_reasoning_task(Turn& turn) {
  if (turn.posed_task != PosedTask::Reasoning) return;
  const ReasoningBenchmarkReport& report = turn.response.logic_benchmark_report.emplace(
      solve_reasoning_prompt(*turn.areas.reasoning_benchmark.lock(), turn.request.query));
  turn.answer_from_engine(report.active_solver, report.controlled_verbalization_de);
  turn.findings.reasoning = finding_of(report, turn.request.query);
}

}  // namespace oxel::steps
