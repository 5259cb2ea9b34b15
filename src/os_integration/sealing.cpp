#include "os_integration/sealing.h"

#include "edition_updater/digest.h"
#include "edition_updater/profile.h"
#include "support/clock.h"
#include "support/encoding.h"
#include "support/environment.h"
#include "support/files.h"

namespace oxel {
namespace {

constexpr MixWords kDeviceKeyStart = {0x6a8e0c2b4d1f3759, 0x2b4f6a8c0e135792, 0x9c7e5a3b1f2d4068, 0xa1e3c5f709b2d46e};
constexpr MixWords kSealStart = {0x736f6d6570736575, 0x646f72616e646f6d, 0x6c7967656e657261, 0x7465646279746573};
constexpr MixWords kTicketStart = {0x46e80a2c91b3d5f7, 0xb59d71f3a0c2e468, 0x8e0a2c4f6b1d3957, 0x1c3a5e7092b4d6f8};

/// Its own inverse.
std::string scramble(std::string_view device_key, std::string bytes) {
  for (std::size_t index = 0; char& byte : bytes) byte ^= device_key[index++ % device_key.size()];
  return bytes;
}

std::string seal_of(std::string_view device_key, std::string_view secret) {
  return hex_encode(four_word_mix(kSealStart, {device_key, secret}));
}

}  // namespace

std::string device_key(std::string_view user, std::string_view host) {
  return four_word_mix(kDeviceKeyStart, {trim(user), ":", trim(host)});
}

std::string device_key() {
  const std::string user = env_var("USER").value_or(env_var("USERNAME").value_or("oxel_user"));
  const Result<std::string> host = read_file("/etc/hostname");
  return device_key(user, host && is_valid_utf8(*host) ? *host : "oxel_local_host");
}

SealedSecretEntry seal_secret(std::string_view device_key, std::string_view key, std::string_view secret) {
  return {.service = product_app_id(),
          .key = std::string(key),
          .obfuscated_hex = hex_encode(scramble(device_key, std::string(secret))),
          .blake3_seal = seal_of(device_key, secret),
          .updated_at_epoch_sec = kFixedClockEpochSec};
}

std::optional<std::string> unseal_secret(std::string_view device_key, const SealedSecretEntry& entry) {
  std::optional<std::string> scrambled = hex_decode(entry.obfuscated_hex);
  if (!scrambled) return std::nullopt;
  std::string secret = scramble(device_key, std::move(*scrambled));
  if (seal_of(device_key, secret) != entry.blake3_seal || !is_valid_utf8(secret)) return std::nullopt;
  return secret;
}

std::string company_vault_ticket(std::string_view device_key) {
  return "oxel_hw_ticket_" + hex_encode(four_word_mix(kTicketStart, {device_key})).substr(0, 24);
}

}  // namespace oxel
