#include "chat_turn/interaction.h"
#include "chat_turn/life_news.h"
#include "chat_turn/steps.h"

namespace oxel::steps {

/// A question of what is to be done is short; a longer text is a document or a task.
constexpr std::size_t kLongestQuestion = 240;

void advise_after_a_loss(Turn& turn) {
  const Message& message = turn.message;
  if (turn.is_taken() || message.text().size() > kLongestQuestion) return;
  const bool asks = message.mentions("loops.question") || message.text().contains('?');
  // "was muss ich jetzt alles erledigen? bestatter, amt?" in the days after a loss, or with the death it follows.
  if (!asks || !telling_of_a_loss(message.text()).practical) return;
  if (!turn.grieving && !(tells_of_grave_news(message.text()) && message.mentions("loops.died"))) return;
  Texts parts = turn.acknowledgements;
  parts.push_back(kTurnTexts.text("loss.first_steps"));
  turn.answer_from_engine("companion_after_a_loss", join(parts, "\n\n"));
}

}  // namespace oxel::steps
