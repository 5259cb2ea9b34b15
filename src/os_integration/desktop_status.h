#pragma once

#include "os_integration/keystore.h"
#include "support/text.h"

namespace oxel {

struct DesktopStatus {
  std::string app_id;
  std::string bundle_version;
  std::string os_family;
  std::string arch;
  KeyringBackend keyring_backend = KeyringBackend::LocalProtectedKeystore;
  std::string keystore_file_path;
  /// Without those that only the desktop's keyring holds.
  Texts stored_secret_keys;
  bool company_vault_ticket_present = false;
  bool company_vault_unlocked = false;
  std::string default_data_dir;
  std::string active_vault_path;
  bool autostart_enabled = false;
  std::string autostart_file_path;
  std::string detected_window_shell;
  Texts supported_bundle_targets;
};
BOOST_DESCRIBE_STRUCT(DesktopStatus, (),
                      (app_id, bundle_version, os_family, arch, keyring_backend, keystore_file_path, stored_secret_keys,
                       company_vault_ticket_present, company_vault_unlocked, default_data_dir, active_vault_path,
                       autostart_enabled, autostart_file_path, detected_window_shell, supported_bundle_targets))

DesktopStatus build_desktop_status(const KeystoreHandle& keystore, bool company_vault_unlocked,
                                   std::string_view active_vault_path);

}  // namespace oxel
