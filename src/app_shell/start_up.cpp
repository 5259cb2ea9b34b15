/*
 * Builds the application state in a fixed order, in which later steps read what earlier ones set.
 * The edition comes first, as its profile decides the default vault path and whose unfinished
 * downloads are removed. The vault path is set before the clean-up, which derives a temporary
 * file's name from it, and before the restore. The gateway options come last, so that they apply
 * on top of the restored state.
 */
#include "app_shell/start_up.h"

#include "edition_updater/container_install.h"
#include "edition_updater/data_dirs.h"
#include "pimo_math_arena/arena_core/learner_graph_file.h"

namespace oxel {
namespace {

/// Nothing when the options leave the path as the environment has it.
std::optional<std::string> vault_path_from_options(AppState& state, const Options& options) {
  // A path given as an option wins; without one, opening a window selects the edition's own
  // directory.
  if (options.vault_path || !options.open_window) return options.vault_path;
  return edition_data_dir(state.edition.lock()->profile) / "oxel_local_vault.json";
}

/// A crash between writing the new content of a file and renaming it into place leaves the temporary file behind.
void remove_leftovers(AppState& state) {
  remove_unfinished_downloads(state.edition.lock()->profile);
  // `+=` extends the file name and adds no directory: `vault.json` becomes `vault.json.tmp`.
  remove_leftover(followed_links(state.connection_config.lock()->vault_file_path) += ".tmp");
  const Path keystore = state.keystore.lock()->path;
  remove_leftover(temporary_file_of(keystore, with_json_tmp_extension(keystore)));
  const Path learner_graph(kLearnerGraphPath);
  remove_leftover(temporary_file_of(learner_graph, with_suffix(learner_graph, ".tmp")));
}

void apply_gateway_options(AppState& state, const Options& options) {
  // Stays locked while `llm` is locked below, the same order in which `state_report` takes the
  // two.
  const auto connection_config = state.connection_config.lock();
  GatewayConnectionConfig& settings = connection_config->gateway_settings;
  if (options.api_key) set_gateway_key(settings, *options.api_key);
  if (options.gateway_url && set_gateway_url(settings, *options.gateway_url, GatewayConfigSource::Cli))
    state.llm.lock()->config.halvo_proxy_endpoint = settings.gateway_url;
}

}  // namespace

std::shared_ptr<AppState> start_up(const Options& options) {
  const auto state = build_app_state();
  apply_edition(*state->edition.lock(), options.edition);
  if (const auto path = vault_path_from_options(*state, options))
    state->connection_config.lock()->vault_file_path = *path;
  remove_leftovers(*state);
  restore_vault(vault_areas(*state));
  apply_gateway_options(*state, options);
  return state;
}

}  // namespace oxel
