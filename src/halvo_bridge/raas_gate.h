#pragma once

/// The gate between an external results service and the cache. What such a service says is untrusted, so each of its
/// sentences has three hurdles to take: it must not be filler, it must not contradict what is known locally, and it is
/// sealed with its provenance and stored with throttled trust. The client brings the answer; nothing is contacted here.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "halvo_bridge/graph_cache.h"
#include "halvo_bridge/raas_report.h"
#include "support/clock.h"
#include "support/result.h"

namespace oxel {

struct RaasHandoff {
  std::string query;
  std::string provider;
  std::string raw_external_response;
  std::uint64_t now_epoch_sec = kFixedClockEpochSec;
};
BOOST_DESCRIBE_STRUCT(RaasHandoff, (), (query, provider, raw_external_response))

/// Every stored claim repeats the question and the provider, so these two limits bound what one hand-off can cost.
inline constexpr std::size_t kMaxClaimsPerHandoff = 2000;
inline constexpr std::size_t kMaxHandoffHeadingBytes = 4096;

/// The trimmed pieces of 15 bytes or more between line feeds, semicolons and full stops; the stop in "12.500" is none.
std::vector<std::string_view> split_claim_sentences(std::string_view answer);

/// Judges every claim against the committed facts and then commits the accepted ones, never over a different claim.
/// Fails, changing nothing, only beyond the limits above.
Result<RaasHandoffReport> gate_external_answer(GraphCacheArea& cache, const RaasHandoff& handoff);

}  // namespace oxel
