/*
 * Files a demonstrator's report as the turn's computed answer, as its finding and in the response,
 * moving it only last because the others copy from it.
 */
#include "chat_turn/turn.h"

#include "chat_turn/interaction.h"
#include "demonstrators/demonstrator_report.h"

namespace oxel {

void Turn::answer_from_demonstrator(DemonstratorReport report, bool verified) {
  report.zero_hallucination_verified = verified;
  answer_from_engine(report.active_demonstrator, report.summary_markdown_de);
  findings.demonstrator = {report.active_demonstrator, report.summary_markdown_de, verified};
  response.demonstrator_report = std::move(report);
}

}  // namespace oxel
