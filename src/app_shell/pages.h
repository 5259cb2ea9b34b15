#pragma once

#include "edition_updater/active_edition.h"
#include "routing/router.h"
#include "support/guarded.h"
#include "ui_protocol/surface.h"

namespace oxel {

/// The web pages, and under "/static/" their scripts, styles and fonts. "/" is the page of the active edition. Opening
/// the chat or the studio by its own path is remembered in `surface`.
void mount_pages(Router& router, GuardedView<UiSurfaceView> surface, GuardedView<ActiveEdition> edition);

}  // namespace oxel
