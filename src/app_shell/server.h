#pragma once

#include "app_shell/listener.h"
#include "routing/router.h"

namespace oxel {

/// Holds SIGINT and SIGTERM back and returns a descriptor that becomes readable when one arrives. Call it before any
/// thread is started, since threads inherit what is held back.
Descriptor watch_stop_signals();

/// Answers each connection on a thread of its own until `stop` becomes readable, and then gives the requests that are
/// being handled a moment to finish. Call it once. Threads may outlive the call: end the process without running
/// destructors.
void serve(const Listener& listener, const Router& router, const Descriptor& stop);

}  // namespace oxel
