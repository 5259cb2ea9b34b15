#include <set>

#include "data_benchmark_engine/format_readers.h"
#include "data_benchmark_engine/texts.h"
#include "support/json_reader.h"

namespace oxel::tables {
namespace {

/// One row object as written: its members in order, a repeated key keeping its last value.
struct JsonRow {
  std::vector<std::pair<std::string, TableCell>> members;
  /// The keys whose value is an array or an object, which a cell holds as its JSON text.
  Texts nested;
  bool is_object = false;
};

/// The rows of a JSON document, or what it is instead.
struct JsonRows {
  std::vector<JsonRow> rows;
  bool is_array = false;
};

/// Strings keep their blanks and stay text, whatever they look like; numbers keep their digits as written.
TableCell scan_cell(JsonCursor& cursor, std::string_view key, Texts& nested) {
  switch (cursor.peek()) {
    case '"': return {cursor.text(), CellType::Text};
    case 't':
    case 'f': return {cursor.flag() ? "true" : "false", CellType::Bool};
    case 'n': cursor.take_null(); return {"", CellType::Null};
    case '[':
    case '{': nested.emplace_back(key); return {std::string(cursor.skip()), CellType::Text};
    default: {
      const std::string_view number = cursor.skip();
      const bool is_integer = number.find_first_of(".eE") == std::string_view::npos;
      return {std::string(number), is_integer ? CellType::Integer : CellType::Float};
    }
  }
}

void scan_json(JsonCursor& cursor, JsonRow& row) {
  if (cursor.peek() != '{') {
    cursor.skip();
    return;
  }
  row.is_object = true;
  std::string key;
  for (cursor.begin_object("a row object"); cursor.next_member(key);) {
    TableCell cell = scan_cell(cursor, key, row.nested);
    const auto same_key = [&](const auto& member) { return member.first == key; };
    if (const auto known = std::ranges::find_if(row.members, same_key); known != row.members.end())
      known->second = std::move(cell);
    else
      row.members.emplace_back(key, std::move(cell));
  }
}

void scan_json(JsonCursor& cursor, JsonRows& rows) {
  if (cursor.peek() != '[') {
    cursor.skip();
    return;
  }
  rows.is_array = true;
  for (cursor.begin_array("an array of row objects"); cursor.next_element();)
    scan_json(cursor, rows.rows.emplace_back());
}

/// The columns in the order in which the rows first name them.
Texts columns_of(const std::vector<JsonRow>& rows) {
  Texts columns;
  std::set<std::string_view> seen;
  for (const JsonRow& row : rows)
    for (const auto& [key, cell] : row.members)
      if (seen.insert(key).second) columns.push_back(key);
  return columns;
}

Result<ParsedTable> table_from_json_rows(const std::vector<JsonRow>& rows) {
  if (!std::ranges::all_of(rows, &JsonRow::is_object)) return fail("JSON row is not an object");
  ParsedTable table{.columns = columns_of(rows)};
  OXEL_TRY(check_table_size(table.columns, rows.size()));
  for (std::size_t number = 1; const JsonRow& row : rows) {
    TableRow& cells = table.rows.emplace_back();
    for (const std::string& column : table.columns) {
      const auto member = std::ranges::find(row.members, column, &std::pair<std::string, TableCell>::first);
      cells.push_back(member == row.members.end() ? TableCell{"", CellType::Null} : member->second);
    }
    for (const std::string& key : row.nested)
      table.misreadings.push_back(kDataTexts.fill("misread.nested", number, key));
    ++number;
  }
  return table;
}

}  // namespace

Result<ParsedTable> parse_json_table(std::string_view text) {
  const Result<JsonRows> document = read_json<JsonRows>(text);
  if (!document) return fail("JSON parse error: {}", document.error());
  if (!document->is_array) return fail("Expected JSON array of row objects");
  return table_from_json_rows(document->rows);
}

Result<ParsedTable> parse_json_lines_table(std::string_view text) {
  std::vector<JsonRow> rows;
  for (std::size_t number = 0; const std::string_view line : split_lines(text)) {
    ++number;
    if (is_blank(line)) continue;
    Result<JsonRow> row = read_json<JsonRow>(trim(line));
    if (!row) return fail("JSONL parse error on line {}: {}", number, row.error());
    rows.push_back(std::move(*row));
  }
  return table_from_json_rows(rows);
}

}  // namespace oxel::tables
