/*
 * Reads and writes a descriptor against a deadline and turns system error numbers into typed
 * failures. Both directions try the call first and poll only when it would block, so the deadline
 * takes effect only on a non-blocking descriptor.
 */
#include "support/descriptor.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>

namespace oxel {

std::string os_error_text(int error_number) {
  return fmt::format("{} (os error {})", std::generic_category().message(error_number), error_number);
}

Failure os_failure(int error_number) {
  switch (error_number) {
    case ENOENT:
    case ENOTDIR: return fail(ErrorKind::NotFound, os_error_text(error_number));
    case EINVAL:
    case ENAMETOOLONG:
    case EISDIR:
    case EFBIG: return fail(ErrorKind::Invalid, os_error_text(error_number));
    case ENOSPC:
    case EDQUOT: return fail(ErrorKind::DiskFull, os_error_text(error_number));
    // Everything not listed, such as EACCES or the ETIMEDOUT of `wait_for`, is an `Io` failure.
    default: return fail(ErrorKind::Io, os_error_text(error_number));
  }
}

Descriptor::~Descriptor() {
  if (number_ >= 0) ::close(number_);
}

Result<void> Descriptor::wait_for(short events, const Deadline& deadline) const {
  for (pollfd watched{number_, events, 0};;) {
    // The remaining time is computed anew on each round, so interrupting signals cannot extend the
    // deadline.
    const int ready = ::poll(&watched, 1, static_cast<int>(deadline.remaining().count()));
    if (ready > 0) return {};
    if (ready == 0) return os_failure(ETIMEDOUT);
    if (errno != EINTR) return os_failure(errno);
  }
}

// Appends at most one chunk and returns its size; 0 means the end of the input.
Result<std::size_t> Descriptor::read_some(std::string& buffer, const Deadline& deadline) const {
  for (char chunk[16384];;) {
    if (const ssize_t received = ::read(number_, chunk, sizeof chunk); received >= 0) {
      buffer.append(chunk, received);
      return received;
    }
    if (errno != EAGAIN && errno != EINTR) return os_failure(errno);
    OXEL_TRY(wait_for(POLLIN, deadline));
  }
}

// On failure some of the bytes may already have been written, and the count is not reported.
Result<void> Descriptor::write_all(std::string_view bytes, const Deadline& deadline) const {
  while (!bytes.empty()) {
    if (const ssize_t written = ::write(number_, bytes.data(), bytes.size()); written >= 0) {
      bytes.remove_prefix(written);
      continue;
    }
    if (errno != EAGAIN && errno != EINTR) return os_failure(errno);
    OXEL_TRY(wait_for(POLLOUT, deadline));
  }
  return {};
}

// Applies to the whole process: writing to a closed pipe then fails with EPIPE instead of ending
// the program.
void ignore_broken_pipes() { std::signal(SIGPIPE, SIG_IGN); }

}  // namespace oxel
