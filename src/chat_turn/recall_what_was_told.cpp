#include "advisor/open_loop.h"
#include "chat_turn/interaction.h"
#include "chat_turn/life_news.h"
#include "chat_turn/steps.h"
#include "policy/allergens.h"
#include "policy/policy_area.h"

namespace oxel::steps {
namespace {

constexpr std::uint64_t kHour = 3600;
constexpr std::uint64_t kDay = 24 * kHour;
/// A question about oneself is short; a longer text is a document or a task.
constexpr std::size_t kLongestQuestion = 200;
/// "was steht bei mir an?" without a time asks for the coming week.
constexpr std::uint64_t kAheadWithoutATime = 7 * kDay;
/// A matter of a day is asked after from midday of that day on, or some hours after its time: until midday of the next
/// day, it still stands for the day asked about.
constexpr std::uint64_t kAfterItsDay = 12 * kHour;

bool is_open(const EpisodicOpenLoop& loop) {
  return loop.state == OpenLoopState::ActiveWaiting || loop.state == OpenLoopState::ReadyForFollowUp ||
         loop.state == OpenLoopState::Snoozed;
}

/// The user's own matters, oldest first; the example household's are not theirs.
std::vector<EpisodicOpenLoop> own_matters(const Turn& turn) {
  std::vector<EpisodicOpenLoop> own;
  for (const auto& [id, loop] : turn.areas.open_loops.lock()->loops)
    if (!is_built_in_open_loop(id)) own.push_back(loop);
  std::ranges::stable_sort(own, {}, &EpisodicOpenLoop::created_at_epoch_sec);
  return own;
}

bool is_a_loss(const EpisodicOpenLoop& loop) { return Message(loop.context_summary).mentions("loops.loss"); }

std::string line_of(const EpisodicOpenLoop& loop) {
  // A loss is no matter to be settled, and its words are not quoted back.
  if (is_a_loss(loop)) {
    const std::optional<std::string> lost = lost_one_of(loop.context_summary);
    return lost ? kTurnTexts.fill("recall.loss_of", *lost) : kTurnTexts.text("recall.loss");
  }
  return kTurnTexts.fill("recall.matter", loop.title, kTurnTexts.text(is_open(loop) ? "recall.open" : "recall.over"));
}

std::string all_that_is_known(const Turn& turn, bool with_rules) {
  Texts lines;
  if (with_rules)
    for (const auto& [id, rule] : turn.areas.policy.lock()->hard_rules)
      if (rule.active) lines.push_back(kTurnTexts.fill("recall.rule", rule_in_short(rule.constraint_text)));
  for (const EpisodicOpenLoop& loop : own_matters(turn)) lines.push_back(line_of(loop));
  return lines.empty() ? kTurnTexts.text("recall.nothing") : kTurnTexts.fill("recall.known", join(lines, "\n"));
}

std::string what_is_ahead(const Turn& turn) {
  const std::uint64_t now = turn.request.now_epoch_sec;
  const std::uint64_t wait = read_life_news(turn.message.text(), now).wait.value_or(kAheadWithoutATime);
  // "diese woche" on a Friday is read as ending before Sunday's matters: a span of days takes in the day after it.
  const std::uint64_t asked = saturating_add(now, wait < kDay ? wait : wait + kDay);
  const std::uint64_t until = saturating_add((asked / kDay + 1) * kDay, kAfterItsDay);
  Texts lines;
  for (const EpisodicOpenLoop& loop : own_matters(turn))
    if (is_open(loop) && !is_a_loss(loop) && loop.follow_up_after_epoch_sec < until) lines.push_back(line_of(loop));
  return lines.empty() ? kTurnTexts.text("recall.nothing_ahead") : kTurnTexts.fill("recall.ahead", join(lines, "\n"));
}

/// "wie gehts meinem mann?": the newest matter that speaks of him, else the admission that none does.
std::string how_someone_close_is(const Turn& turn) {
  const std::string close = lost_one_of(turn.message.text()).value_or("");
  const auto words = words_of(close);
  const std::string noun = words.empty() ? std::string() : to_lower(words.back());
  const std::vector<EpisodicOpenLoop> own = own_matters(turn);
  for (auto loop = own.rbegin(); loop != own.rend(); ++loop)
    if (!noun.empty() && contains_word(to_lower(loop->context_summary + " " + loop->title), noun))
      return kTurnTexts.fill("recall.someone_told", loop->title, close);
  return kTurnTexts.fill("recall.someone_untold", close);
}

/// A question, also one typed without its mark: "weisst du was über mich" puts the verb before "du".
bool asks(const Message& message) {
  const auto words = words_of(message.lower());
  return message.mentions("loops.question") || message.text().contains('?') || (words.size() > 1 && words[1] == "du");
}

}  // namespace

void recall_what_was_told(Turn& turn) {
  const Message& message = turn.message;
  if (turn.posed_task != PosedTask::None || message.text().size() > kLongestQuestion ||
      !turn.acknowledgements.empty() || !asks(message) || message.mentions("loops.request"))
    return;
  std::string answer;
  switch (asked_of_oneself(message.text())) {
    case AskedOfOneself::Nothing: return;
    case AskedOfOneself::AllThatIsKnown: answer = all_that_is_known(turn, true); break;
    case AskedOfOneself::WhatWasTold: answer = all_that_is_known(turn, false); break;
    case AskedOfOneself::WhatIsAhead: answer = what_is_ahead(turn); break;
    case AskedOfOneself::HowSomeoneCloseIs: answer = how_someone_close_is(turn); break;
  }
  turn.acknowledgements.push_back(std::move(answer));
  // What the user asks of their own matters is answered from them alone, not followed by another's question.
  turn.response.episodic_status.proactive_check_in.reset();
}

}  // namespace oxel::steps
