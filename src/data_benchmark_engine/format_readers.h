#pragma once

/// One reader for each format, behind `parse_table`.

#include <string_view>

#include "data_benchmark_engine/table.h"
#include "support/result.h"

namespace oxel::tables {

Result<ParsedTable> parse_json_table(std::string_view text);
Result<ParsedTable> parse_json_lines_table(std::string_view text);
Result<ParsedTable> parse_delimited_table(std::string_view text, char delimiter);
struct CsvDelimiter {
  char character;
  /// Both split every line into as many fields as the first.
  bool ambiguous;
};

/// ";" when it splits the first line into more fields than "," does and the other lines agree, as a German
/// spreadsheet writes it.
CsvDelimiter csv_delimiter(std::string_view text);
/// Whether `delimiter` splits every record into as many fields as the first, and that into more than one.
bool splits_evenly(std::string_view text, char delimiter);
Result<ParsedTable> parse_markdown_table(std::string_view text);
Result<ParsedTable> parse_html_table(std::string_view text);

/// Numeric references and the common named entities, in one pass, so that "&amp;lt;" becomes "&lt;". What is no
/// known entity stays as written.
std::string decode_entities(std::string_view text);

/// A wide header above many short rows is a small text but a huge table, so a reader asks before it pads.
Result<void> check_table_size(const Texts& columns, std::size_t row_count);

}  // namespace oxel::tables
