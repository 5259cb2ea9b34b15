/*
 * Checks that a thread with a live `RefusalMemory` gets a remembered refusal again instead of a
 * new connection attempt. Each port first refuses and later starts to listen, so a request that
 * still fails to connect must have been answered from memory. Whether a request got through is
 * read from `request_written`, since the port gives no reply.
 */
#include "http/refusal_memory.h"

#include <gmock/gmock.h>
#include <sys/socket.h>

#include <thread>

#include "http/model_client.h"
#include "support/descriptor.h"
#include "testing/stand_in_server.h"

namespace oxel::testing {
namespace {

using namespace std::chrono_literals;

/// A loopback port that refuses every connection until it starts to listen. It never answers.
class DeafPort {
 public:
  // `bind_loopback` fills `origin_`, so `origin_` must stay declared before `socket_`: members are
  // initialised in the order of declaration. The bound socket holds the port while connections to
  // it are refused.
  DeafPort() : socket_(bind_loopback(origin_)) { origin_.insert(0, "http://"); }

  void listen() const {
    // The system completes connections up to the backlog without an `accept`, so a client can
    // connect and write although nobody reads.
    if (::listen(socket_.number(), 8) != 0) throw std::runtime_error(os_error_text(errno));
  }

  const std::string& origin() const { return origin_; }

  HttpExchange ask() const {
    // The short read limit ends a request that got through after 50 ms.
    return http_exchange({.method = "GET", .origin = origin_, .path = "/", .timeouts = {.connect = 2s, .read = 50ms}});
  }

 private:
  std::string origin_;
  Descriptor socket_;
};

TEST(RefusalMemory, KeepsARefusalOnItsThreadUntilItEnds) {
  const DeafPort port;
  {
    const RefusalMemory memory;
    const HttpExchange refused = port.ask();
    ASSERT_EQ(refused.fault, HttpFault::Connect);
    EXPECT_EQ(refused.reason, os_error_text(ECONNREFUSED));
    port.listen();

    const HttpExchange recalled = port.ask();
    EXPECT_EQ(recalled.fault, HttpFault::Connect);
    EXPECT_EQ(recalled.reason, refused.reason);
    EXPECT_EQ(recalled.peer, refused.peer);
    {
      const RefusalMemory inner;
      EXPECT_FALSE(port.ask().request_written());
    }
    EXPECT_FALSE(port.ask().request_written()) << "an inner memory ended the outer one";
    bool written_elsewhere = false;
    // The new thread has no memory of its own, so its request reaches the port, which is listening
    // by now.
    std::jthread([&] { written_elsewhere = port.ask().request_written(); }).join();
    EXPECT_TRUE(written_elsewhere);
  }
  EXPECT_TRUE(port.ask().request_written());
}

TEST(RefusalMemory, AsksAgainWithoutOneAndAsksOtherPorts) {
  const DeafPort alone;
  EXPECT_EQ(alone.ask().fault, HttpFault::Connect);
  alone.listen();
  EXPECT_TRUE(alone.ask().request_written());

  const RefusalMemory memory;
  // Both ports are bound at the same time and therefore differ, so the refusal by `first` must not
  // count for `second`.
  const DeafPort first, second;
  EXPECT_EQ(first.ask().fault, HttpFault::Connect);
  second.listen();
  EXPECT_TRUE(second.ask().request_written());
}

TEST(RefusalMemory, ForegoesAModelRequestWithTheErrorItWouldHaveHad) {
  const DeafPort port;
  const std::string url = port.origin() + "/v1";
  const ModelEndpointRequest request{"POST", url, "/chat", {"Authorization: Bearer k"}, "{}", 2s, 1s};
  // The line break in the header would by itself get this request refused. The loop requires that
  // the foregone error equals what `llm_http_request` reports in this case too.
  ModelEndpointRequest unsafe = request;
  unsafe.extra_headers = {"Authorization: Bearer k\r\nX: y"};

  const RefusalMemory memory;
  // Before the first refusal there is nothing to recall, so the request has to be made.
  EXPECT_FALSE(foregone_model_error(request));
  const ModelEndpointError refused = llm_http_request(request).error();
  for (const ModelEndpointRequest& known : {request, unsafe}) {
    const ModelEndpointError actual = llm_http_request(known).error();
    const std::optional<ModelEndpointError> foregone = foregone_model_error(known);
    ASSERT_TRUE(foregone);
    EXPECT_EQ(foregone->message, actual.message);
    EXPECT_EQ(foregone->status, actual.status);
    EXPECT_EQ(foregone->request_written, actual.request_written);
  }
  EXPECT_EQ(foregone_model_error(request)->message, refused.message);
  EXPECT_THAT(refused.message, ::testing::StartsWith("Connect timeout/refused (127.0.0.1:"));
}

}  // namespace
}  // namespace oxel::testing
