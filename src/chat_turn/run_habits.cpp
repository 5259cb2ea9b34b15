#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"
#include "habits/chat_habit.h"
#include "habits/habit_state.h"

namespace oxel::steps {

void run_habits(Turn& turn) {
  if (turn.is_taken()) return;
  const auto report = run_habit_for_message(*turn.areas.habits.lock(), turn.request.query, turn.request.now_epoch_sec);
  if (!report) return;
  std::vector<UiWidget>& widgets = turn.response.ui_envelope.widgets;
  for (const UiWidget& widget : report->widgets) widgets.insert(widgets.begin(), widget);
  turn.answer_from_engine(report->habit_id, report->summary_markdown_de);
  turn.findings.habit = {report->habit_id, report->habit_title_de, report->summary_markdown_de};
  turn.response.user_habit_report = report;
}

}  // namespace oxel::steps
