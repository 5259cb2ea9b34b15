/*
 * Builds the message list that one chat turn sends to the model: a system message, recent history
 * and the user's query. The fact lines are gathered first, because both the system text and the
 * reported line count need them. The system text is then joined from blocks, some of which depend
 * on the turn. The token estimate comes last, since it counts the words of the finished list. The
 * wording comes from a text catalogue, so the code decides what goes in and in which order.
 */
#include "policy/system_prompt.h"

#include <algorithm>
#include <ranges>

#include "support/assets.h"
#include "support/text.h"

namespace oxel {
namespace {

const TextCatalogue kTexts("policy/system_prompt.txt");

// Caps the matched nodes alone. The synced node and the merchant line come on top, so a turn gives
// at most 4 + 1 + 1 = 6 fact lines.
constexpr std::size_t kMaxNodeLines = 4;
constexpr std::size_t kMaxHistoryEntries = 6;
constexpr std::uint64_t kMinTokenEstimate = 16;
// Reported with the prompt and used as the ceiling of the estimate; no message is shortened to fit
// it.
constexpr std::uint64_t kTokenBudget = 2048;

std::string identity_block(const PolicyArea& policy, const ChatPromptInputs& turn) {
  const std::string_view mode = variant_name(turn.cadence.situation_mode);
  const PersonalPolicyVector& style = policy.policy_vector;
  // The mode's name is also part of a catalogue key, so a new mode needs a cadence text of its
  // own.
  return join(Texts{kTexts.fill("identity", variant_name(turn.active_sphere), turn.strict_isolation,
                                variant_name(turn.cadence.maturity_stage), mode),
                    kTexts.text(fmt::format("cadence.{}", mode)),
                    kTexts.fill("style", style.directness_tonality, style.precision_depth, style.regional_preference,
                                style.sustainability_weight, policy.active_safe_twin)},
              "\n");
}

std::string rules_block(std::span<const HardPolicyRule> rules) {
  Texts lines{kTexts.text("rules")};
  for (const HardPolicyRule& rule : rules)
    lines.push_back(kTexts.fill("rules.rule", rule.rule_id, rule.created_at_turn, rule.constraint_text));
  return join(lines, "\n");
}

Texts context_lines(const ChatPromptInputs& turn) {
  Texts lines;
  for (const LocalGraphNode& node : turn.matched_nodes | std::views::take(kMaxNodeLines))
    lines.push_back(kTexts.fill("facts.node", node.node_id, node.epistemic_status, node.confidence, node.statement));
  if (turn.sync_report && turn.sync_report->ingested_node) {
    const LocalGraphNode& synced = *turn.sync_report->ingested_node;
    // Compared by id, so that a node which was both matched and synced is not listed twice.
    if (std::ranges::count(turn.matched_nodes, synced.node_id, &LocalGraphNode::node_id) == 0)
      lines.push_back(kTexts.fill("facts.synced", turn.sync_report->gateway_endpoint, synced.statement));
  }
  if (turn.merchant_poll) lines.push_back(kTexts.fill("facts.merchant", turn.merchant_poll->preferred_merchant_status));
  return lines;
}

std::string facts_block(const Texts& context) {
  return kTexts.text("facts") + "\n" + (context.empty() ? kTexts.text("facts.none") : join(context, "\n"));
}

std::string objection_block(const AdvisorIntervention& intervention) {
  const std::string goal = intervention.violated_goal_title.value_or(kTexts.text("objection.untitled_goal"));
  Texts lines{kTexts.fill("objection", intervention.conflict_score, goal, intervention.honest_advisor_prompt)};
  for (const TradeOffOption& option : intervention.trade_off_options)
    lines.push_back(kTexts.fill("objection.option", option.option_id, option.label));
  return join(lines, "\n");
}

// A celebration wins over a check-in and is shown even beside an objection. A check-in gives way
// when the cadence suppresses it or an intervention was triggered.
std::optional<std::string> episodic_block(const ChatPromptInputs& turn) {
  if (const auto& note = turn.episodic_status.empathy_celebration_note) return kTexts.fill("celebration", *note);
  const auto& check_in = turn.episodic_status.proactive_check_in;
  if (!check_in || turn.cadence.suppress_non_urgent_checkins || turn.intervention.triggered) return std::nullopt;
  return kTexts.fill("check_in", check_in->title, check_in->warm_question);
}

std::string system_text(const PolicyArea& policy, const ChatPromptInputs& turn, const Texts& context) {
  Texts blocks{identity_block(policy, turn)};
  if (!turn.hard_rules.empty()) blocks.push_back(rules_block(turn.hard_rules));
  // Unlike the optional blocks around it, this one is present in every prompt, with a substitute
  // text when there are no lines.
  blocks.push_back(facts_block(context));
  if (turn.intervention.triggered) blocks.push_back(objection_block(turn.intervention));
  if (const auto episodic = episodic_block(turn)) blocks.push_back(*episodic);
  blocks.push_back(kTexts.text("guardrails"));
  return join(blocks, "\n\n");
}

void append_recent_history(std::vector<ChatMessage>& messages, std::span<const ChatHistoryEntry> history,
                           std::string_view query) {
  // The window is cut before the filter, so skipped entries are not replaced by older ones: if one
  // of the last six repeats the query, five go in. The minimum is needed because last() must not
  // ask for more than the span holds.
  for (const ChatHistoryEntry& entry : history.last(std::min(history.size(), kMaxHistoryEntries)))
    if (entry.turn_number != 0 && entry.content != query) messages.push_back({entry.role, entry.content});
}

/// Four tokens for three words.
std::uint64_t estimate_tokens(std::span<const ChatMessage> messages) {
  std::uint64_t words = 0;
  // Once the sum reaches the budget the clamped result can no longer change, so further messages
  // are not counted.
  for (const ChatMessage& message : messages)
    if (words < kTokenBudget) words += count_words(message.content);
  // Integer division rounds down: 300 words give 400 tokens, while 5 words give 6 and are raised
  // to 16.
  return std::clamp(words * 4 / 3, kMinTokenEstimate, kTokenBudget);
}

}  // namespace

CompiledChatPrompt compose_chat_system_prompt(const PolicyArea& policy, const ChatPromptInputs& turn) {
  const Texts context = context_lines(turn);
  CompiledChatPrompt prompt{
      .token_budget = kTokenBudget,
      .injected_context_lines = context.size(),
      .injected_hard_rules = turn.hard_rules.size(),
      .socratic_objection = turn.intervention.triggered,
      .episodic_note = turn.episodic_status.empathy_celebration_note || turn.episodic_status.proactive_check_in};
  prompt.messages.push_back({ChatRole::System, system_text(policy, turn, context)});
  append_recent_history(prompt.messages, policy.chat_history, turn.query);
  prompt.messages.push_back({ChatRole::User, std::string(turn.query)});
  prompt.estimated_prompt_tokens = estimate_tokens(prompt.messages);
  return prompt;
}

}  // namespace oxel
