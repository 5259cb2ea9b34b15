#include "edition_updater/digest.h"

#include <bit>

#include "support/encoding.h"

namespace oxel {
namespace {

constexpr MixWords kDigestStart = {0x736f6d6570736575, 0x646f72616e646f6d, 0x6c7967656e656561, 0x7465646279746573};
constexpr std::uint64_t kGoldenStep = 0x9e3779b97f4a7c15;

void mix_pass(MixWords& words, std::string_view bytes) {
  auto [w0, w1, w2, w3] = words;
  for (std::uint64_t index = 0; const unsigned char byte : bytes) {
    const std::uint64_t m = byte + index++ * kGoldenStep;
    w0 = std::rotl(w0 + m, 13) ^ w3;
    w1 = std::rotl(w1 + w0, 17) ^ m;
    w2 = std::rotl(w2 + w1, 29) ^ w0;
    w3 = std::rotl(w3 + w2, 23) ^ w1;
  }
  words = {w0 * 0xff51afd7ed558ccd, w1, w2 * 0xc4ceb9fe1a85ec53, w3};
}

}  // namespace

std::string four_word_mix(MixWords words, std::initializer_list<std::string_view> passes) {
  for (const std::string_view bytes : passes) mix_pass(words, bytes);
  std::string little_endian;
  for (const std::uint64_t word : words)
    for (int shift = 0; shift < 64; shift += 8) little_endian += static_cast<char>(word >> shift);
  return little_endian;
}

std::string digest_hex64(std::string_view prefix, std::string_view data) {
  return hex_encode(four_word_mix(kDigestStart, {prefix, data}));
}

}  // namespace oxel
