/*
 * Turns a parsed table into text in the format that the switch at the end picks. CSV, TSV and
 * Markdown share one row joiner and differ in separator and escaping; JSON and JSONL share the row
 * objects and differ in what joins them; HTML walks the table itself. The column list sets the
 * width throughout: rows are read by column index, so short rows are filled up and cells beyond
 * the last column are left out.
 */
#include "data_benchmark_engine/table_writer.h"

#include <fmt/format.h>

namespace oxel {
namespace {

// The missing cell is static, so the returned reference stays valid after the call. In a row of 2
// cells, column 2 gives that empty Null cell.
const TableCell& cell_at(const TableRow& row, std::size_t column) {
  static const TableCell kMissing{"", CellType::Null};
  return column < row.size() ? row[column] : kMissing;
}

/// The header and then each row as one text: the escaped entries joined by `separator`.
Texts joined_rows(const ParsedTable& table, std::string_view separator, const auto& escape) {
  Texts entries;
  std::ranges::transform(table.columns, std::back_inserter(entries), escape);
  Texts lines{join(entries, separator)};
  for (const TableRow& row : table.rows) {
    // Overwrites the header's entries in place, which keeps their number, and so the width, the
    // same for each line.
    for (std::size_t column = 0; column < entries.size(); ++column) entries[column] = escape(cell_at(row, column).text);
    lines.push_back(join(entries, separator));
  }
  return lines;
}

/// "-12", "0.5", "1.50e3", but neither "+1", "01" nor ".5".
bool is_json_number(std::string_view text) {
  std::size_t at = text.starts_with('-') ? 1 : 0;
  const auto digits = [&] {
    const std::size_t start = at;
    while (at < text.size() && is_ascii_digit(text[at])) ++at;
    return at > start;
  };
  const std::size_t first = at;
  // In "01" the first run of digits starts with '0' and is 2 long, so it is refused; in "0.5" that
  // run is 1 long.
  if (!digits() || (text[first] == '0' && at - first > 1)) return false;
  // The comma steps over the dot before digits are looked for, so "1." fails.
  if (at < text.size() && text[at] == '.' && (++at, !digits())) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (!digits()) return false;
  }
  return at == text.size();
}

/// A number is written with the digits it was read with, so that none is lost to a double.
std::string json_cell(const TableCell& cell) {
  // A number whose text JSON forbids, such as "+1", is written from its converted value instead.
  const bool is_number = cell.type == CellType::Integer || cell.type == CellType::Float;
  if (is_number && is_json_number(cell.text)) return cell.text;
  return to_json(cell_to_json_value(cell));
}

Texts json_objects(const ParsedTable& table) {
  Texts objects;
  Texts members(table.columns.size());
  for (const TableRow& row : table.rows) {
    for (std::size_t column = 0; column < members.size(); ++column)
      members[column] = to_json(table.columns[column]) + ": " + json_cell(cell_at(row, column));
    // The doubled braces are literal ones around the placeholder: {"a": 1, "b": null}.
    objects.push_back(fmt::format("{{{}}}", join(members, ", ")));
  }
  return objects;
}

std::string write_json_table(const ParsedTable& table) {
  // Without rows the second pattern would leave a line of two blanks between the brackets.
  return table.rows.empty() ? "[\n]" : fmt::format("[\n  {}\n]", join(json_objects(table), ",\n  "));
}

/// Quotes keep what a reader would otherwise split, join or trim.
std::string quote_delimited_field(std::string_view delimiter, std::string_view text) {
  // A field of blanks alone is trimmed to size 0 and so gets quotes, while an empty field stays
  // bare.
  const bool has_blank_edge = !text.empty() && trim(text).size() != text.size();
  if (!has_blank_edge && !contains_any(text, {delimiter, "\"", "\n", "\r"})) return std::string(text);
  return fmt::format("\"{}\"", replace_all(text, "\"", "\"\""));
}

std::string write_delimited_table(const ParsedTable& table, std::string_view delimiter) {
  return join(joined_rows(table, delimiter, std::bind_front(quote_delimited_field, delimiter)), "\n");
}

std::string write_markdown_table(const ParsedTable& table) {
  Texts lines = joined_rows(table, " | ", [](std::string_view text) { return replace_all(text, "|", "\\|"); });
  // The header is there even without rows, so this position is valid.
  lines.insert(lines.begin() + 1, join(Texts(table.columns.size(), "---"), " | "));
  // The lines hold inner separators only; the outer pipes are added here.
  return fmt::format("| {} |", join(lines, " |\n| "));
}

std::string html_cell(std::string_view tag, std::string_view text) {
  // The ampersand has to come first: after "<" became "&lt;", replacing "&" would give "&amp;lt;".
  constexpr std::pair<std::string_view, std::string_view> kEscapes[] = {
      {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}};
  std::string escaped(text);
  for (const auto& [character, entity] : kEscapes) escaped = replace_all(escaped, character, entity);
  return fmt::format("<{0}>{1}</{0}>", tag, escaped);
}

std::string write_html_table(const ParsedTable& table) {
  std::string html = "<table>\n  <thead>\n    <tr>";
  for (const std::string& column : table.columns) html += html_cell("th", column);
  html += "</tr>\n  </thead>\n  <tbody>\n";
  for (const TableRow& row : table.rows) {
    html += "    <tr>";
    for (std::size_t column = 0; column < table.columns.size(); ++column)
      html += html_cell("td", cell_at(row, column).text);
    html += "</tr>\n";
  }
  return html + "  </tbody>\n</table>";
}

}  // namespace

std::string render_table(const ParsedTable& table, TableFormat format) {
  switch (format) {
    case TableFormat::Json: return write_json_table(table);
    case TableFormat::Jsonl: return join(json_objects(table), "\n");
    case TableFormat::Csv: return write_delimited_table(table, ",");
    case TableFormat::Tsv: return write_delimited_table(table, "\t");
    case TableFormat::Markdown: return write_markdown_table(table);
    case TableFormat::Html: return write_html_table(table);
  }
  // Any value without a case ends here in undefined behaviour, so a new format needs its case
  // above.
  std::unreachable();
}

}  // namespace oxel
