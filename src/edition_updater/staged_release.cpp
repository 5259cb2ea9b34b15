#include "edition_updater/staged_release.h"

#include "edition_updater/data_dirs.h"
#include "support/json_reader.h"

namespace oxel {

std::optional<StagedUserspaceReleaseManifest> read_staged_release_manifest(const EditionProfile& profile) {
  if (const Result<std::string> text = read_file(edition_data_dir(profile, "bin") / "release_manifest.json"))
    if (auto manifest = read_json<StagedUserspaceReleaseManifest>(*text)) return std::move(*manifest);
  return std::nullopt;
}

}  // namespace oxel
