/*
 * Answers a table task either as a free question about the table or, for messages posed like a
 * benchmark, through the data engine or the table converter. Each path returns a report, from
 * which the answer and the finding are drawn.
 */
#include "chat_turn/interaction.h"
#include "chat_turn/pasted_table.h"
#include "chat_turn/posed_task.h"
#include "chat_turn/steps.h"
#include "data_benchmark_engine/data_report.h"
#include "data_benchmark_engine/data_solver.h"
#include "data_benchmark_engine/reformat.h"
#include "data_benchmark_engine/table_question.h"

namespace oxel::steps {
namespace {

/// To the engine a sentence with a comma is a line of CSV.
std::string without_commas_in_request(std::string_view message) {
  const std::string_view first_line = message.substr(0, message.find('\n'));
  // Where the first line alone already asks for a reformat, the message stays whole; otherwise
  // only that line loses its commas, and the rows below keep theirs.
  if (detect_data_task(first_line) == DataTaskKind::TableReformat) return std::string(message);
  return replace_all(first_line, ",", "").append(message.substr(first_line.size()));
}

/// A result that leaves a number of the question aside answers another question than the one asked.
DataBenchmarkReport answer_question(LastDataReport& last_report, std::string_view message) {
  std::optional<TableQuestionAnswer> answer = answer_table_question(message);
  // An answer with unread numbers is replaced by a sentence naming them, and that sentence goes
  // into the report instead.
  if (answer && answer->answered)
    if (const auto unread = unread_parts(message, answer->reading); !unread.empty())
      answer = TableQuestionAnswer{.text_de = unread_sentence(message, unread)};
  return last_report.emplace(answer ? table_question_report(*answer) : table_question_report(message));
}

DataBenchmarkReport solve(LastDataReport& last_report, const Message& message) {
  if (!poses_benchmark_table_task(message)) return answer_question(last_report, message.text());
  const DataTaskKind task = detect_data_task(message.text());
  // Here the text itself is the data, so its commas must reach the solver.
  if (task == DataTaskKind::SurgicalTypoFix) return solve_data_prompt(last_report, message.text());
  if (task != DataTaskKind::TableReformat)
    return solve_data_prompt(last_report, without_commas_in_request(message.text()));
  // value() needs a conversion to be present; only messages that passed the benchmark check and
  // were detected as a reformat get this far.
  const TableConversion conversion = requested_conversion(message).value();
  return last_report.emplace(convert_table(conversion.table, conversion.target));
}

}  // namespace

void solve_table_task(Turn& turn) {
  if (turn.posed_task != PosedTask::Table) return;
  const DataBenchmarkReport& report = turn.response.data_benchmark_report.emplace(
      solve(*turn.areas.data_benchmark.lock(), Message(turn.request.query)));
  turn.answer_from_engine(report.active_solver, report.controlled_verbalization_de);
  // A reformat may also succeed without being lossless.
  const bool lossless = !report.table_reformat_report || report.table_reformat_report->roundtrip_lossless_verified;
  // The last field needs both conditions: a report without a reformat counts as lossless, but the
  // task must still be done.
  turn.findings.table_task = {report.active_solver, report.livebench_final_answer, report.controlled_verbalization_de,
                              lossless && data_task_done(report)};
}

}  // namespace oxel::steps
