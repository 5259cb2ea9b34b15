/*
 * Sorts a message by the first test that matches. Tables come first, so a table whose cells
 * mention a logic puzzle is still a table task.
 */
#include "chat_turn/posed_task.h"

#include "chat_turn/pasted_table.h"
#include "data_benchmark_engine/data_solver.h"
#include "data_benchmark_engine/prompt_table.h"
#include "data_benchmark_engine/table_question.h"
#include "logic_benchmarks/web_of_lies.h"

namespace oxel {

bool poses_benchmark_table_task(const Message& message) {
  switch (detect_data_task(message.text())) {
    // Words that sound like a reformat are not enough: a request line and its table must both be
    // found.
    case DataTaskKind::TableReformat: return requested_conversion(message).has_value();
    case DataTaskKind::SurgicalTypoFix: return true;
    case DataTaskKind::TableJoin:
    case DataTaskKind::ColumnTypeAnnotation: return message.text().contains('\n') && split_table_prompt(message.text());
    case DataTaskKind::TableQuestion: return false;
  }
  // Every case returns, so a new `DataTaskKind` needs its own case; reaching this point is
  // undefined behaviour.
  std::unreachable();
}

PosedTask posed_task_of(const Message& message) {
  if (poses_benchmark_table_task(message) || answer_table_question(message.text())) return PosedTask::Table;
  if (message.mentions("benchmarks.self_audit")) return PosedTask::SelfAudit;
  if (message.mentions("benchmarks.zebra") || message.mentions("benchmarks.solid") ||
      message.mentions("benchmarks.web_of_lies") || poses_web_of_lies(message.text()))
    return PosedTask::Reasoning;
  return PosedTask::None;
}

}  // namespace oxel
