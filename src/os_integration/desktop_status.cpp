#include "os_integration/desktop_status.h"

#include <ranges>

#include "edition_updater/data_dirs.h"
#include "os_integration/autostart.h"
#include "os_integration/window.h"
#include "support/version.h"

namespace oxel {

DesktopStatus build_desktop_status(const KeystoreHandle& keystore, bool company_vault_unlocked,
                                   std::string_view active_vault_path) {
  const auto keys = std::views::keys(keystore.entries);
  const Path autostart = autostart_file_path();
  return {
      .app_id = product_app_id(),
      .bundle_version = std::string(kProgramVersion),
      .os_family = std::string(kProgramOs),
      .arch = std::string(kProgramArch),
      .keyring_backend = keystore.backend,
      .keystore_file_path = keystore.path,
      .stored_secret_keys = Texts(keys.begin(), keys.end()),
      .company_vault_ticket_present = keystore.entries.contains(kCompanyVaultTicketKey),
      .company_vault_unlocked = company_vault_unlocked,
      .default_data_dir = app_data_dir(),
      .active_vault_path = std::string(active_vault_path),
      .autostart_enabled = path_exists(autostart),
      .autostart_file_path = autostart,
      .detected_window_shell = find_window_launcher(),
      .supported_bundle_targets = {"deb (Debian/Ubuntu Installer)", "AppDir / AppImage (Portable Linux)",
                                   "Tauri v2 (.dmg / .msi / .deb)", "iOS WKWebView + FaceID (SwiftUI)",
                                   "Android WebView + JNA (Kotlin)"},
  };
}

}  // namespace oxel
