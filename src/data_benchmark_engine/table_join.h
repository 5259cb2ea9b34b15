#pragma once

#include "data_benchmark_engine/data_report.h"

namespace oxel {

/// Which column of `a` joins which of `b`. Every pair is scored by the values it shares, as written and once dates,
/// numbers, countries and abbreviated names are made comparable, and by its headers, which alone never suffice.
/// The best pairs are taken first, each column at most once.
TableJoinReport match_table_join(const ParsedTable& a, const ParsedTable& b);

}  // namespace oxel
