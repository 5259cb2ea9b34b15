#pragma once

/// Which names a request may give in its Host header. A web page on a foreign name that its owner has pointed at this
/// machine (DNS rebinding) sends that name, and its Origin then matches it: only names that cannot be another's are
/// served.

#include <string_view>

#include "support/text.h"

namespace oxel {

/// Names that the user allows beside the built-in ones, from "--allow-host". Call it before the first connection is
/// served; the names stay until the process ends.
void allow_host_names(const Texts& names);

/// `host` is a Host header without its port: "localhost", an address in 127.0.0.0/8, "[::1]", a name allowed with
/// `allow_host_names` (without regard to case) or, unless the server listens on loopback alone, an address that this
/// machine has on one of its interfaces, or "0.0.0.0" or "[::]".
bool is_allowed_host(std::string_view host, bool bound_to_loopback);

}  // namespace oxel
