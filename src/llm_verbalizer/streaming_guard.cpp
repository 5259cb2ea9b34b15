/*
 * Checks a model's raw text against the composed one, chunk by chunk, and emits the composed chunk
 * wherever the raw one lost a required span. Both texts are cut by the same splitter and matched
 * by index alone. The counts cover the whole stream, while the list of chunks ends once a byte
 * budget is used up. The comparison works on views, so the texts and spans passed in must outlive
 * it; the report owns its copies.
 */
#include "llm_verbalizer/streaming_guard.h"

#include <fmt/format.h>

#include <cmath>

#include "support/clock.h"

namespace oxel {
namespace {

using Views = std::vector<std::string_view>;

constexpr std::size_t kMinChunkBytes = 18;
constexpr std::uint64_t kMinTimeToFirstChunkUs = 4;

// Rounds up, so that a stream with any chunk has at least one inspected: 1 gives 1, 3 gives 2
// (1.02 rounded up) and 10 gives 4.
std::size_t first_third_of(std::size_t chunk_count) {
  return static_cast<std::size_t>(std::ceil(static_cast<double>(chunk_count) * 0.34));
}

/// Knows for each chunk of a stream what it should have said.
class Reference {
 public:
  Reference(std::string_view raw, std::string_view composed, const Texts& spans)
      : chunks_(split_verbalizer_chunks(composed)) {
    // Happens only for a blank text; it guarantees that `chunks_[0]` exists, here and in
    // `chunk()`.
    if (chunks_.empty()) chunks_.push_back(composed);
    for (const std::string& untrimmed : spans)
      if (const std::string_view span = trim(untrimmed); !span.empty())
        spans_.push_back({.text = span, .in_raw = raw.contains(span), .in_first_chunk = chunks_[0].contains(span)});
  }

  /// The first chunk stands in where the composed text has fewer chunks than the stream.
  std::string_view chunk(std::size_t index) const { return chunks_[index < chunks_.size() ? index : 0]; }

  // A span is lost when the chunk lacks it and the composed chunk at this index has it. In the
  // first third it is also lost when the raw text has it nowhere, so one such span gets every
  // chunk there replaced.
  Views spans_lost_by(std::string_view raw_chunk, std::size_t index, bool in_first_third) const {
    Views lost;
    for (const Span& span : spans_) {
      const bool expected_here = index < chunks_.size() ? chunks_[index].contains(span.text) : span.in_first_chunk;
      if (!raw_chunk.contains(span.text) && (expected_here || (in_first_third && !span.in_raw)))
        lost.push_back(span.text);
    }
    return lost;
  }

 private:
  struct Span {
    std::string_view text;
    bool in_raw;
    bool in_first_chunk;
  };

  Views chunks_;
  std::vector<Span> spans_;
};

std::string event_frame(const StreamingChunk& chunk) {
  // The empty line at the end closes the event, as server-sent events require.
  return fmt::format(
      "event: oxel_verbalizer_chunk\n"
      R"(data: {{"chunk_index":{},"first_third":{},"healed":{},"text":{}}})"
      "\n\n",
      chunk.chunk_index, chunk.in_first_token_third, chunk.chunk_healed_in_flight,
      debug_quote(chunk.emitted_chunk_text));
}

std::size_t text_bytes(const StreamingChunk& chunk) {
  std::size_t bytes = chunk.raw_chunk_text.size() + chunk.emitted_chunk_text.size() + chunk.sse_event_frame.size();
  for (const std::string& span : chunk.healed_spans) bytes += span.size();
  return bytes;
}

}  // namespace

Views split_verbalizer_chunks(std::string_view text) {
  Views chunks;
  std::size_t begin = 0;  // Of the gathered text, which is kept trimmed as it grows.
  std::size_t end = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t start = offset;
    const char32_t character = next_char(text, offset);
    // `end` moves only past visible characters, so trailing whitespace never gets into a chunk.
    // While `begin == end` nothing has been gathered, and leading whitespace is skipped.
    if (!is_whitespace(character)) {
      if (begin == end) begin = start;
      end = offset;
    }
    const bool ends_clause = character == '\n' || character == '.' || character == '!' || character == '?';
    // Short clauses stay with what follows: in "Yes. That is correct." the first stop comes after
    // 4 bytes, so the whole 21 bytes form one chunk.
    if (ends_clause && end - begin >= kMinChunkBytes) {
      chunks.push_back(text.substr(begin, end - begin));
      begin = end;
    }
  }
  // The rest is kept even below the minimum size.
  if (begin < end) chunks.push_back(text.substr(begin, end - begin));
  return chunks;
}

StreamingGuardReport guard_stream(std::string_view raw, std::string_view composed, const Texts& spans) {
  const Stopwatch stopwatch;
  const Views raw_chunks = split_verbalizer_chunks(raw);
  const Reference reference(raw, composed, spans);
  StreamingGuardReport report{.total_chunks_emitted = raw_chunks.size(),
                              .first_third_chunks_inspected = first_third_of(raw_chunks.size()),
                              .time_to_first_verified_chunk_us = kMinTimeToFirstChunkUs};
  std::size_t listed_bytes = 0;
  for (std::size_t index = 0; index < raw_chunks.size(); ++index) {
    const bool in_first_third = index < report.first_third_chunks_inspected;
    const Views lost = reference.spans_lost_by(raw_chunks[index], index, in_first_third);
    const bool healed = !lost.empty();
    report.chunks_healed_in_flight_count += healed;
    report.early_deviation_blocked_in_first_third |= healed && in_first_third;
    if (index == 0) report.time_to_first_verified_chunk_us = std::max(kMinTimeToFirstChunkUs, stopwatch.elapsed_us());
    // Comes after the counting, so unlisted chunks are still counted. The chunk that crosses the
    // limit is itself listed in full.
    if (listed_bytes >= kMaxListedChunkBytes) continue;

    StreamingChunk chunk{.chunk_index = index,
                         .in_first_token_third = in_first_third,
                         .raw_chunk_text = std::string(raw_chunks[index]),
                         .emitted_chunk_text = std::string(healed ? reference.chunk(index) : raw_chunks[index]),
                         .chunk_healed_in_flight = healed,
                         .healed_spans = Texts(lost.begin(), lost.end())};
    // The frame is built from the filled chunk and must exist before its bytes are counted; the
    // move comes last.
    chunk.sse_event_frame = event_frame(chunk);
    listed_bytes += text_bytes(chunk);
    report.chunks.push_back(std::move(chunk));
  }
  return report;
}

}  // namespace oxel
