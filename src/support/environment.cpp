/*
 * Reads the process's environment variables, user account and random source, writes its output
 * lines and sets up the allocator. The readers of variables build on one another, so text that is
 * not UTF-8 counts as unset for each of them. Both printers share one writer, which flushes after
 * every line.
 */
#include "support/environment.h"

#include <malloc.h>
#include <pwd.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "support/text.h"

namespace oxel {
namespace {

void write_line(std::FILE* stream, std::string line) {
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fflush(stream);
}

}  // namespace

std::optional<std::string> env_var(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || !is_valid_utf8(value)) return std::nullopt;
  return value;
}

std::optional<std::string> user_home_directory() {
  passwd entry{};
  passwd* found = nullptr;
  std::string buffer(16 << 10, '\0');
  // A user without an entry makes the call return 0 and leaves `found` null, so both are tested.
  // The strings of `entry` lie in `buffer`, which is why the home is returned as a copy.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return {};
  const std::string_view home = entry.pw_dir == nullptr ? "" : entry.pw_dir;
  // Accounts of services often name a home that is not there.
  if (!home.starts_with('/') || home == "/" || home == "/nonexistent") return {};
  return std::string(home);
}

unsigned current_user_id() { return ::getuid(); }

std::optional<std::string> env_setting(const char* name) {
  const auto value = env_var(name);
  if (!value || is_blank(*value)) return std::nullopt;
  return std::string(trim(*value));
}

std::optional<std::string> env_unless_blank(const char* name) {
  // The trimmed value only decides; the caller gets the untrimmed one.
  return env_setting(name) ? env_var(name) : std::nullopt;
}

std::string random_bytes(std::size_t count) {
  std::string bytes(count, '\0');
  for (std::size_t filled = 0; filled < count;) {
    // The kernel may give fewer bytes than asked for, or none when a signal interrupts, so each
    // round goes on from `filled`.
    const ssize_t received = ::getrandom(bytes.data() + filled, count - filled, 0);
    if (received < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "getrandom");
    if (received > 0) filled += received;
  }
  return bytes;
}

void tune_allocator() {
  constexpr int kArenas = 4;
  ::mallopt(M_MMAP_THRESHOLD, 1 << 20);
  ::mallopt(M_TRIM_THRESHOLD, 4 << 20);
  if (!std::getenv("MALLOC_ARENA_MAX") && !std::getenv("GLIBC_TUNABLES")) ::mallopt(M_ARENA_MAX, kArenas);
}

void print_line(std::string_view line) { write_line(stdout, std::string(line)); }
void warn(std::string_view message) { write_line(stderr, "⚠️ " + std::string(message)); }

}  // namespace oxel
