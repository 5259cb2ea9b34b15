#pragma once

/// A server that is down refuses a connection at once, and one chat turn may ask it for several things, or reach it
/// under several names of settings. While a `RefusalMemory` lives, a plain-HTTP request on its thread to a host and
/// port that has refused a connection fails at once, with the same fault, reason and peer, and without a new attempt.
/// It forgets everything when it ends, so a server that starts later is used by the next turn. Only refusals are
/// remembered: a time-out or a failed look-up may pass, and is tried again.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "http/exchange.h"

namespace oxel {

class RefusalMemory {
 public:
  /// While another one lives on this thread, this one adds nothing: the outer one goes on remembering.
  RefusalMemory();
  ~RefusalMemory();
  RefusalMemory(const RefusalMemory&) = delete;
  RefusalMemory& operator=(const RefusalMemory&) = delete;

  /// For the transports. Nothing when no memory lives on this thread or `host_port` has not refused.
  static const HttpExchange* recall(std::string_view host_port);
  /// For the transports. Does nothing when no memory lives on this thread.
  static void remember(std::string_view host_port, const HttpExchange& refusal);

 private:
  std::vector<std::pair<std::string, HttpExchange>> refusals_;
  bool in_use_;
};

}  // namespace oxel
