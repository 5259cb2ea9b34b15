#pragma once

#include <functional>
#include <vector>

#include "routing/router.h"
#include "support/files.h"
#include "vault/vault.h"

namespace oxel {

/// Where the `path` of a request may lead: a ".json" file directly in the vault's own directory or in
/// `data_directory()`, not one of `files_of_others`, and never by a symbolic link.
struct VaultPathRules {
  std::function<Path()> data_directory;
  std::vector<Path> files_of_others;
};

void mount_vault_routes(Router& router, const VaultAreas& areas, VaultPathRules rules);

}  // namespace oxel
