// request_timer PORT COUNT REQUEST...: sends the raw requests in turn to 127.0.0.1, one connection each, and prints the
// median time from connecting to the end of the reply in microseconds. A client in Node.js would cost more than the
// servers it measures.

#include <arpa/inet.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "support/descriptor.h"
#include "support/environment.h"
#include "support/numbers.h"

namespace oxel {
namespace {

Result<std::uint64_t> time_exchange(std::uint16_t port, std::string_view request, std::string& reply) {
  const Stopwatch watch;
  const Deadline deadline(std::chrono::seconds(10));
  const Descriptor socket(::socket(AF_INET, SOCK_STREAM, 0));
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (::connect(socket.number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    return fail(os_error_text(errno));
  OXEL_TRY(socket.write_all(request, deadline));
  reply.clear();
  while (socket.read_some(reply, deadline).value_or(0) > 0) continue;
  if (!reply.starts_with("HTTP/1.1 200 ")) return fail("{} was answered with {}", request, reply.substr(0, 200));
  return watch.elapsed_us();
}

}  // namespace
}  // namespace oxel

int main(int argc, char** argv) {
  using namespace oxel;
  if (argc < 4) return 2;
  const auto port = parse_integer<std::uint16_t>(argv[1]).value();
  std::vector<std::uint64_t> times(parse_integer<std::size_t>(argv[2]).value());
  std::string reply;
  for (std::size_t sent = 0; sent < times.size(); ++sent) {
    const Result<std::uint64_t> time = time_exchange(port, argv[3 + sent % (argc - 3)], reply);
    if (!time) {
      warn(time.error());
      return 1;
    }
    times[sent] = *time;
  }
  std::ranges::sort(times);
  print_line(std::to_string(times.at(times.size() / 2)));
}
