#include "advisor/open_loop.h"
#include "chat_turn/interaction.h"
#include "chat_turn/life_news.h"
#include "chat_turn/steps.h"

namespace oxel::steps {
namespace {

/// A question of what is to be done is short; a longer text is a document or a task.
constexpr std::size_t kLongestQuestion = 240;

/// The newest loss that the user told of is that of an animal, for which no office is to be told.
bool lost_an_animal(const Turn& turn) {
  const auto area = turn.areas.open_loops.lock();
  const EpisodicOpenLoop* newest = nullptr;
  for (const auto& [id, loop] : area->loops)
    if (!is_built_in_open_loop(id) && Message(loop.context_summary).mentions("loops.loss") &&
        (newest == nullptr || loop.created_at_epoch_sec >= newest->created_at_epoch_sec))
      newest = &loop;
  return newest != nullptr && telling_of_a_loss(newest->context_summary).of_an_animal;
}

}  // namespace

void advise_after_a_loss(Turn& turn) {
  const Message& message = turn.message;
  if (turn.is_taken() || message.text().size() > kLongestQuestion) return;
  const bool asks = message.mentions("loops.question") || message.text().contains('?');
  const TellingOfALoss told = telling_of_a_loss(message.text());
  // "was muss ich jetzt alles erledigen? bestatter, amt?" in the days after a loss, or with the death it follows.
  if (!asks || !told.practical || told.of_an_animal) return;
  if (turn.grieving ? lost_an_animal(turn) : !speaks_of_a_death(message.text())) return;
  Texts parts = turn.acknowledgements;
  parts.push_back(kTurnTexts.text("loss.first_steps"));
  turn.answer_from_engine("companion_after_a_loss", join(parts, "\n\n"));
}

}  // namespace oxel::steps
