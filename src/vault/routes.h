#pragma once

#include "routing/router.h"
#include "vault/vault.h"

namespace oxel {

void mount_vault_routes(Router& router, const VaultAreas& areas);

}  // namespace oxel
