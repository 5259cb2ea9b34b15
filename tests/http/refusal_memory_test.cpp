#include "http/refusal_memory.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>

#include <thread>

#include "support/descriptor.h"

namespace oxel::testing {
namespace {

using namespace std::chrono_literals;

/// A loopback port that refuses every connection until it starts to listen. It never answers.
class DeafPort {
 public:
  DeafPort() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in bound{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const generic = reinterpret_cast<sockaddr*>(&bound);
    socklen_t size = sizeof bound;
    if (::bind(socket_.number(), generic, size) != 0 || ::getsockname(socket_.number(), generic, &size) != 0)
      throw std::runtime_error(os_error_text(errno));
    origin_ = fmt::format("http://127.0.0.1:{}", ntohs(bound.sin_port));
  }

  void listen() const {
    if (::listen(socket_.number(), 8) != 0) throw std::runtime_error(os_error_text(errno));
  }

  HttpExchange ask() const {
    return http_exchange({.method = "GET", .origin = origin_, .path = "/", .timeouts = {.connect = 2s, .read = 50ms}});
  }

 private:
  Descriptor socket_;
  std::string origin_;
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
  const DeafPort first, second;
  EXPECT_EQ(first.ask().fault, HttpFault::Connect);
  second.listen();
  EXPECT_TRUE(second.ask().request_written());
}

}  // namespace
}  // namespace oxel::testing
