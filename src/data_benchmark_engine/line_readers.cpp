#include <ranges>

#include "data_benchmark_engine/format_readers.h"

namespace oxel::tables {
namespace {

bool has_content(std::span<const std::string> fields) { return !std::ranges::all_of(fields, &std::string::empty); }

/// The first record is the header; the others are padded or cut to its length.
Result<ParsedTable> table_from_records(std::vector<Texts> records) {
  ParsedTable table{.columns = std::move(records.front())};
  OXEL_TRY(check_table_size(table.columns, records.size() - 1));
  const std::size_t width = table.columns.size();
  for (Texts& fields : records | std::views::drop(1)) {
    if (fields.size() > width && has_content(std::span(fields).subspan(width))) table.lost_cells = true;
    fields.resize(width);
    std::ranges::transform(fields, std::back_inserter(table.rows.emplace_back()), infer_cell_type);
  }
  return table;
}

/// Takes the quoted text at the front of `rest`, whose opening quote is already gone. The end also closes the quote.
std::string take_quoted(std::string_view& rest) {
  std::string quoted;
  while (const auto halves = split_once(rest, "\"")) {
    quoted += halves->first;
    rest = halves->second;
    if (!rest.starts_with('"')) return quoted;
    quoted += '"';
    rest.remove_prefix(1);
  }
  return quoted.append(std::exchange(rest, {}));
}

/// Takes the fields up to the first line break outside quotes.
Texts take_record(std::string_view& rest, char delimiter) {
  Texts fields(1);
  while (!rest.empty()) {
    const char next = rest.front();
    rest.remove_prefix(1);
    if (next == '\n') break;
    if (next == delimiter)
      fields.emplace_back();
    else if (next == '"' && fields.back().empty())
      fields.back() = take_quoted(rest);
    else if (next != '\r')
      fields.back() += next;
  }
  for (std::string& field : fields) field = std::string(trim(field));
  return fields;
}

Texts split_markdown_row(std::string_view line) {
  if (line.starts_with('|')) line.remove_prefix(1);
  if (line.ends_with('|')) line.remove_suffix(1);
  Texts cells;
  for (std::size_t start = 0, end = 0; end <= line.size(); ++end) {
    if (end < line.size() && (line[end] != '|' || (end > 0 && line[end - 1] == '\\'))) continue;
    cells.push_back(replace_all(trim(line.substr(start, end - start)), "\\|", "|"));
    start = end + 1;
  }
  return cells;
}

}  // namespace

Result<ParsedTable> parse_delimited_table(std::string_view text, char delimiter) {
  std::vector<Texts> records;
  while (!text.empty())
    if (Texts fields = take_record(text, delimiter); has_content(fields)) records.push_back(std::move(fields));
  if (records.empty()) return fail("Empty delimited table");
  return table_from_records(std::move(records));
}

Result<ParsedTable> parse_markdown_table(std::string_view text) {
  std::vector<std::string_view> lines;
  for (const std::string_view line : split_lines(text))
    if (line.contains('|')) lines.push_back(trim(line));
  if (lines.size() < 2) return fail("Markdown table requires at least header and separator row");
  if (lines[1].find_first_not_of(" -:|") == std::string_view::npos) lines.erase(lines.begin() + 1);

  std::vector<Texts> records;
  std::ranges::transform(lines, std::back_inserter(records), split_markdown_row);
  return table_from_records(std::move(records));
}

}  // namespace oxel::tables
