#pragma once

#include <optional>
#include <string_view>

#include "data_benchmark_engine/table.h"
#include "support/result.h"

namespace oxel {

struct FormattedTable {
  TableFormat format;
  ParsedTable table;
};

/// Reads a table, which may stand in a code fence. Without a `hint` the format is detected, and the separator of CSV
/// (a comma or a semicolon); what fits no other format is CSV. With a hint, CSV is separated by commas. Fails on a
/// table that would grow beyond a few megabytes when every row is padded and repeats the header.
Result<FormattedTable> parse_table(std::string_view text, std::optional<TableFormat> hint = {});

}  // namespace oxel
