#pragma once

#include "legal/legal_area.h"
#include "routing/router.h"
#include "support/guarded.h"

namespace oxel {

/// Everything under /api/legal/de and /api/legal/citizen-de.
void mount_legal_routes(Router& router, GuardedView<LegalArea> legal);

}  // namespace oxel
