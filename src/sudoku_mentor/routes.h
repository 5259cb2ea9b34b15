#pragma once

#include "routing/router.h"
#include "sudoku_mentor/session.h"
#include "support/guarded.h"

namespace oxel {

/// GET and POST /api/demo/sudoku
void mount_sudoku_routes(Router& router, GuardedView<SudokuMentorState> sudoku);

}  // namespace oxel
