#pragma once

#include <optional>
#include <string>

#include "data_benchmark_engine/table.h"
#include "policy/message.h"

namespace oxel {

struct TableConversion {
  std::string table;
  TableFormat target;
};

/// The table that stands behind or before a sentence that asks for it in another format. Unlike a benchmark prompt,
/// that sentence may hold commas, name the format in any way, and have the table on its own line.
std::optional<TableConversion> requested_conversion(const Message& message);

/// The lines of `text` that belong to no table.
std::string words_around_table(std::string_view text);

}  // namespace oxel
