#include "edition_updater/active_edition.h"

#include "edition_updater/staged_release.h"

namespace oxel {

void apply_edition(ActiveEdition& active, Edition edition) {
  active.profile = edition_profile(edition);
  active.registry = load_kaac_registry(active.profile);
}

Json edition_status(const ActiveEdition& active) {
  return {{"kaac_registry", active.registry},
          {"profile", active.profile},
          {"staged_userspace_update", read_staged_release_manifest(active.profile)}};
}

}  // namespace oxel
