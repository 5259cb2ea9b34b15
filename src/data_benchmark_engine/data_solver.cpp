/*
 * Recognises a prompt's task by its phrases, hands the prompt to the solver for that task and
 * keeps the report in the caller's `last_report`. A join has its steps here: the prompt is cut in
 * two at the heading of table B, each half is parsed as a table of its own, and then the columns
 * are matched. A join that cannot be made still yields a report, with an empty mapping as its
 * answer and a text that gives the reason.
 */
#include "data_benchmark_engine/data_solver.h"

#include "data_benchmark_engine/column_types.h"
#include "data_benchmark_engine/prompt_table.h"
#include "data_benchmark_engine/reformat.h"
#include "data_benchmark_engine/table_join.h"
#include "data_benchmark_engine/table_parser.h"
#include "data_benchmark_engine/table_question.h"
#include "data_benchmark_engine/texts.h"
#include "data_benchmark_engine/typo_fixer.h"

namespace oxel {
namespace {

/// Every column of one table is compared with every column of the other.
constexpr std::size_t kMaxJoinColumns = 128;

/// The last heading counts, as the introduction may name the table too.
std::size_t start_of_table_b(std::string_view prompt) {
  // Lowering only ASCII letters keeps every byte in its place, so a position found in `lower` also
  // cuts `prompt`.
  const std::string lower = to_ascii_lower(prompt);
  const auto is_inside_word = [&](std::size_t at) {
    return at > 0 && at < lower.size() && is_ascii_alphanumeric(lower[at - 1]) && is_ascii_alphanumeric(lower[at]);
  };
  // Forms with a colon or line break go first, so "Table B:" above the data wins over a bare
  // "table b" in a later sentence. A hit inside a word, as in "table band", is skipped and the
  // search goes on to the left.
  for (const std::string_view heading : {"table b:", "table b\n", "table b", "tabelle b:", "tabelle b\n", "tabelle b"})
    for (std::size_t at = lower.size(); at > 0 && (at = lower.rfind(heading, at - 1)) != std::string::npos;)
      if (!is_inside_word(at) && !is_inside_word(at + heading.size())) return at;
  return prompt.size();
}

std::string verbalize(const TableJoinReport& report) {
  Texts pairs;
  for (const JoinColumnPair& pair : report.matched_pairs)
    pairs.push_back(kDataTexts.fill("join.pair", pair.column_a, pair.column_b, pair.combined_confidence,
                                    pair.exact_value_jaccard, pair.normalized_fuzzy_overlap));
  return kDataTexts.fill("join.report", pairs.size(), join(pairs, " • "), report.python_dict_literal);
}

DataBenchmarkReport map_join(std::string_view prompt) {
  // This answer stands for both failures below; as they set no `table_join_report`,
  // `data_task_done` is false for them.
  DataBenchmarkReport report{.active_solver = "TableJoinAndCtaSolver::TableJoin (Sub-Paket 3C.2)",
                             .task_kind = DataTaskKind::TableJoin,
                             .livebench_final_answer = "{}"};
  const std::size_t boundary = start_of_table_b(prompt);
  const Result<FormattedTable> a = parse_table(extract_table_text(prompt.substr(0, boundary)));
  const Result<FormattedTable> b = parse_table(extract_table_text(prompt.substr(boundary)));
  if (!a || !b) {
    report.controlled_verbalization_de = kDataTexts.text("join.unreadable");
  } else if (std::max(a->table.columns.size(), b->table.columns.size()) > kMaxJoinColumns) {
    report.controlled_verbalization_de = kDataTexts.fill("join.too_wide", kMaxJoinColumns);
  } else {
    report.table_join_report = match_table_join(a->table, b->table);
    report.livebench_final_answer = report.table_join_report->python_dict_literal;
    report.controlled_verbalization_de = verbalize(*report.table_join_report);
  }
  return report;
}

DataBenchmarkReport solve(std::string_view prompt) {
  switch (detect_data_task(prompt)) {
    case DataTaskKind::TableReformat: return reformat_table(prompt);
    case DataTaskKind::TableJoin: return map_join(prompt);
    case DataTaskKind::ColumnTypeAnnotation: return annotate_column_types(prompt);
    case DataTaskKind::SurgicalTypoFix: return fix_typos_report(prompt);
    case DataTaskKind::TableQuestion: return table_question_report(prompt);
  }
  // A new task kind needs its own case above, since reaching this line is undefined behaviour.
  std::unreachable();
}

}  // namespace

DataTaskKind detect_data_task(std::string_view prompt) {
  const std::string lower = to_lower(prompt);
  // The join is tested first, so a prompt that names both tables is a join even if it also says
  // "fix the typos".
  if (contains_any(lower, {"tablejoin", "join mapping", "spalten-mapping"}) ||
      (contains_word(lower, "table a") && contains_word(lower, "table b")))
    return DataTaskKind::TableJoin;
  if (contains_any(lower, {"column type annotation", "semantic type of column", "semantischen typ der spalte"}))
    return DataTaskKind::ColumnTypeAnnotation;
  if (contains_any(lower,
                   {"fix the typos", "correct the spelling errors", "korrigiere die tippfehler", "surgical typo"}))
    return DataTaskKind::SurgicalTypoFix;
  return DataTaskKind::TableReformat;
}

DataBenchmarkReport solve_data_prompt(LastDataReport& last_report, std::string_view prompt) {
  // The new report is finished before `emplace` destroys the old one; the caller gets a copy.
  return last_report.emplace(solve(prompt));
}

}  // namespace oxel
