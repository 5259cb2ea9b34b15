#pragma once

/// Small secrets under short keys. Each is kept in the program's own file and, where the desktop has a keyring, there
/// too. Keys are trimmed.

#include <map>

#include "os_integration/sealing.h"
#include "support/files.h"

namespace oxel {

BOOST_DEFINE_ENUM_CLASS(KeyringBackend, FreedesktopSecretService, MacOsKeychain, WindowsCredentialManager,
                        LocalProtectedKeystore)

/// The `keystore` area. A process must have only one, since each save rewrites the file from `entries`.
struct KeystoreHandle {
  KeyringBackend backend = KeyringBackend::LocalProtectedKeystore;
  Path path;
  std::map<std::string, SealedSecretEntry> entries;
  /// Why the file could not be read at start-up, when it is there but the system would not hand it over. Saves then
  /// leave it alone, since they would replace secrets that were never loaded.
  std::optional<std::string> unread_file_reason;
};

struct KeyringResult {
  bool success = true;
  /// The best store that really took the secret.
  KeyringBackend backend = KeyringBackend::LocalProtectedKeystore;
  std::string key;
  std::string blake3_seal;
  std::string message;
};
BOOST_DESCRIBE_STRUCT(KeyringResult, (), (success, backend, key, blake3_seal, message))

inline constexpr const char* kCompanyVaultTicketKey = "company_vault_hardware_ticket";
/// The salted hash of the parents' PIN of the learning arena. Only the arena reads and sets it.
inline constexpr const char* kParentPinKey = "pimo_parent_pin";
/// The failed tries at the parents' PIN and when the next one may come, so that a restart does not reset the wait.
inline constexpr const char* kParentPinAttemptsKey = "pimo_parent_pin_attempts";

/// Without a file the keystore starts empty. A damaged file is set aside (`keep_damaged_file`), with a warning, and
/// the keystore starts empty. A file that the system fails to read is warned about and left as it is, and no save
/// replaces it (`unread_file_reason`).
KeystoreHandle load_keystore();

/// The file's entry if its seal holds, else the desktop keyring's.
std::optional<std::string> lookup_secret(const KeystoreHandle& keystore, std::string_view key);

/// The file holds at most this many secrets; a new one beyond them is refused until another is deleted.
inline constexpr std::size_t kMaxKeystoreEntries = 1024;
inline constexpr std::size_t kMaxSecretKeyBytes = 256;
inline constexpr std::size_t kMaxSecretBytes = 64 << 10;

/// When the file cannot be written, nothing changes: the secret is neither kept in memory nor handed to the desktop's
/// keyring, so that no later save writes what was refused.
Result<KeyringResult> store_secret(KeystoreHandle& keystore, std::string_view key, std::string_view secret);

/// Removes the secret from both stores, and says whether the file had it.
Result<bool> delete_keystore_secret(KeystoreHandle& keystore, std::string_view key);

/// Stores this device's ticket under `kCompanyVaultTicketKey`.
Result<KeyringResult> unlock_company_vault(KeystoreHandle& keystore);

}  // namespace oxel
