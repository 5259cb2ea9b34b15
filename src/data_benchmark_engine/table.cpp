/*
 * Gives all formats one cell model, a text with a type inferred from it, and converts such cells
 * to and from JSON values. Other helpers recognize format names, split dates, list a column's
 * values and hash a table. type_of tries the specific types before it settles for Text, and
 * cell_to_json_value goes by that type while taking the value from the text.
 */
#include "data_benchmark_engine/table.h"

#include <fmt/format.h>

#include "support/hash.h"

namespace oxel {
namespace {

// The sign is set aside only for the zero check: "0" and "-7" pass, "007" and "-07" do not.
bool is_integer_text(std::string_view text) {
  const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
  return !(digits.size() > 1 && digits.starts_with('0')) && parse_integer<std::int64_t>(text);
}

// A point is required, so "1e5" stays text; "0.5" passes, "01.5" does not.
bool is_float_text(std::string_view text) {
  return text.contains('.') && (!text.starts_with('0') || text.starts_with("0.")) && parse_real(text);
}

CellType type_of(std::string_view text) {
  // Case matters for the booleans, as cell_to_json_value compares with "true" exactly.
  if (text == "true" || text == "false") return CellType::Bool;
  if (equals_ignoring_ascii_case(text, "null")) return CellType::Null;
  if (is_integer_text(text)) return CellType::Integer;
  return is_float_text(text) ? CellType::Float : CellType::Text;
}

}  // namespace

std::optional<TableFormat> parse_table_format(std::string_view name) {
  const std::string slug = to_lower(trim(name));
  if (slug == "json") return TableFormat::Json;
  if (is_one_of(slug, {"jsonl", "jsonlines", "json-lines", "ndjson"})) return TableFormat::Jsonl;
  if (slug == "csv") return TableFormat::Csv;
  if (slug == "tsv") return TableFormat::Tsv;
  if (is_one_of(slug, {"md", "markdown"})) return TableFormat::Markdown;
  if (is_one_of(slug, {"htm", "html"})) return TableFormat::Html;
  return std::nullopt;
}

TableCell infer_cell_type(std::string_view text) { return {std::string(text), type_of(trim(text))}; }

TableCell json_value_to_cell(const Json& value) {
  if (value.is_null()) return {"", CellType::Null};
  if (value.is_string()) return infer_cell_type(value.get_ref<const std::string&>());
  if (value.is_boolean()) return {to_json(value), CellType::Bool};
  if (value.is_number_integer()) return {to_json(value), CellType::Integer};
  return {to_json(value), value.is_number_float() ? CellType::Float : CellType::Text};
}

Json cell_to_json_value(const TableCell& cell) {
  switch (cell.type) {
    case CellType::Null: return nullptr;
    case CellType::Bool: return cell.text == "true";
    case CellType::Integer:
      if (const auto integer = parse_integer<std::int64_t>(cell.text)) return *integer;
      break;
    case CellType::Float:
      // JSON has no infinity or NaN, so such a value, like a text that does not parse, is written
      // as a string.
      if (const auto real = parse_real(cell.text); real && std::isfinite(*real)) return *real;
      break;
    case CellType::Text: break;
  }
  return cell.text;
}

std::optional<DatePieces> split_date(std::string_view text) {
  constexpr std::string_view kSeparators = "-./";
  if (std::ranges::count_if(text, [&](char c) { return kSeparators.contains(c); }) != 2) return std::nullopt;
  const std::size_t first = text.find_first_of(kSeparators);
  const std::size_t last = text.find_last_of(kSeparators);
  // "05.03.2024" has separators at 2 and 5, so the middle piece starts at 3 and is 5 - 2 - 1 = 2
  // long. The pieces point into `text`.
  const DatePieces pieces{text.substr(0, first), text.substr(first + 1, last - first - 1), text.substr(last + 1)};
  return pieces[0].size() == 4 || pieces[2].size() == 4 ? std::optional(pieces) : std::nullopt;
}

std::vector<std::string_view> column_values(const ParsedTable& table, std::size_t column) {
  std::vector<std::string_view> values;
  for (const TableRow& row : table.rows)
    if (column < row.size() && !row[column].text.empty()) values.push_back(row[column].text);
  return values;
}

std::string table_fingerprint(const ParsedTable& table) {
  std::uint64_t hash = kFnvOffsetBasis;
  // Each text continues the hash so far. The bytes 0xff and 0xfe cannot occur in UTF-8, so they
  // mark where a name or cell ends, and "ab", "c" feeds other bytes than "a", "bc".
  for (const std::string& column : table.columns) hash = fnv1a("\xff", fnv1a(trim(column), hash));
  for (const TableRow& row : table.rows)
    for (const TableCell& cell : row) hash = fnv1a("\xfe", fnv1a(trim(cell.text), hash));
  return fmt::format("tbl_{:016x}_{}x{}", hash, table.rows.size(), table.columns.size());
}

}  // namespace oxel
