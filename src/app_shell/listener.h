#pragma once

#include <string>
#include <string_view>

#include "app_shell/command_line.h"
#include "support/descriptor.h"

namespace oxel {

/// A listening socket and where it ended up.
struct Listener {
  Descriptor socket;
  /// Numeric, and in brackets when it is an IPv6 address.
  std::string host;
  std::uint16_t port = 0;

  std::string address() const { return fmt::format("{}:{}", host, port); }
};

/// When the port is taken, tries the next 25 and warns about the one it took.
Result<Listener> listen_on(const BindAddress& address);

/// "localhost", or an address in 127.0.0.0/8, or "[::1]"; without a port.
bool is_loopback_host(std::string_view host);

}  // namespace oxel
