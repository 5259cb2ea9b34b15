#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "llm_verbalizer/verbalizer_report.h"

namespace oxel {

/// A report lists no further chunks once their texts have reached this size; its counters still cover them all.
/// Every healed chunk repeats a piece of the composed text, so the list could otherwise grow quadratically.
inline constexpr std::size_t kMaxListedChunkBytes = 1 << 20;

/// Cuts behind a line feed, ".", "!" or "?" as soon as at least 18 bytes have gathered. Chunks are trimmed.
std::vector<std::string_view> split_verbalizer_chunks(std::string_view text);

/// Plays `raw` as a stream, in which a chunk that has lost one of the `spans` is replaced by its counterpart in the
/// `composed` text. In the first third of the stream that also holds for a span that is missing from all of `raw`.
StreamingGuardReport guard_stream(std::string_view raw, std::string_view composed, const Texts& spans);

}  // namespace oxel
