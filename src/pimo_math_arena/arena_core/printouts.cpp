#include "pimo_math_arena/arena_core/printouts.h"

#include "edition_updater/digest.h"
#include "pimo_math_arena/arena_core/feedback.h"
#include "pimo_math_arena/arena_core/learner_graph_file.h"

namespace oxel {
namespace {

constexpr std::array kWorksheetKinds{kStepByStep,    kStepByStep,  kStepByStep,    kErrorDetective,
                                     kWidgetMission, kWordProblem, kOlympiadPuzzle};
constexpr std::string_view kDefaultSubject = "Mathematik & Naturwissenschaften";

}  // namespace

void arena_generate_worksheet(PimoArenaState& state, std::string_view module_id) {
  PimoStudentState& student = state.student_state;
  module_id = is_blank(module_id) ? student.active_module_id : trim(module_id);
  const std::uint32_t base = 3 * ++student.exercise_variant_counter;
  student.worksheet_tasks.clear();
  for (std::uint32_t index = 0; index < kWorksheetKinds.size(); ++index) {
    PimoExercise task = state.exercise(module_id, base + index, kWorksheetKinds[index]);
    task.exercise_id = fmt::format("{}_sheet_{}_{}", module_id, base, index + 1);
    student.worksheet_tasks.push_back(std::move(task));
  }
}

void arena_generate_certificate(PimoStudentState& student, std::string_view subject, std::string_view seal_prefix) {
  PimoLearnerGraph& graph = student.personal_graph;
  const std::string payload = fmt::format("PIMO_CERT_V1|{}|{}|xp={}|solved={}|mastered={}", graph.student_name,
                                          is_blank(subject) ? kDefaultSubject : trim(subject), student.xp_points,
                                          graph.total_generated_solved, student.mastered_modules.size());
  graph.last_certificate_code = "PIMO-CERT-2026-" + to_ascii_upper(digest_hex64(seal_prefix, payload).substr(0, 16));
  save_learner_graph(student);
  student.tell(true, kArenaFeedback.fill("certificate_issued", graph.last_certificate_code));
}

}  // namespace oxel
