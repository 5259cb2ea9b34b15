#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace oxel {

/// The time of the demonstration data, and of every request that names none.
inline constexpr std::uint64_t kFixedClockEpochSec = 1'800'000'000;

/// The real time; the fixed one only on a clock that stands before 1970.
inline std::uint64_t unix_now_or_fixed() {
  const auto seconds = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
  return seconds < 0 ? kFixedClockEpochSec : static_cast<std::uint64_t>(seconds);
}

using Milliseconds = std::chrono::milliseconds;

/// Measures on the monotonic clock from its construction on.
class Stopwatch {
 public:
  /// At least 1, so that a reported latency never reads as "not measured".
  std::uint64_t elapsed_us() const { return std::max<std::uint64_t>(1, elapsed() / std::chrono::microseconds(1)); }
  std::uint64_t elapsed_ms() const { return elapsed() / Milliseconds(1); }

 private:
  std::chrono::nanoseconds elapsed() const { return std::chrono::steady_clock::now() - start_; }

  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// A moment by which something has to be over.
class Deadline {
 public:
  /// Limits beyond a day count as a day, which keeps any number from a setting or request usable.
  explicit Deadline(Milliseconds limit)
      : end_(std::chrono::steady_clock::now() + std::clamp<Milliseconds>(limit, {}, std::chrono::hours(24))) {}

  /// Zero once the moment has passed.
  Milliseconds remaining() const {
    return std::max(Milliseconds(0), std::chrono::ceil<Milliseconds>(end_ - std::chrono::steady_clock::now()));
  }
  bool passed() const { return remaining() == Milliseconds(0); }

 private:
  std::chrono::steady_clock::time_point end_;
};

}  // namespace oxel
