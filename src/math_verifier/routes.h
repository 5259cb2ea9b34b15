#pragma once

#include "math_verifier/math_state.h"
#include "routing/router.h"
#include "support/guarded.h"

namespace oxel {

/// /api/demo/math and /api/demo/math/ingest; see docs/api/math.md.
void mount_math_routes(Router& router, GuardedView<MathDemoState> math);

}  // namespace oxel
