#include "data_benchmark_engine/table_parser.h"

#include "data_benchmark_engine/format_readers.h"

namespace oxel {
namespace {

std::string without_fence(std::string_view text) {
  constexpr std::string_view kFence = "```";
  text = trim(text);
  if (!text.starts_with(kFence)) return std::string(text);
  std::vector<std::string_view> lines = split_lines(text);
  lines.erase(lines.begin());
  if (!lines.empty() && trim(lines.back()) == kFence) lines.pop_back();
  return std::string(trim(join(lines, "\n")));
}

TableFormat detect_format(std::string_view text) {
  if (text.starts_with('{')) return TableFormat::Jsonl;
  if (text.starts_with('[') && text.ends_with(']')) return TableFormat::Json;
  if (contains_all(to_ascii_lower(text), {"<table", "<tr"})) return TableFormat::Html;
  std::vector<std::string_view> lines = split_lines(text);
  std::erase_if(lines, is_blank);
  if (lines.size() >= 2 && lines[0].contains('|') && lines[1].contains("---")) return TableFormat::Markdown;
  return !lines.empty() && trim(lines[0]).contains('\t') ? TableFormat::Tsv : TableFormat::Csv;
}

Result<ParsedTable> parse_as(TableFormat format, std::string_view text) {
  switch (format) {
    case TableFormat::Json: return tables::parse_json_table(text);
    case TableFormat::Jsonl: return tables::parse_json_lines_table(text);
    case TableFormat::Csv: return tables::parse_delimited_table(text, ',');
    case TableFormat::Tsv: return tables::parse_delimited_table(text, '\t');
    case TableFormat::Markdown: return tables::parse_markdown_table(text);
    case TableFormat::Html: return tables::parse_html_table(text);
  }
  std::unreachable();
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
  OXEL_ASSIGN(ParsedTable table, parse_as(format, bare));
  return FormattedTable{format, std::move(table)};
}

}  // namespace oxel
