#include "chat_turn/errands.h"
#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"
#include "policy/allergens.h"
#include "policy/url_rule.h"

namespace oxel::steps {

void validate_draft(Turn& turn) {
  Texts violated;
  Texts notes;
  for (const HardPolicyRule& rule : turn.response.sliding_window.injected_hard_rules) {
    // What Oxel says in its own fixed words recommends nothing, though it may quote the user or the rule.
    auto repaired =
        turn.answer_kind == AnswerKind::Drafted ? without_allergen(turn.answer, rule.rule_id) : std::nullopt;
    if (!repaired) continue;
    turn.answer = std::move(*repaired);
    violated.push_back(rule.rule_id);
    notes.push_back(kTurnTexts.fill("validation.allergen_removed", rule.constraint_text));
  }
  for (const std::string& note : notes) turn.answer += (turn.answer.empty() ? "" : "\n\n") + note;

  // "Ich habe den Tisch reserviert" beside the decline that says nothing was done: a failure reported as success.
  if (auto repaired = turn.answer_kind == AnswerKind::Drafted && turn.requests_to_act.any()
                          ? without_claims_of_errands(turn.answer)
                          : std::nullopt) {
    // A draft that said nothing else leaves the decline to say what was done: nothing.
    turn.answer = repaired->empty() ? decline_of(turn.requests_to_act.actions) : std::move(*repaired);
    violated.emplace_back(kErrandClaimRuleId);
  }
  if (auto repaired = scrub_unverified_urls(turn.answer)) {
    turn.answer = std::move(*repaired);
    violated.emplace_back(kUrlRuleId);
  }

  turn.response.reverse_validation = {.passed_initial_check = violated.empty(),
                                      .auto_repaired = !violated.empty(),
                                      .violated_rule_ids = violated,
                                      .audit_note = violated.empty()
                                                        ? kTurnTexts.text("validation.passed")
                                                        : kTurnTexts.fill("validation.repaired", debug_list(violated))};
}

}  // namespace oxel::steps
