#include "data_benchmark_engine/table_parser.h"

#include "data_benchmark_engine/format_readers.h"
#include "data_benchmark_engine/texts.h"

namespace oxel {
namespace {

/// Blanks at either end of a CSV or TSV text belong to its first and last fields.
bool is_line_break(char32_t c) { return c == '\n' || c == '\r'; }

/// Whether the first record holds a tab outside quotes; a quoted CSV header may hold one.
bool first_record_has_tab(std::string_view text) {
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') quoted = !quoted;
    if (!quoted && c == '\n') return false;
    if (!quoted && c == '\t') return true;
  }
  return false;
}

std::string without_fence(std::string_view text, CharTest blank = is_whitespace) {
  constexpr std::string_view kFence = "```";
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  text = trim(text, blank);
  if (text.starts_with(kByteOrderMark)) text = trim(text.substr(kByteOrderMark.size()), blank);
  if (!text.starts_with(kFence)) return std::string(text);
  std::vector<std::string_view> lines = split_lines(text);
  lines.erase(lines.begin());
  if (!lines.empty() && trim(lines.back()) == kFence) lines.pop_back();
  return std::string(trim(join(lines, "\n"), blank));
}

/// "| --- |", and also the short forms "|--|" and "|:-:|".
bool is_markdown_separator(std::string_view line) {
  return line.contains("---") ||
         (line.contains('|') && line.contains('-') && line.find_first_not_of(" -:|") == std::string_view::npos);
}

TableFormat detect_format(std::string_view text) {
  if (text.starts_with('{')) return TableFormat::Jsonl;
  if (text.starts_with('[') && text.ends_with(']')) return TableFormat::Json;
  if (contains_all(to_ascii_lower(text), {"<table", "<tr"})) return TableFormat::Html;
  std::vector<std::string_view> lines = split_lines(text);
  std::erase_if(lines, is_blank);
  if (lines.size() >= 2 && lines[0].contains('|') && is_markdown_separator(trim(lines[1])))
    return TableFormat::Markdown;
  return first_record_has_tab(trim(text)) ? TableFormat::Tsv : TableFormat::Csv;
}

/// A hint names the format that this program wrote, whose CSV is always separated by commas.
Result<ParsedTable> parse_as(TableFormat format, std::string_view text, bool is_hinted) {
  switch (format) {
    case TableFormat::Json: return tables::parse_json_table(text);
    case TableFormat::Jsonl: return tables::parse_json_lines_table(text);
    case TableFormat::Csv: {
      const tables::CsvDelimiter delimiter = is_hinted ? tables::CsvDelimiter{',', false} : tables::csv_delimiter(text);
      OXEL_ASSIGN(ParsedTable table, tables::parse_delimited_table(text, delimiter.character));
      if (delimiter.ambiguous) table.misreadings.push_back(kDataTexts.text("misread.ambiguous_delimiter"));
      return table;
    }
    case TableFormat::Tsv: return tables::parse_delimited_table(text, '\t');
    case TableFormat::Markdown: return tables::parse_markdown_table(text);
    case TableFormat::Html: return tables::parse_html_table(text);
  }
  std::unreachable();
}

/// A table of one column whose every line holds the same separator was split at the wrong one.
std::optional<std::string> one_column_of_joined_cells(TableFormat format, const ParsedTable& table) {
  if (table.columns.size() != 1 || table.rows.empty() || (format != TableFormat::Csv && format != TableFormat::Tsv))
    return std::nullopt;
  constexpr std::pair<std::string_view, std::string_view> kSeparators[] = {{";", "„;“"}, {"|", "„|“"}, {"\t", "Tab"}};
  for (const auto& [separator, name] : kSeparators) {
    const auto holds = [&](std::string_view text) { return text.contains(separator); };
    if (holds(table.columns.front()) &&
        std::ranges::all_of(table.rows, [&](const TableRow& row) { return holds(row.front().text); }))
      return kDataTexts.fill("misread.one_column", name);
  }
  return std::nullopt;
}

}  // namespace

Result<void> tables::check_table_size(const Texts& columns, std::size_t row_count) {
  constexpr std::uint64_t kMaxBytes = 4 << 20;
  constexpr std::uint64_t kBytesAroundCell = 16;
  std::uint64_t row_bytes = 0;
  for (const std::string& column : columns) row_bytes += column.size() + kBytesAroundCell;
  if (saturating_mul(row_bytes, row_count + 1) <= kMaxBytes) return {};
  return fail("Table too large: {} rows of {} columns", row_count, columns.size());
}

Result<FormattedTable> parse_table(std::string_view text, std::optional<TableFormat> hint) {
  const std::string bare = without_fence(text);
  const TableFormat format = hint ? *hint : detect_format(bare);
  OXEL_ASSIGN(
      ParsedTable table,
      parse_as(format,
               format == TableFormat::Tsv || format == TableFormat::Csv ? without_fence(text, is_line_break) : bare,
               hint.has_value()));
  if (std::optional<std::string> misread = one_column_of_joined_cells(format, table))
    table.misreadings.push_back(std::move(*misread));
  // A tab may as well stand inside a field of a CSV text that commas split just as evenly.
  if (!hint && format == TableFormat::Tsv && tables::splits_evenly(bare, ','))
    table.misreadings.push_back(kDataTexts.text("misread.ambiguous_tab"));
  return FormattedTable{format, std::move(table)};
}

}  // namespace oxel
