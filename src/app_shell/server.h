#pragma once

#include "app_shell/listener.h"
#include "routing/router.h"

namespace oxel {

/// Holds SIGINT and SIGTERM back and returns a descriptor that becomes readable when one arrives. Call it before any
/// thread is started, since threads inherit what is held back.
Descriptor watch_stop_signals();

/// Answers connections until `stop` becomes readable, and then gives the requests that are being handled a moment to
/// finish. A bounded pool of threads serves every connection, each kept open for further requests; a client that is
/// slow to send a request or to take its reply holds no thread, and is cut off once its deadline has passed. Beyond as
/// many connections as the descriptors allow, new ones wait until others close. Call it once. Threads outlive the
/// call: end the process without running destructors.
void serve(const Listener& listener, const Router& router, const Descriptor& stop);

}  // namespace oxel
