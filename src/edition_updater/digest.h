#pragma once

/// The program's own checksum. It is fast and keyless, and no cryptographic hash: it notices accidents, not attacks.
/// Stored files hold its results, so it must not change.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace oxel {

using MixWords = std::array<std::uint64_t, 4>;

/// Stirs each of `passes` into `words` and returns them as 32 bytes. Where one pass ends and the next begins matters.
std::string four_word_mix(MixWords words, std::initializer_list<std::string_view> passes);

/// 64 lower-case hexadecimal digits.
std::string digest_hex64(std::string_view prefix, std::string_view data);

}  // namespace oxel
