#pragma once

#include <functional>

#include "os_integration/keystore.h"
#include "routing/router.h"
#include "support/guarded.h"
#include "ui_protocol/sphere.h"

namespace oxel {

struct DesktopAreas {
  GuardedView<SphereSession> sphere_session;
  GuardedView<std::string> vault_path;
  GuardedView<KeystoreHandle> keystore;
  /// Hands a newly stored model key to the model settings. Called with no lock held.
  std::function<void(const std::string& api_key)> use_model_api_key;
  /// The options that start the installation as it runs now (edition, address, vault). Called with no lock held.
  std::function<Texts()> launch_options;
};

/// Everything below /api/desktop/.
void mount_desktop_routes(Router& router, const DesktopAreas& areas);

}  // namespace oxel
