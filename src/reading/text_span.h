#pragma once

#include <cstddef>
#include <string_view>

namespace oxel {

/// Bytes `begin` to `end` of a message.
struct TextSpan {
  std::size_t begin = 0;
  std::size_t end = 0;

  bool overlaps(const TextSpan& other) const { return begin < other.end && other.begin < end; }
  std::string_view in(std::string_view message) const { return message.substr(begin, end - begin); }
  friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

}  // namespace oxel
