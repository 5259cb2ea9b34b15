#include "chat_turn/interaction.h"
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
  // "lief besser als gedacht, 1,3!": a mark, score or raise told as news is no sum that failed to read.
  const bool told_as_news = turn.response.episodic_status.newly_resolved_loop || !turn.acknowledgements.empty();
  if (!report.is_valid_and_consistent && told_as_news) return;
  turn.answer_from_demonstrator({.active_demonstrator = "DeterministicMathVerifier (Sub-Paket 2B)",
                                 .compute_latency_us = report.compute_latency_us,
                                 .summary_markdown_de = report.controlled_verbalization_de,
                                 .math_report = report},
                                report.is_valid_and_consistent);
}

}  // namespace oxel::steps
