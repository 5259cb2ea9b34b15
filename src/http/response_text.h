#pragma once

/// Reading the bytes of a reply.

#include <string>
#include <string_view>

#include "http/exchange.h"

namespace oxel {

struct DecodedChunks {
  std::string bytes;
  /// Whether the final, empty chunk was reached. If not, `bytes` is what came before the break.
  bool complete = false;
};

/// Ignores chunk extensions and trailers.
DecodedChunks decode_chunked_body(std::string_view framed);

/// The status line and the headers.
HttpResponse read_http_head(std::string_view head);

/// All that a peer sent before it closed the connection. A body that claims to be chunked and yields nothing is kept
/// as it came, beside the fault.
HttpExchange read_http_response(std::string_view bytes);

/// From the first "{" through the last "}"; the trimmed text when it has no such stretch.
std::string_view salvage_json_object(std::string_view text);

}  // namespace oxel
