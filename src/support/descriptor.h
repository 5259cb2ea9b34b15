#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "support/clock.h"
#include "support/result.h"

namespace oxel {

/// The system's words for an `errno` value: "No such file or directory (os error 2)".
std::string os_error_text(int error_number);

/// That text as an error: `NotFound` for a missing file or directory, `Invalid` for a path or request that cannot be
/// right, `DiskFull` for a full disk or quota, `Io` for everything else.
Failure os_failure(int error_number);

/// Owns an open file, pipe or socket.
class Descriptor {
 public:
  explicit Descriptor(int number = -1) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor& operator=(Descriptor other) noexcept {
    std::swap(number_, other.number_);
    return *this;
  }
  ~Descriptor();

  int number() const { return number_; }
  explicit operator bool() const { return number_ >= 0; }

  /// Waits for `poll` events; fails when the deadline passes first.
  Result<void> wait_for(short events, const Deadline& deadline) const;

  /// Appends the next bytes that arrive and says how many they were; 0 is the end of the stream. The deadline only
  /// holds for a non-blocking descriptor.
  Result<std::size_t> read_some(std::string& buffer, const Deadline& deadline) const;
  Result<void> write_all(std::string_view bytes, const Deadline& deadline) const;

 private:
  int number_;
};

/// Makes writing to a closed pipe or socket an error instead of the end of the process. Call it first in `main`.
void ignore_broken_pipes();

}  // namespace oxel
