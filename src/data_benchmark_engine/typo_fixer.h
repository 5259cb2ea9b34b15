#pragma once

/// Repairs misspelled English words and changes nothing else. Code, formulas and addresses are not looked into, and
/// British and American spellings are both right.

#include <string_view>

#include "data_benchmark_engine/data_report.h"

namespace oxel {

SurgicalTypoReport fix_surgical_typos(std::string_view text);

/// Repairs the whole of `text`, trimmed.
DataBenchmarkReport fix_typos_in_text(std::string_view text);

/// Repairs what follows the first colon at the end of a line, or the whole prompt without one.
DataBenchmarkReport fix_typos_report(std::string_view prompt);

}  // namespace oxel
