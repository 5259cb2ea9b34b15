#pragma once

#include <string_view>

#include "data_benchmark_engine/data_report.h"

namespace oxel {

/// Gives every column of the prompt's table a semantic type, from the shape of its values or else from its header.
/// The answer is the label of the column that the prompt names in backticks, by name or by position from 0; a line
/// "Candidates: Person, City" offers labels to choose from.
DataBenchmarkReport annotate_column_types(std::string_view prompt);

}  // namespace oxel
