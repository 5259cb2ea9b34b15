#include "edition_updater/profile.h"

#include "support/assets.h"

namespace oxel {

const EditionProfile& edition_profile(Edition edition) {
  static const auto profiles = read_asset<std::vector<EditionProfile>>("edition_updater/profiles.json");
  const auto found = std::ranges::find(profiles, edition, &EditionProfile::edition);
  return found == profiles.end() ? profiles.front() : *found;
}

const std::string& product_app_id() { return edition_profile(Edition::Universal).app_id; }

}  // namespace oxel
