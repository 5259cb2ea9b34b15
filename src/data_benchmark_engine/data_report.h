#pragma once

/// What the four table and text tasks report.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data_benchmark_engine/table.h"

namespace oxel {

/// A question about the numbers of a pasted table is only posed in the chat; no benchmark prompt names it.
BOOST_DEFINE_ENUM_CLASS(DataTaskKind, TableReformat, TableJoin, ColumnTypeAnnotation, SurgicalTypoFix, TableQuestion)

struct TableReformatReport {
  TableFormat source_format = TableFormat::Csv;
  TableFormat target_format = TableFormat::Markdown;
  Texts columns;
  std::uint64_t row_count = 0;
  std::uint64_t column_count = 0;
  std::string source_canonical_digest;
  /// Of the table that was read back from the output.
  std::string roundtrip_canonical_digest;
  /// The digests are equal, and the reader took every cell of the text as it stands.
  bool roundtrip_lossless_verified = false;
  std::string reformatted_payload;
  /// Why the flag is false, in German; empty when it is true.
  Texts loss_reasons_de;
};
BOOST_DESCRIBE_STRUCT(TableReformatReport, (),
                      (source_format, target_format, columns, row_count, column_count, source_canonical_digest,
                       roundtrip_canonical_digest, roundtrip_lossless_verified, reformatted_payload, loss_reasons_de))

/// The scores lie between 0 and 1 and have three decimals.
struct JoinColumnPair {
  std::string column_a;
  std::string column_b;
  double exact_value_jaccard = 0;
  double normalized_fuzzy_overlap = 0;
  double header_similarity = 0;
  double combined_confidence = 0;
};
BOOST_DESCRIBE_STRUCT(JoinColumnPair, (),
                      (column_a, column_b, exact_value_jaccard, normalized_fuzzy_overlap, header_similarity,
                       combined_confidence))

struct TableJoinReport {
  Texts table_a_columns;
  Texts table_b_columns;
  /// The best first.
  std::vector<JoinColumnPair> matched_pairs;
  std::map<std::string, std::string> join_mapping_dict;
  /// The mapping in the order of table A's columns.
  std::string python_dict_literal;
};
BOOST_DESCRIBE_STRUCT(TableJoinReport, (),
                      (table_a_columns, table_b_columns, matched_pairs, join_mapping_dict, python_dict_literal))

struct ColumnAnnotation {
  std::uint64_t column_index = 0;
  std::string column_name;
  std::string inferred_semantic_type;
  /// The prompt's candidate label that fits the type, else the type's own label.
  std::string dbpedia_or_schema_label;
  double confidence = 0;
  Texts sample_values;
};
BOOST_DESCRIBE_STRUCT(ColumnAnnotation, (),
                      (column_index, column_name, inferred_semantic_type, dbpedia_or_schema_label, confidence,
                       sample_values))

struct CtaReport {
  /// Absent only for a table without columns.
  std::optional<std::string> target_column_name;
  std::string primary_annotation = "Text";
  std::vector<ColumnAnnotation> column_annotations;
};
BOOST_DESCRIBE_STRUCT(CtaReport, (), (target_column_name, primary_annotation, column_annotations))

struct TypoCorrection {
  std::string original_token;
  std::string corrected_token;
  std::string edit_reason;
};
BOOST_DESCRIBE_STRUCT(TypoCorrection, (), (original_token, corrected_token, edit_reason))

struct SurgicalTypoReport {
  std::string original_text;
  std::string corrected_text;
  std::uint64_t total_tokens_inspected = 0;
  std::uint64_t protected_spans_preserved = 0;
  /// Each written form once, in the order of the text.
  Texts uk_us_variants_preserved;
  std::vector<TypoCorrection> applied_corrections;
};
BOOST_DESCRIBE_STRUCT(SurgicalTypoReport, (),
                      (original_text, corrected_text, total_tokens_inspected, protected_spans_preserved,
                       uk_us_variants_preserved, applied_corrections))

/// Holds the report of its `task_kind`, or none when the task failed; the two texts then say why.
struct DataBenchmarkReport {
  std::string active_solver;
  DataTaskKind task_kind = DataTaskKind::TableReformat;
  bool deterministic_fast_path = true;
  std::optional<TableReformatReport> table_reformat_report;
  std::optional<TableJoinReport> table_join_report;
  std::optional<CtaReport> cta_report;
  std::optional<SurgicalTypoReport> surgical_typo_report;
  /// What a grader compares.
  std::string livebench_final_answer;
  std::string controlled_verbalization_de;
};
BOOST_DESCRIBE_STRUCT(DataBenchmarkReport, (),
                      (active_solver, task_kind, deterministic_fast_path, table_reformat_report, table_join_report,
                       cta_report, surgical_typo_report, livebench_final_answer, controlled_verbalization_de))

/// Whether the task was done: the report of its `task_kind` is there. Not whether a reformat was lossless.
inline bool data_task_done(const DataBenchmarkReport& report) {
  switch (report.task_kind) {
    case DataTaskKind::TableReformat: return report.table_reformat_report.has_value();
    case DataTaskKind::TableJoin: return report.table_join_report.has_value();
    case DataTaskKind::ColumnTypeAnnotation: return report.cta_report.has_value();
    case DataTaskKind::SurgicalTypoFix: return report.surgical_typo_report.has_value();
    // A question has no report of its own: its answer is the values, and there are none when it was not answered.
    case DataTaskKind::TableQuestion: return !report.livebench_final_answer.empty();
  }
  return false;
}

/// All that the table engine remembers.
using LastDataReport = std::optional<DataBenchmarkReport>;

}  // namespace oxel
