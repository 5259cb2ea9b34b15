#pragma once

#include <map>
#include <string>

#include "pimo_math_arena/arena_core/practice.h"

namespace oxel {

/// By `exercise_id`.
using PimoExamAnswers = std::map<std::string, PimoStepAnswers, std::less<>>;

/// Marks the running exam with a point for each right step and a German school mark. The marking shows the answers, so
/// only the first submission of an exam earns points and progress.
void arena_submit_exam_simulation(PimoStudentState& student, const PimoExamAnswers& answers);

}  // namespace oxel
