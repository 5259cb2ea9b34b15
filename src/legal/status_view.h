#pragma once

#include <cstdint>
#include <string_view>

#include "support/json.h"

namespace oxel {

/// What the samples show, and what a request gets that leaves them out.
inline constexpr std::string_view kSampleNormQuery = "§ 280 BGB";
inline constexpr std::string_view kSampleVersionedNorm = "§ 439 BGB";
inline constexpr std::string_view kSampleAsOfDate = "2021-05-14";

/// The start view: a sample of each of the three research tools, and the number of calls, these three included.
Json legal_status_view(std::uint64_t& calls);

}  // namespace oxel
