#include "chat_turn/errands.h"
#include "chat_turn/interaction.h"
#include "chat_turn/life_news.h"
#include "chat_turn/steps.h"
#include "demonstrators/demonstrator_report.h"

namespace oxel::steps {
namespace {

/// The occasions that the companion writes a message for, as in the names of the cues and texts.
constexpr std::string_view kOccasions[] = {"birthday", "get_well", "wedding", "congratulations",
                                           "thanks",   "regrets",  "apology"};

/// "Liebe Oma", "Lieber Opa", "Mein Schatz": how a message to the one the request names begins.
std::string salutation_for(const Message& message) {
  if (message.mentions("writing.partner")) return kTurnTexts.text("writing.dear_partner");
  const std::optional<std::string> named = lost_one_of(message.text());
  for (const auto& [article, dear] : {std::pair{"deiner ", "writing.dear_female"}, {"deinem ", "writing.dear_male"}})
    if (named && named->starts_with(article))
      return kTurnTexts.fill(dear, named->substr(std::string_view(article).size()));
  return kTurnTexts.text("writing.dear_anyone");
}

/// "schreib ne liebe geburtstagsnachricht für meine oma", "was schenk ich meinem mann?": what the companion can do of a
/// request whose sending or ordering it declines, where nothing else answers it.
std::optional<std::string> what_can_be_done(const Message& message) {
  if (message.mentions("writing.asks_to_write"))
    for (const std::string_view occasion : kOccasions)
      if (message.mentions(fmt::format("writing.{}", occasion)))
        return fmt::format("{}\n\n{}", kTurnTexts.text("writing.intro"),
                           kTurnTexts.fill(fmt::format("writing.{}", occasion), salutation_for(message)));
  if (message.mentions("writing.gift_ideas")) return kTurnTexts.text("writing.gift_ideas");
  return std::nullopt;
}

}  // namespace

void decline_errands(Turn& turn) {
  const RequestsToAct& requests = turn.requests_to_act;
  if (turn.urgent) return;
  // An errand alone was answered by its decline, which is said after the part that can be done.
  const bool only_declined = requests.any() && turn.acknowledgements.size() == 1 &&
                             turn.acknowledgements.front() == decline_of(requests.actions);
  const bool unanswered =
      turn.answer_kind <= AnswerKind::Canned || (only_declined && turn.answer_kind == AnswerKind::Personal);
  if (unanswered && (turn.acknowledgements.empty() || only_declined) && turn.posed_task == PosedTask::None)
    if (auto done = what_can_be_done(turn.message)) {
      turn.answer = std::move(*done);
      turn.answer_kind = AnswerKind::Personal;
    }
  if (!requests.any()) return;
  // "ich hab 20 euro, kaufe 2 kg tomaten zu 3,20, was bleibt": numbers that the maths computed with tell a story
  // rather than an errand.
  const auto& demonstrator = turn.response.demonstrator_report;
  const bool summed = turn.is_computed() && demonstrator && demonstrator->math_report;
  std::vector<RequestToAct> errands;
  std::ranges::copy_if(requests.actions, std::back_inserter(errands),
                       [summed](const RequestToAct& errand) { return !errand.with_numbers || !summed; });
  if (errands.empty()) return;
  // "ruf meine Mutter an und frag, wie es ihr geht" asks what the call is to ask, nothing of the chat.
  Texts asked;
  for (const TextSpan& span : requests.other_requests)
    if (const std::string_view clause = span.in(turn.message.text());
        !Message(clause).mentions("errands.passed_on_by_the_errand"))
      asked.emplace_back(clause);
  // "… ich schaff das grad nicht": the person is heard, not told that nothing is known of it.
  const bool too_much =
      Message(told_beside_errands(turn.message.text(), requests)).mentions("errands.too_much_to_do_oneself");
  if (turn.answer_kind == AnswerKind::Placeholder && too_much) {
    turn.answer = kTurnTexts.text("request.too_much");
    turn.answer_kind = AnswerKind::Personal;
  } else if (turn.answer_kind == AnswerKind::Placeholder && !asked.empty()) {
    turn.answer = kTurnTexts.fill("request.nothing_known", join(asked, " … "));
    turn.answer_kind = AnswerKind::Canned;
  }
  turn.declined.push_back(decline_of(errands));
}

}  // namespace oxel::steps
