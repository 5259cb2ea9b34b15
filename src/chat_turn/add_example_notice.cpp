/*
 * Appends a single notice to the answer when reports of the turn rest on example data. It gathers
 * pointers to the marks in the response, keeps the distinct notes of those that are set, and joins
 * them. It has to run after the steps that fill the reports and word the answer, since it reads
 * both.
 */
#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"

namespace oxel::steps {
namespace {

/// The marks of every report of the turn that can rest on built-in examples, and of a check-in that the answer asks.
std::vector<const ExampleMark*> example_marks(const OxelAppInteractionResponse& response, std::string_view answer) {
  // The pointers lead into the response, so its reports must stay in place while the list is used.
  std::vector<const ExampleMark*> marks;
  if (const auto& check_in = response.episodic_status.proactive_check_in;
      check_in && answer.contains(check_in->warm_question))
    marks.push_back(&check_in->example);
  if (response.advisor_intervention.triggered) marks.push_back(&response.advisor_intervention.example);
  // Takes the mark as a member pointer, so one helper serves every report type; an empty report
  // adds nothing.
  const auto add = [&marks](const auto& report, auto member) {
    if (report) marks.push_back(&((*report).*member));
  };
  add(response.user_habit_report, &UserHabitReport::example);
  add(response.geo_route, &GeoRouteReport::example);
  if (response.geo_location_resolution)
    add(response.geo_location_resolution->auto_executed_route, &GeoRouteReport::example);
  add(response.benchmark_suite_report, &BenchmarkSuiteReport::example);
  if (const auto& mentor = response.demonstrator_report) {
    if (mentor->sudoku_report) add(mentor->sudoku_report->image_import_report, &SudokuImageImportReport::example);
    add(mentor->chess_report, &ChessMentorReport::example);
  }
  return marks;
}

}  // namespace

void add_example_notice(Turn& turn) {
  Texts notes;
  // Two reports with the same note yield it once.
  for (const ExampleMark* mark : example_marks(turn.response, turn.answer))
    if (mark->is_example && std::ranges::find(notes, mark->note_de) == notes.end()) notes.push_back(mark->note_de);
  if (notes.empty()) return;
  if (!turn.answer.empty()) turn.answer += "\n\n";
  turn.answer += kTurnTexts.fill("example_notice", join(notes, " "));
}

}  // namespace oxel::steps
