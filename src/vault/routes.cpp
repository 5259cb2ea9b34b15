#include "vault/routes.h"

#include <climits>

namespace oxel {

void mount_vault_routes(Router& router, const VaultAreas& areas) {
  router.post("/api/vault/persist", MalformedBody::IsRefused, [areas](const Request& request) {
    const auto path = request.body()["path"].text();
    // The system would refuse it too, but only after millions of components had been taken apart.
    if (path && path->size() >= PATH_MAX) return error_reply("Vault path is too long");
    return json_reply(request.body()["op"].text() == "load" ? load_vault(areas, path) : save_vault(areas, path));
  });
}

}  // namespace oxel
