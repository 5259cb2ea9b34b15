/*
 * Fills the student state with what is to be printed. A worksheet is a fixed sequence of exercise
 * kinds, made for one module from consecutive variant numbers. A certificate turns a free subject
 * text into a set of subject folders, adds up the achievements in them and derives a code from the
 * result. Folder names are the common key: points and solved exercises are stored under them, and
 * modules reach them through their grade.
 */
#include "pimo_math_arena/arena_core/printouts.h"

#include <set>

#include "pimo_math_arena/arena_catalogue/subject_bands.h"
#include "support/assets.h"

#include "edition_updater/digest.h"
#include "pimo_math_arena/arena_core/feedback.h"
#include "pimo_math_arena/arena_core/learner_graph_file.h"

namespace oxel {
namespace {

constexpr std::array kWorksheetKinds{kStepByStep,    kStepByStep,  kStepByStep,    kErrorDetective,
                                     kWidgetMission, kWordProblem, kOlympiadPuzzle};
constexpr std::string_view kDefaultSubject = "Mathematik & Naturwissenschaften";

/// The subjects, by folder name, that a certificate's subject text names; the open one where it names none.
std::set<std::string, std::less<>> subjects_named(std::string_view subject, PimoGradeCode active_grade) {
  // Read from the asset on the first call and kept from then on.
  static const auto words = read_asset<std::map<std::string, Texts>>("pimo_math_arena/certificate_subjects.json");
  const std::string text = to_lower(subject);
  std::set<std::string, std::less<>> named;
  for (const auto& [folder, names] : words)
    if (contains_any(text, names)) named.insert(folder);
  // The set is never empty, so a certificate always refers to at least one subject.
  if (named.empty()) named.emplace(band_of(active_grade).folder);
  return named;
}

// Adds up points and solved exercises by folder and counts only deeply mastered modules. The
// subject is read for its folders before it is moved into the figures; the other way round, the
// text would be gone.
PimoCertificateFigures figures_of(const PimoStudentState& student, std::string subject) {
  const auto named = subjects_named(subject, student.active_grade);
  const auto is_named = [&](PimoGradeCode grade) { return named.contains(band_of(grade).folder); };
  PimoCertificateFigures figures{.subject_de = std::move(subject)};
  for (const auto& [folder, points] : student.xp_by_subject)
    if (named.contains(folder)) figures.xp_points += points;
  for (const auto& [folder, solved] : student.solved_by_subject)
    if (named.contains(folder)) figures.exercises_solved += solved;
  for (const auto& [module_id, node] : student.personal_graph.nodes)
    if (node.deep_mastered && is_named(node.grade)) ++figures.modules_mastered;
  return figures;
}

}  // namespace

void arena_generate_worksheet(PimoArenaState& state, std::string_view module_id) {
  PimoStudentState& student = state.student_state;
  module_id = is_blank(module_id) ? student.active_module_id : trim(module_id);
  // The first three tasks share a kind, so the base grows by three for each sheet. A counter going
  // from 4 to 5 gives base 15 and step-by-step variants 15, 16 and 17; the next sheet starts at
  // 18.
  const std::uint32_t base = 3 * ++student.exercise_variant_counter;
  student.worksheet_tasks.clear();
  for (std::uint32_t index = 0; index < kWorksheetKinds.size(); ++index) {
    PimoExercise task = state.exercise(module_id, base + index, kWorksheetKinds[index]);
    // The id holds module, base and position, such as m_sheet_15_1 up to m_sheet_15_7 for a module
    // m.
    task.exercise_id = fmt::format("{}_sheet_{}_{}", module_id, base, index + 1);
    student.worksheet_tasks.push_back(std::move(task));
  }
}

void arena_generate_certificate(PimoStudentState& student, std::string_view subject, std::string_view seal_prefix) {
  PimoLearnerGraph& graph = student.personal_graph;
  // Replaces the figures of an earlier certificate.
  const PimoCertificateFigures& figures = student.certificate_figures.emplace(
      figures_of(student, std::string(is_blank(subject) ? kDefaultSubject : trim(subject))));
  // The order and spelling of these fields are part of the code: any change to them gives other
  // codes for the same facts. A learner Kim would give
  // PIMO_CERT_V1|Kim|Latein|xp=120|solved=4|mastered=1.
  const std::string payload =
      fmt::format("PIMO_CERT_V1|{}|{}|xp={}|solved={}|mastered={}", graph.student_name, figures.subject_de,
                  figures.xp_points, figures.exercises_solved, figures.modules_mastered);
  // Keeps 16 hex digits of the digest, in capitals. The prefix influences the digest but does not
  // appear in the code.
  graph.last_certificate_code = "PIMO-CERT-2026-" + to_ascii_upper(digest_hex64(seal_prefix, payload).substr(0, 16));
  save_learner_graph(student);
  student.tell(true, kArenaFeedback.fill("certificate_issued", graph.last_certificate_code));
}

}  // namespace oxel
