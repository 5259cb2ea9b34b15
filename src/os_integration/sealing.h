#pragma once

/// How the keystore file hides its secrets. The key follows from the user's name and the host's, so this only keeps
/// them from a casual look: the file's mode is what protects them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "support/describe.h"

namespace oxel {

struct SealedSecretEntry {
  std::string service;
  std::string key;
  std::string obfuscated_hex;
  /// A check value of the plain secret; despite its name, a `four_word_mix`.
  std::string blake3_seal;
  std::uint64_t updated_at_epoch_sec = 0;
};
BOOST_DESCRIBE_STRUCT(SealedSecretEntry, (), (service, key, obfuscated_hex, blake3_seal, updated_at_epoch_sec))

/// 32 bytes that are never stored.
std::string device_key(std::string_view user, std::string_view host);
/// That of the present user on this machine.
std::string device_key();

SealedSecretEntry seal_secret(std::string_view device_key, std::string_view key, std::string_view secret);

/// Nothing when the entry was changed, or sealed by another user or machine.
std::optional<std::string> unseal_secret(std::string_view device_key, const SealedSecretEntry& entry);

std::string company_vault_ticket(std::string_view device_key);

}  // namespace oxel
