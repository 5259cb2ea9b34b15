#pragma once

#include "chess_mentor/session.h"
#include "routing/router.h"
#include "support/guarded.h"

namespace oxel {

/// /api/demo/chess with its /ingest-pgn and /game; see docs/api/chess.md.
void mount_chess_routes(Router& router, GuardedView<ChessMentorSession> chess);

}  // namespace oxel
