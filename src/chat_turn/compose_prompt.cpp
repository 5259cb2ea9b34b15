/*
 * Gathers what the earlier steps found and has it compiled into the system prompt for the model
 * call. The policy area stays locked from the recording of the message to the end, so history and
 * rules cannot change in between. The response then receives a summary of the prompt's size and
 * contents.
 */
#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"
#include "policy/policy_area.h"
#include "policy/system_prompt.h"

namespace oxel::steps {

void compose_prompt(Turn& turn) {
  OxelAppInteractionResponse& response = turn.response;
  const auto policy = turn.areas.policy.lock();
  // Recorded first, so that the policy handed to the composer already holds the current message.
  policy->chat_history.push_back({ChatRole::User, turn.request.turn_number, turn.request.query});

  std::vector<HardPolicyRule> rules;
  for (const auto& [id, rule] : policy->hard_rules)
    if (rule.active) rules.push_back(rule);

  // The model is told that its context is the single source of truth, so a canned fall-back stays out of it.
  const std::optional<HalvoSyncReport> sync_report = turn.facts.empty() ? std::nullopt : response.halvo_sync_report;
  turn.prompt = compose_chat_system_prompt(
      *policy, {.query = turn.request.query,
                .active_sphere = response.perspective.active_sphere,
                .strict_isolation = response.perspective.isolation_mode == IsolationMode::StrictSwitchMode,
                .hard_rules = rules,
                .matched_nodes = turn.facts,
                .sync_report = sync_report,
                .merchant_poll = response.merchant_poll,
                .intervention = response.advisor_intervention,
                .episodic_status = response.episodic_status,
                .cadence = response.relationship_cadence});

  const CompiledChatPrompt& prompt = turn.prompt;
  // The turns kept are all messages but two, so the prompt must hold at least two or the unsigned
  // subtraction would wrap; 8 messages give 6. A prompt that exactly fills the budget does not
  // count as free of loss. The rules are moved out only now that the prompt is composed.
  response.sliding_window = {.current_turn_number = turn.request.turn_number,
                             .total_tokens = prompt.estimated_prompt_tokens,
                             .max_token_budget = prompt.token_budget,
                             .injected_hard_rules = std::move(rules),
                             .recent_chat_turns_kept = prompt.messages.size() - 2,
                             .zero_context_loss_guaranteed = prompt.estimated_prompt_tokens < prompt.token_budget,
                             .compiled_system_header = prompt.messages.front().content};
}

}  // namespace oxel::steps
