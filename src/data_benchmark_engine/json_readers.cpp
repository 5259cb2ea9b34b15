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

bool fits_64_bits(std::string_view digits) {
  return digits.starts_with('-') ? parse_integer<std::int64_t>(digits).has_value()
                                 : parse_integer<std::uint64_t>(digits).has_value();
}

/// Integers too long for 64 bits, written as strings, since a reader would round them to the nearest float.
std::string with_long_integers_quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size());
  bool in_string = false;
  for (std::size_t at = 0; at < text.size();) {
    const char next = text[at];
    if (in_string || !(next == '-' || is_ascii_digit(next))) {
      if (in_string && next == '\\' && at + 1 < text.size()) quoted += text[at++];
      if (next == '"') in_string = !in_string;
      quoted += text[at++];
      continue;
    }
    const std::size_t end = std::min(text.find_first_not_of("0123456789+-.eE", at), text.size());
    const std::string_view number = text.substr(at, end - at);
    const bool is_integer =
        number.substr(number.starts_with('-') ? 1 : 0).find_first_not_of("0123456789") == std::string_view::npos;
    if (is_integer && number != "-" && !fits_64_bits(number))
      quoted.append("\"").append(number).append("\"");
    else
      quoted += number;
    at = end;
  }
  return quoted;
}

}  // namespace

Result<ParsedTable> parse_json_table(std::string_view original) {
  const std::string text = with_long_integers_quoted(original);
  const Result<Json> document = read_json<Json>(text);
  if (!document) return fail("JSON parse error: {}", document.error());
  if (!document->is_array()) return fail("Expected JSON array of row objects");
  return table_from_json_rows(document->get_ref<const Json::array_t&>(), json_key_order(text));
}

Result<ParsedTable> parse_json_lines_table(std::string_view original) {
  const std::string text = with_long_integers_quoted(original);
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
