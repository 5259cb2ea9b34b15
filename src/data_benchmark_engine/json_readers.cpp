#include <set>

#include "data_benchmark_engine/format_readers.h"
#include "support/json_reader.h"

namespace oxel::tables {
namespace {

/// The keys at any depth as they appear in `text`, whose order a parsed value has forgotten.
Texts json_key_order(std::string_view text) {
  Texts keys;
  for (std::size_t at = text.find('"'); at < text.size(); at = text.find('"', at)) {
    const std::size_t start = ++at;
    while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
    const std::string_view quoted = text.substr(start, at - start);
    at = text.find_first_not_of(" \t\n\f\r", at + 1);
    if (at < text.size() && text[at] == ':') keys.push_back(replace_all(quoted, "\\\"", "\""));
  }
  return keys;
}

Texts columns_of(const Json::array_t& rows, const Texts& key_order) {
  std::set<std::string_view> unplaced;
  for (const Json& row : rows)
    for (const auto& [key, value] : row.get_ref<const Json::object_t&>()) unplaced.insert(key);

  Texts columns;
  for (const std::string& key : key_order)
    if (unplaced.erase(key)) columns.push_back(key);
  // What is left was written with escapes.
  for (const Json& row : rows)
    for (const auto& [key, value] : row.get_ref<const Json::object_t&>())
      if (unplaced.erase(key)) columns.push_back(key);
  return columns;
}

Result<ParsedTable> table_from_json_rows(const Json::array_t& rows, const Texts& key_order) {
  if (!std::ranges::all_of(rows, &Json::is_object)) return fail("JSON row is not an object");
  ParsedTable table{.columns = columns_of(rows, key_order)};
  OXEL_TRY(check_table_size(table.columns, rows.size()));
  for (const Json& row : rows) {
    TableRow& cells = table.rows.emplace_back();
    for (const std::string& column : table.columns) {
      const auto member = row.find(column);
      cells.push_back(member == row.end() ? TableCell{"", CellType::Null} : json_value_to_cell(*member));
    }
  }
  return table;
}

}  // namespace

Result<ParsedTable> parse_json_table(std::string_view text) {
  const Result<Json> document = read_json<Json>(text);
  if (!document) return fail("JSON parse error: {}", document.error());
  if (!document->is_array()) return fail("Expected JSON array of row objects");
  return table_from_json_rows(document->get_ref<const Json::array_t&>(), json_key_order(text));
}

Result<ParsedTable> parse_json_lines_table(std::string_view text) {
  Json::array_t rows;
  for (std::size_t number = 0; const std::string_view line : split_lines(text)) {
    ++number;
    if (is_blank(line)) continue;
    Result<Json> row = read_json<Json>(trim(line));
    if (!row) return fail("JSONL parse error on line {}: {}", number, row.error());
    rows.push_back(std::move(*row));
  }
  return table_from_json_rows(rows, json_key_order(text));
}

}  // namespace oxel::tables
