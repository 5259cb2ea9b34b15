#pragma once

/// The one model that every table format is read into and written from.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/json.h"
#include "support/text.h"

namespace oxel {

BOOST_DEFINE_ENUM_CLASS(TableFormat, Json, Jsonl, Csv, Tsv, Markdown, Html)

/// The format of a name such as "csv", "NDJSON" or "md".
std::optional<TableFormat> parse_table_format(std::string_view name);

enum class CellType { Text, Integer, Float, Bool, Null };

struct TableCell {
  /// As the source has it: a quoted field or a JSON string keeps its blanks; other formats drop them as padding.
  std::string text;
  CellType type = CellType::Text;
};

using TableRow = std::vector<TableCell>;

struct ParsedTable {
  Texts columns;
  /// One cell for each column, except from HTML, whose rows keep the cells they have.
  std::vector<TableRow> rows;
  /// What the reader dropped, merged or cut from the text, one German sentence each. A table with any of these does
  /// not hold the text's cells as they were written.
  Texts misreadings;
};

/// Numbers with a leading zero, such as postcodes, stay text. The type is that of the trimmed text, which the cell
/// keeps as given.
TableCell infer_cell_type(std::string_view text);
/// An array or object becomes its compact JSON text.
TableCell json_value_to_cell(const Json& value);
Json cell_to_json_value(const TableCell& cell);

using DatePieces = std::array<std::string_view, 3>;

/// The three pieces between "-", "." and "/" when the first or the last is as long as a year. They need not be digits.
std::optional<DatePieces> split_date(std::string_view text);

/// The texts of a column that are not empty, in row order. They point into `table`.
std::vector<std::string_view> column_values(const ParsedTable& table, std::size_t column);

/// Stands for the header and the cells' texts, but not their types: "tbl_7788a73cac8cb043_1x2".
std::string table_fingerprint(const ParsedTable& table);

}  // namespace oxel
