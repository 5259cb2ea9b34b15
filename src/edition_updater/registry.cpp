#include "edition_updater/registry.h"

#include "edition_updater/data_dirs.h"
#include "support/json_reader.h"

namespace oxel {
namespace {

Path registry_path(const EditionProfile& profile) { return kaac_containers_dir(profile) / "kaac_local_registry.json"; }

}  // namespace

Path kaac_containers_dir(const EditionProfile& profile) { return edition_data_dir(profile, "kaac_containers"); }

LocalKaacRegistryState load_kaac_registry(const EditionProfile& profile) {
  if (const Result<std::string> text = read_file(registry_path(profile)))
    if (auto saved = read_json<LocalKaacRegistryState>(*text)) return std::move(*saved);
  return {.edition = profile.edition_slug, .subscribed_groups = profile.default_subscribed_kaac_groups};
}

Result<void> save_kaac_registry(const EditionProfile& profile, const LocalKaacRegistryState& registry) {
  const Path path = registry_path(profile);
  const auto saved = write_file_atomically(path, with_json_tmp_extension(path), to_pretty_json(registry), Mode::Shared);
  if (!saved) return fail("Failed to save .kaac registry {}: {}", path.native(), saved.error());
  return {};
}

}  // namespace oxel
