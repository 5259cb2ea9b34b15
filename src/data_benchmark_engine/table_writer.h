#pragma once

#include <string>

#include "data_benchmark_engine/table.h"

namespace oxel {

/// Exactly one entry for each column in every row, and no final line break. A missing cell is empty, or null in JSON.
std::string render_table(const ParsedTable& table, TableFormat format);

}  // namespace oxel
