#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "routing/router.h"
#include "support/guarded.h"
#include "ui_protocol/evidence.h"
#include "ui_protocol/sphere.h"
#include "ui_protocol/surface.h"

namespace oxel {

/// Forces the tone register that `slug` names and returns its name; an unknown slug lifts the override and returns
/// nothing. Called while `ui_surface` is held.
using ForceTone = std::function<std::optional<std::string>(std::string_view slug)>;

void mount_surface_routes(Router& router, GuardedView<SphereSession> session, GuardedView<UiSurfaceView> surface,
                          ForceTone force_tone);

void mount_evidence_routes(Router& router, GuardedView<EvidenceAnchors> anchors);

}  // namespace oxel
