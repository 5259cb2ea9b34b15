#pragma once

#include "puzzle_solver/lexicon.h"
#include "routing/router.h"
#include "support/guarded.h"

namespace oxel {

/// GET and POST /api/demo/puzzle, and POST /api/demo/puzzle/ingest
void mount_puzzle_routes(Router& router, GuardedView<PuzzleLexiconState> lexicon);

}  // namespace oxel
