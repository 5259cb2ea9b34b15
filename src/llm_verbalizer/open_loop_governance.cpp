/*
 * Decides whether an answer may carry a follow-up question, and cuts out of a text those that were
 * not allowed. The decision rests on the number of questions offered, the tone and a turn counter
 * that the caller keeps between answers. The report explains what was held back, while the removal
 * is a separate step told by a flag whether the check-in may stay.
 */
#include "llm_verbalizer/open_loop_governance.h"

#include "llm_verbalizer/texts.h"
#include "llm_verbalizer/verbalizer_state.h"

namespace oxel {
namespace {

std::uint64_t count_offered(const PersonaDirective& persona) {
  const auto is_question = [](std::string_view text) { return !is_blank(text); };
  return is_question(persona.episodic_checkin_note.value_or("")) +
         std::ranges::count_if(persona.additional_open_loop_candidates, is_question);
}

void remove_question(std::string& text, std::string_view question) {
  if (is_blank(question) || !text.contains(question)) return;
  // The lead-in goes first together with its question; once the bare question is gone, this
  // pattern would no longer match and the lead-in would be left standing.
  text = replace_all(text, std::string(kCheckInLeadIn).append(question), "");
  text = trim(replace_all(text, question, ""));
}

}  // namespace

OpenLoopGovernanceReport govern_open_loops(const PersonaDirective& persona, std::uint64_t& turns_since_last_open_loop) {
  const std::uint64_t offered = count_offered(persona);
  const bool tone_allows = persona.tone_register == ToneRegister::EmpatheticCompanion;
  const bool inject = offered > 0 && tone_allows && turns_since_last_open_loop >= kOpenLoopCooldownTurns;
  // The counter also advances on turns without any question. Saturating keeps it from wrapping to
  // 0, which would start the cooldown anew.
  turns_since_last_open_loop = inject ? 0 : saturating_add(turns_since_last_open_loop, 1);

  // `inject` counts as 0 or 1: of three offered questions, one is injected and two are throttled,
  // or none is injected and all three are throttled.
  OpenLoopGovernanceReport report{.candidate_loops_offered = offered,
                                  .loops_injected_count = inject,
                                  .excess_loops_throttled_count = offered - inject,
                                  .suppressed_by_cooldown_or_register = offered > 0 && !inject};
  if (report.excess_loops_throttled_count == 0) return report;
  if (inject)
    report.suppression_reason =
        kVerbalizerTexts.fill("loops_capped", report.max_allowed_per_response, report.excess_loops_throttled_count);
  else if (tone_allows)
    report.suppression_reason = kVerbalizerTexts.fill("loops_cooling_down", kOpenLoopCooldownTurns);
  else
    report.suppression_reason = kVerbalizerTexts.fill("loops_suppressed_by_tone", variant_name(persona.tone_register));
  return report;
}

void remove_throttled_questions(std::string& text, const PersonaDirective& persona, bool may_ask_check_in) {
  // The candidates go in either case; the flag protects only the check-in note.
  for (const std::string& candidate : persona.additional_open_loop_candidates) remove_question(text, candidate);
  if (persona.episodic_checkin_note && !may_ask_check_in) remove_question(text, *persona.episodic_checkin_note);
}

}  // namespace oxel
