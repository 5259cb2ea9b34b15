/*
 * Turns a secret into a storable text and later checks a candidate against it. Both directions
 * meet in `derive`, which runs PBKDF2: hashing feeds it a fresh salt and the current count,
 * checking the salt and count read back from the stored text. No state is kept between calls.
 */
#include "support/salted_hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <charconv>
#include <optional>

#include "support/encoding.h"
#include "support/environment.h"
#include "support/text.h"

namespace oxel {
namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr int kIterations = 120'000;
// Bounds the work that a stored text can demand of a check. `kIterations` must not exceed it, or
// new texts would match nothing.
constexpr int kMaxIterations = 10'000'000;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;

std::optional<std::string> derive(std::string_view secret, std::string_view salt, int iterations) {
  std::string hash(kHashBytes, '\0');
  const bool done =
      PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), iterations,
                        EVP_sha256(), static_cast<int>(hash.size()), reinterpret_cast<unsigned char*>(hash.data()));
  if (!done) return std::nullopt;
  return hash;
}

}  // namespace

std::string salted_hash(std::string_view secret) {
  const std::string salt = random_bytes(kSaltBytes);
  // A failed derivation leaves the last field empty, which `matches_salted_hash` refuses for its
  // length.
  const std::string hash = derive(secret, salt, kIterations).value_or(std::string());
  return std::string(kScheme) + "$" + std::to_string(kIterations) + "$" + hex_encode(salt) + "$" + hex_encode(hash);
}

bool matches_salted_hash(std::string_view secret, std::string_view stored) {
  const std::vector<std::string_view> parts = split(stored, "$");
  if (parts.size() != 4 || parts[0] != kScheme) return false;
  int iterations = 0;
  const auto [end, error] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), iterations);
  if (error != std::errc() || end != parts[1].data() + parts[1].size() || iterations < 1 || iterations > kMaxIterations)
    return false;
  const std::optional<std::string> salt = hex_decode(parts[2]);
  const std::optional<std::string> expected = hex_decode(parts[3]);
  // `CRYPTO_memcmp` reads `kHashBytes` from both sides, so the length must be settled first.
  if (!salt || !expected || expected->size() != kHashBytes) return false;
  const std::optional<std::string> hash = derive(secret, *salt, iterations);
  return hash && CRYPTO_memcmp(hash->data(), expected->data(), kHashBytes) == 0;
}

}  // namespace oxel
