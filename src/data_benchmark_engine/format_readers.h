#pragma once

/// One reader for each format, behind `parse_table`.

#include <string_view>

#include "data_benchmark_engine/table.h"
#include "support/result.h"

namespace oxel::tables {

Result<ParsedTable> parse_json_table(std::string_view text);
Result<ParsedTable> parse_json_lines_table(std::string_view text);
Result<ParsedTable> parse_delimited_table(std::string_view text, char delimiter);
Result<ParsedTable> parse_markdown_table(std::string_view text);
Result<ParsedTable> parse_html_table(std::string_view text);

/// A wide header above many short rows is a small text but a huge table, so a reader asks before it pads.
Result<void> check_table_size(const Texts& columns, std::size_t row_count);

}  // namespace oxel::tables
