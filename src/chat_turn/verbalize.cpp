/*
 * Runs the turn's answer through the closed-world verbalizer and puts the turn's fixed texts back
 * around the result. The findings are filled first, because the payload is built from them. The
 * verbalizer's markdown then replaces the answer, so declines, the urgent text and warnings are
 * added only afterwards.
 */
#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"
#include "ifeval_guard/guard.h"
#include "llm_verbalizer/verbalizer.h"
#include "llm_verbalizer/verbalizer_state.h"

namespace oxel::steps {

void verbalize(Turn& turn) {
  OxelAppInteractionResponse& response = turn.response;
  // Taken before the verbalizer runs, so this keeps the answer as it went in, not the final
  // wording.
  response.reverse_validation.validated_text = turn.answer;

  TurnFindings& findings = turn.findings;
  findings.query = turn.request.query;
  findings.reply_text = turn.answer;
  findings.draft_llm_output = turn.request.draft_llm_output;
  findings.entropy_output_mode = variant_name(response.entropy_routing.output_mode);
  findings.zero_llm_fast_path = response.entropy_routing.zero_llm_fast_path;
  findings.matched_nodes = turn.facts;
  findings.active_sphere = response.perspective.active_sphere;
  findings.cadence = response.relationship_cadence;
  findings.advisor = response.advisor_intervention;
  findings.episodic = response.episodic_status;
  // This temporary lock ends with the statement, before the same area is locked again below for
  // the run.
  findings.forced_tone_override = turn.areas.verbalizer.lock()->forced_tone_override;

  const auto guard = turn.areas.ifeval_benchmark.lock();
  const auto verbalizer = turn.areas.verbalizer.lock();
  const VerbalizerReport& report = response.verbalizer_report.emplace(
      run_closed_world_verbalizer(*verbalizer, build_turn_verbalizer_payload(findings), *guard));
  response.ifeval_guard_report = report.ifeval_guard_report;
  turn.answer = report.final_verbalized_markdown;
  // A decline that the markdown still contains word for word is not repeated.
  for (const std::string& declined : turn.declined)
    if (!turn.answer.contains(declined)) turn.answer += "\n\n" + declined;
  if (turn.urgent && !turn.answer.contains(*turn.urgent)) turn.answer = *turn.urgent + "\n\n" + turn.answer;
  if (turn.warnings.empty()) return;
  // Warnings go in last and so stand first: warning W, urgent text U and answer A give W, U, A.
  // With an empty answer, the trim drops the trailing blank line.
  const std::string warned = join(turn.warnings, "\n\n") + "\n\n" + turn.answer;
  turn.answer = trim(warned);
}

}  // namespace oxel::steps
