#pragma once

/// Writes a table in another format, and reads the result back to prove that nothing was lost.

#include <optional>
#include <string_view>

#include "data_benchmark_engine/data_report.h"

namespace oxel {

/// The format behind "to", "into" or "nach"; failing that, the one behind "in", which may also name the source.
std::optional<TableFormat> detect_conversion_target(std::string_view instructions);

/// `table_text` is the table and nothing else. A table that reads back differently is no failure, only not lossless.
DataBenchmarkReport convert_table(std::string_view table_text, TableFormat target);

/// Finds table and target in `prompt`. Without a target it writes Markdown.
DataBenchmarkReport reformat_table(std::string_view prompt);

}  // namespace oxel
