#pragma once

#include <cstdint>
#include <string_view>

#include "support/json.h"

namespace oxel {

/// What the samples show, and what a request gets that leaves them out.
inline constexpr std::string_view kSampleNormQuery = "§ 280 BGB";
inline constexpr std::string_view kSampleVersionedNorm = "§ 439 BGB";
inline constexpr std::string_view kSampleAsOfDate = "2021-05-14";

/// How many runs of the legal engines the start view is.
inline constexpr std::uint64_t kStatusViewRuns = 3;

/// The start view: a sample of each of the three research tools, and the number of calls, which the caller has raised
/// by these three (`kStatusViewRuns`).
Json legal_status_view(std::uint64_t total_queries);

}  // namespace oxel
