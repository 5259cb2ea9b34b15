#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"

namespace oxel::steps {
namespace {

/// In this order: relief and joy outweigh the tiredness of the same message, and thanks closes most messages.
constexpr std::string_view kFeelings[] = {"relief", "joy", "sad", "tired", "thanks"};

/// A longer text is a document or a task, not something the user feels.
constexpr std::size_t kLongestFeeling = 400;

}  // namespace

void hear_feelings(Turn& turn) {
  EpisodicStatus& status = turn.response.episodic_status;
  if (!turn.acknowledgements.empty() || status.newly_resolved_loop || turn.message.text().size() > kLongestFeeling ||
      turn.posed_task != PosedTask::None)
    return;
  for (const std::string_view feeling : kFeelings) {
    if (!turn.message.mentions(fmt::format("feelings.{}", feeling))) continue;
    turn.acknowledgements.push_back(kTurnTexts.text(fmt::format("feeling.{}", feeling)));
    // A friend who has just been told how one feels does not change the subject.
    status.proactive_check_in.reset();
    return;
  }
}

}  // namespace oxel::steps
