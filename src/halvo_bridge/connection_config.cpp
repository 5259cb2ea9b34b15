/*
 * Builds the connection state from environment variables; without a vault path it uses a relative
 * file name.
 */
#include "halvo_bridge/connection_config.h"

#include "support/environment.h"

namespace oxel {

ConnectionConfigArea connection_config_from_env() {
  ConnectionConfigArea area;
  area.vault_file_path = env_var("OXEL_VAULT_PATH").value_or(".oxel_local_vault.json");
  area.gateway_settings = gateway_config_from_env();
  return area;
}

}  // namespace oxel
