/*
 * Converts a table by parsing it, rendering it in the target format and parsing the result again,
 * so that the report can say whether the cells survived. reformat_table first separates table and
 * instructions and picks the target from the wording, while convert_table is given both. Both go
 * through convert_and_read_back, whose result convert_table turns into the answer, a German
 * summary and the detailed report, or into error texts when parsing fails.
 */
#include "data_benchmark_engine/reformat.h"

#include "data_benchmark_engine/prompt_table.h"
#include "data_benchmark_engine/table_parser.h"
#include "data_benchmark_engine/table_writer.h"
#include "data_benchmark_engine/texts.h"

namespace oxel {
namespace {

/// "jsonl" holds "json", and so comes first.
constexpr TableFormat kTargetOrder[] = {TableFormat::Jsonl, TableFormat::Json, TableFormat::Csv,
                                        TableFormat::Tsv,   TableFormat::Html, TableFormat::Markdown};

// The order of the formats decides, not their place in the text. "to jsonl" also contains "to
// json", so Jsonl has to be tried first; "into csv" contains "to csv", which is how "to" covers
// "into".
std::optional<TableFormat> format_behind(std::string_view lower, std::initializer_list<std::string_view> prepositions) {
  for (const TableFormat format : kTargetOrder)
    for (const std::string_view preposition : prepositions)
      if (lower.contains(fmt::format("{} {}", preposition, to_ascii_lower(variant_name(format))))) return format;
  return std::nullopt;
}

/// The header and every cell as written, cell by cell. The digests leave out blanks around the header's names.
bool holds_same_cells(const ParsedTable& source, const ParsedTable& read_back) {
  const auto texts = [](const TableRow& row) { return row | std::views::transform(&TableCell::text); };
  return source.columns == read_back.columns &&
         std::ranges::equal(source.rows, read_back.rows, std::ranges::equal, texts, texts);
}

/// The first place where the read-back table differs from the source, in words.
std::string first_difference(const ParsedTable& source, const ParsedTable& read_back) {
  if (source.columns != read_back.columns)
    return kDataTexts.fill("loss.columns", join(source.columns, ", "), join(read_back.columns, ", "));
  if (source.rows.size() != read_back.rows.size())
    return kDataTexts.fill("loss.rows", source.rows.size(), read_back.rows.size());
  for (std::size_t row = 0; row < source.rows.size(); ++row) {
    const TableRow& written = source.rows[row];
    const TableRow& read = read_back.rows[row];
    for (std::size_t column = 0; column < std::max(written.size(), read.size()); ++column) {
      const std::string_view before = column < written.size() ? std::string_view(written[column].text) : "";
      const std::string_view after = column < read.size() ? std::string_view(read[column].text) : "";
      // A missing cell and an empty one look the same in `before` and `after`, so their presence
      // is compared too; rows from HTML can differ in length.
      if (before != after || (column < written.size()) != (column < read.size()))
        return kDataTexts.fill("loss.cell", row + 1, column + 1, before, after);
    }
  }
  return kDataTexts.text("loss.digest");
}

Result<TableReformatReport> convert_and_read_back(std::string_view table_text, TableFormat target) {
  OXEL_ASSIGN(const FormattedTable source, parse_table(table_text));
  TableReformatReport report{.source_format = source.format,
                             .target_format = target,
                             .columns = source.table.columns,
                             .row_count = source.table.rows.size(),
                             .column_count = source.table.columns.size(),
                             .source_canonical_digest = table_fingerprint(source.table),
                             .reformatted_payload = render_table(source.table, target)};
  // The target goes in as a hint, so the format is not guessed again and CSV is split at commas.
  OXEL_ASSIGN(const FormattedTable read_back, parse_table(report.reformatted_payload, target));
  report.roundtrip_canonical_digest = table_fingerprint(read_back.table);
  // What the reader had to drop or merge in the source counts as loss even if the round trip
  // itself matches.
  report.loss_reasons_de = source.table.misreadings;
  if (!holds_same_cells(source.table, read_back.table))
    report.loss_reasons_de.push_back(first_difference(source.table, read_back.table));
  report.roundtrip_lossless_verified = report.loss_reasons_de.empty();
  return report;
}

std::string verbalize(const TableReformatReport& report) {
  constexpr std::size_t kReasonsShown = 3;
  const bool lossless = report.roundtrip_lossless_verified;
  std::string text = kDataTexts.fill(
      lossless ? "reformat.report" : "reformat.report_with_loss", to_ascii_upper(variant_name(report.source_format)),
      to_ascii_upper(variant_name(report.target_format)), report.row_count, report.column_count,
      join(report.columns, ", "), report.roundtrip_canonical_digest, lossless);
  if (lossless) return text;
  // With five reasons, the first three are listed and "loss.more" is filled with 2.
  Texts reasons(report.loss_reasons_de.begin(),
                report.loss_reasons_de.begin() + std::min(report.loss_reasons_de.size(), kReasonsShown));
  if (report.loss_reasons_de.size() > kReasonsShown)
    reasons.push_back(kDataTexts.fill("loss.more", report.loss_reasons_de.size() - kReasonsShown));
  return text.append("\n").append(kDataTexts.fill("loss.line", join(reasons, " • ")));
}

}  // namespace

std::optional<TableFormat> detect_conversion_target(std::string_view instructions) {
  const std::string lower = to_lower(instructions);
  // Two passes, so that "in" counts only when no "to" or "nach" names a format: "the table in JSON
  // to CSV" gives Csv, though Json comes before it in kTargetOrder.
  const std::optional<TableFormat> target = format_behind(lower, {"to", "nach"});
  return target ? target : format_behind(lower, {"in"});
}

DataBenchmarkReport convert_table(std::string_view table_text, TableFormat target) {
  DataBenchmarkReport report{.active_solver = "TableReformatEngine (Sub-Paket 3C.1)",
                             .task_kind = DataTaskKind::TableReformat};
  if (Result<TableReformatReport> converted = convert_and_read_back(table_text, target)) {
    report.livebench_final_answer = converted->reformatted_payload;
    report.controlled_verbalization_de = verbalize(*converted);
    // Moved last, because the two lines above still read it.
    report.table_reformat_report = std::move(*converted);
  } else {
    // table_reformat_report keeps its default here, so the two texts carry the failure.
    report.livebench_final_answer = "ERROR: " + converted.error();
    report.controlled_verbalization_de = "⚠️ Tabellen-Parse-Fehler: " + converted.error();
  }
  return report;
}

DataBenchmarkReport reformat_table(std::string_view prompt) {
  // Only the lines outside the table are searched for a target, so words in its cells cannot pick
  // one. When no line looks like a table, the whole prompt serves as both.
  const auto [instructions, table] =
      split_table_prompt(prompt).value_or(PromptWithTable{std::string(prompt), std::string(prompt)});
  return convert_table(table, detect_conversion_target(instructions).value_or(TableFormat::Markdown));
}

}  // namespace oxel
