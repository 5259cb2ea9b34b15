#pragma once

#include <cstdint>
#include <string_view>

namespace oxel {

inline constexpr std::uint64_t kFnvOffsetBasis = 0xcbf29ce484222325;
inline constexpr std::uint64_t kFnvPrime = 0x100000001b3;

/// FNV-1a, 64 bits. Pass an earlier result as `hash` to continue it. For identifiers; it protects nothing.
constexpr std::uint64_t fnv1a(std::string_view bytes, std::uint64_t hash = kFnvOffsetBasis) {
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * kFnvPrime;
  return hash;
}

}  // namespace oxel
