#pragma once

#include "edition_updater/profile.h"
#include "edition_updater/registry.h"
#include "support/json.h"

namespace oxel {

/// The `edition` area. Nothing stores the choice: every start makes it afresh.
struct ActiveEdition {
  EditionProfile profile = edition_profile(Edition::Universal);
  LocalKaacRegistryState registry;
};

/// Puts the profile of `edition` and its registry, read from its data directory, in place of the present ones.
void apply_edition(ActiveEdition& active, Edition edition);

/// Profile, registry and staged release.
Json edition_status(const ActiveEdition& active);

}  // namespace oxel
