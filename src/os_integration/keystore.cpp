#include "os_integration/keystore.h"

#include "edition_updater/data_dirs.h"
#include "os_integration/secret_service.h"
#include "support/damaged_files.h"
#include "support/environment.h"
#include "support/json_reader.h"

namespace oxel {
namespace {

struct LocalKeystoreFile {
  std::uint32_t version = 1;
  std::map<std::string, SealedSecretEntry> entries;
};
BOOST_DESCRIBE_STRUCT(LocalKeystoreFile, (), (version, entries))

bool uses_secret_service(const KeystoreHandle& keystore) {
  return keystore.backend == KeyringBackend::FreedesktopSecretService;
}

Result<LocalKeystoreFile> read_keystore_file(const Path& path) {
  OXEL_ASSIGN(const std::string text, read_file(path));
  return read_json<LocalKeystoreFile>(text);
}

constexpr std::string_view kKeystoreName = "Der Schlüsselbund";

Result<void> save_keystore(const KeystoreHandle& keystore) {
  if (keystore.unread_file_reason)
    return fail("write keystore: {} could not be read at start-up ({}) and is not replaced", keystore.path.native(),
                *keystore.unread_file_reason);
  if (const Result<void> created = ensure_directory(keystore.path.parent_path()); !created)
    return fail("create keystore dir: {}", created.error());
  const std::string text = to_pretty_json(LocalKeystoreFile{.entries = keystore.entries});
  const Result<void> written =
      write_file_atomically(keystore.path, with_json_tmp_extension(keystore.path), text, Mode::Private);
  if (!written) return fail("write keystore: {}", written.error());
  return {};
}

}  // namespace

KeystoreHandle load_keystore() {
  KeystoreHandle keystore{.path = app_data_dir() / "keyring.json"};
  // The program runs on Linux, so the keyrings of other systems are never chosen.
  if (secret_service::available()) keystore.backend = KeyringBackend::FreedesktopSecretService;
  Result<LocalKeystoreFile> file = read_keystore_file(keystore.path);
  if (file) {
    keystore.entries = std::move(file->entries);
    return keystore;
  }
  switch (judge_unloaded_state_file(kKeystoreName, keystore.path, file.error())) {
    case UnloadedStateFile::Missing: break;
    case UnloadedStateFile::Unreadable: keystore.unread_file_reason = file.error(); break;
    case UnloadedStateFile::Damaged: std::ignore = set_aside_state_file(kKeystoreName, keystore.path); break;
  }
  return keystore;
}

std::optional<std::string> lookup_secret(const KeystoreHandle& keystore, std::string_view key) {
  key = trim(key);
  if (const auto entry = keystore.entries.find(std::string(key)); entry != keystore.entries.end())
    if (std::optional<std::string> secret = unseal_secret(device_key(), entry->second)) return secret;
  return uses_secret_service(keystore) ? secret_service::lookup(key) : std::nullopt;
}

Result<KeyringResult> store_secret(KeystoreHandle& keystore, std::string_view key, std::string_view secret) {
  KeyringResult result{.key = std::string(trim(key))};
  if (result.key.empty()) return fail("Secret key must not be empty");
  if (result.key.size() > kMaxSecretKeyBytes)
    return fail("Der Name eines Geheimnisses darf höchstens {} Bytes lang sein.", kMaxSecretKeyBytes);
  if (secret.size() > kMaxSecretBytes)
    return fail("Ein Geheimnis darf höchstens {} KiB lang sein.", kMaxSecretBytes >> 10);
  if (keystore.entries.size() >= kMaxKeystoreEntries && !keystore.entries.contains(result.key))
    return fail("Der Schlüsselbund hält schon {} Geheimnisse; lösche zuerst eines.", kMaxKeystoreEntries);
  // The file first: a store that it refuses must leave no trace, neither here nor in the desktop's keyring.
  SealedSecretEntry entry = seal_secret(device_key(), result.key, secret);
  std::optional<SealedSecretEntry> before;
  if (const auto old = keystore.entries.find(result.key); old != keystore.entries.end()) before = old->second;
  keystore.entries.insert_or_assign(result.key, entry);
  if (const Result<void> saved = save_keystore(keystore); !saved) {
    if (before)
      keystore.entries.insert_or_assign(result.key, std::move(*before));
    else
      keystore.entries.erase(result.key);
    return fail(saved.error());
  }
  if (uses_secret_service(keystore) && secret_service::store(result.key, secret)) result.backend = keystore.backend;
  result.blake3_seal = std::move(entry.blake3_seal);
  result.message = fmt::format("Secret '{}' sealed in {} (0600 permissions + BLAKE3 integrity).", result.key,
                               variant_name(result.backend));
  return result;
}

Result<bool> delete_keystore_secret(KeystoreHandle& keystore, std::string_view key) {
  key = trim(key);
  auto removed = keystore.entries.extract(std::string(key));
  if (const Result<void> saved = save_keystore(keystore); !saved) {
    keystore.entries.insert(std::move(removed));
    return fail(saved.error());
  }
  if (uses_secret_service(keystore) && !secret_service::clear(key))
    return fail("clear OS keyring: the secret is still stored there");
  return !removed.empty();
}

Result<KeyringResult> unlock_company_vault(KeystoreHandle& keystore) {
  return store_secret(keystore, kCompanyVaultTicketKey, company_vault_ticket(device_key()));
}

}  // namespace oxel
