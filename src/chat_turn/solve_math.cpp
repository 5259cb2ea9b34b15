#include "chat_turn/steps.h"
#include "demonstrators/demonstrator_report.h"
#include "math_verifier/chat.h"
#include "math_verifier/math_state.h"

namespace oxel::steps {

void solve_math(Turn& turn) {
  if (turn.is_taken()) return;
  const std::optional<MathReport> report = answer_math_message(*turn.areas.math.lock(), turn.request.query);
  if (!report) return;
  turn.answer_from_demonstrator({.active_demonstrator = "DeterministicMathVerifier (Sub-Paket 2B)",
                                 .compute_latency_us = report->compute_latency_us,
                                 .summary_markdown_de = report->controlled_verbalization_de,
                                 .math_report = report},
                                report->is_valid_and_consistent);
}

}  // namespace oxel::steps
