#include "chat_turn/steps.h"
#include "demonstrators/demonstrator_report.h"
#include "math_verifier/chat.h"
#include "math_verifier/math_state.h"
#include "reading/reading.h"

namespace oxel::steps {

void solve_math(Turn& turn) {
  if (turn.is_taken()) return;
  const std::string& query = turn.request.query;
  std::optional<MathChatAnswer> answer;
  {
    const auto math = turn.areas.math.lock();
    answer = read_math_message(*math, query);
    if (!answer) return;
    // A result that leaves a number of the message aside answers another question than the one asked.
    if (const auto unread = unread_parts(query, answer->reading);
        !unread.empty() && answer->report.is_valid_and_consistent)
      answer->report = refuse_unread_parts(*math, query, unread_sentence(query, unread));
  }
  const MathReport& report = answer->report;
  turn.answer_from_demonstrator({.active_demonstrator = "DeterministicMathVerifier (Sub-Paket 2B)",
                                 .compute_latency_us = report.compute_latency_us,
                                 .summary_markdown_de = report.controlled_verbalization_de,
                                 .math_report = report},
                                report.is_valid_and_consistent);
}

}  // namespace oxel::steps
