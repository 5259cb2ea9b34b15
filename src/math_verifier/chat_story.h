#pragma once

#include "math_verifier/math_state.h"
#include "reading/story_problem.h"

namespace oxel {

/// The equation read from a story, solved by the verifier and checked against the root the reader worked out exactly;
/// the reply shows the equation, what x stands for and the answer for whom the question asks, in its unit. A story
/// that does not determine its answer gets the reader's sentence on what was not understood, and no number.
MathReport work_out_story(MathDemoState& state, const StoryProblem& problem, std::string_view message);

}  // namespace oxel
