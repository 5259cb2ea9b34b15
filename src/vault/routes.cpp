#include "vault/routes.h"

namespace oxel {

void mount_vault_routes(Router& router, const VaultAreas& areas) {
  router.post("/api/vault/persist", MalformedBody::IsRefused, [areas](const Request& request) {
    const auto path = request.body()["path"].text();
    return json_reply(request.body()["op"].text() == "load" ? load_vault(areas, path) : save_vault(areas, path));
  });
}

}  // namespace oxel
