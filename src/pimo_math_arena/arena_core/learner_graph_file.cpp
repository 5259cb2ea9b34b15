/*
 * Writes the learner graph, with the points and counters of the student state, to one JSON file
 * and takes them back from it. The two directions are tied by `unread_graph_reason`: a restore
 * that could not read the file sets it, and later saves then refuse to write. The reason of a
 * failed save stays in `unsaved_progress_reason` until `tell_unsaved_progress` moves it into the
 * feedback. The restore has to run before the first save, which would otherwise replace the old
 * file with a graph that lacks its content.
 */
#include "pimo_math_arena/arena_core/learner_graph_file.h"

#include "pimo_math_arena/arena_core/feedback.h"

#include "support/damaged_files.h"
#include "support/environment.h"
#include "support/files.h"
#include "support/json_reader.h"

namespace oxel {

/// The learner's graph, and after it the figures of the student state that would otherwise not survive a restart.
/// Files of older versions lack them.
struct PimoLearnerFile : PimoLearnerGraph {
  // Empty when the file lacks the figure, which is not the same as 0: a saved 0 is restored as 0,
  // a missing one is estimated.
  std::optional<std::uint32_t> xp_points;
  std::optional<std::uint32_t> total_attempts;
  std::optional<std::uint32_t> correct_attempts;
  PimoSubjectPoints xp_by_subject;
  PimoSubjectPoints solved_by_subject;

  static constexpr std::array kDefaulted{"xp_points", "total_attempts", "correct_attempts", "xp_by_subject",
                                         "solved_by_subject"};
};
BOOST_DESCRIBE_STRUCT(PimoLearnerFile, (PimoLearnerGraph),
                      (xp_points, total_attempts, correct_attempts, xp_by_subject, solved_by_subject))

namespace {

Result<void> write_graph(const Path& path, const PimoStudentState& student) {
  OXEL_TRY(ensure_directory(path.parent_path()));
  PimoLearnerFile file{student.personal_graph};
  file.xp_points = student.xp_points;
  file.total_attempts = student.total_attempts;
  file.correct_attempts = student.correct_attempts;
  file.xp_by_subject = student.xp_by_subject;
  file.solved_by_subject = student.solved_by_subject;
  return write_file_atomically(path, with_suffix(path, ".tmp"), to_pretty_json(file), Mode::Shared);
}

Result<PimoLearnerFile> read_graph(const Path& path) {
  OXEL_ASSIGN(const std::string text, read_file(path));
  return read_json<PimoLearnerFile>(text);
}

constexpr std::string_view kLearnerGraphName = "Der Lernstand";

/// A solved exercise leaves its kind behind, and the guiding question a mastery.
bool counts_as_mastered(const PimoLearnerNode& node) {
  return !node.completed_kinds.empty() || node.deep_mastered || node.mastery_percent >= kGuidingQuestionMastery;
}

}  // namespace

void save_learner_graph(PimoStudentState& student) {
  // The graph in memory lacks what the unread file holds, so writing it would destroy that
  // progress. The reason is noted anew at each save, because telling it clears it.
  if (student.unread_graph_reason) {
    student.unsaved_progress_reason = student.unread_graph_reason;
    return;
  }
  const Result<void> saved = write_graph(kLearnerGraphPath, student);
  // A note not yet told is dropped too, since the file now holds what the earlier save could not
  // write.
  if (saved) return student.unsaved_progress_reason.reset();
  warn(fmt::format("Cannot save the learner graph {}: {}", kLearnerGraphPath, saved.error()));
  student.unsaved_progress_reason = saved.error();
}

void tell_unsaved_progress(PimoStudentState& student) {
  const std::optional<std::string> reason = std::exchange(student.unsaved_progress_reason, std::nullopt);
  if (!reason) return;
  std::string& feedback = student.last_feedback_de;
  if (!feedback.empty()) feedback += "\n\n";
  feedback += kArenaFeedback.fill(student.unread_graph_reason ? "progress_file_unread" : "progress_not_saved", *reason);
}

void restore_learner_graph(PimoStudentState& student) {
  Result<PimoLearnerFile> graph = read_graph(kLearnerGraphPath);
  if (!graph) {
    switch (judge_unloaded_state_file(kLearnerGraphName, kLearnerGraphPath, graph.error())) {
      case UnloadedStateFile::Missing: break;
      case UnloadedStateFile::Unreadable: student.unread_graph_reason = graph.error(); break;
      case UnloadedStateFile::Damaged: std::ignore = set_aside_state_file(kLearnerGraphName, kLearnerGraphPath); break;
    }
    return;
  }

  // The ids are appended, so the list has to be empty beforehand or modules would appear twice.
  for (const auto& [module_id, node] : graph->nodes)
    if (counts_as_mastered(node)) student.mastered_modules.push_back(module_id);
  // A file of an older version lacks the points: what the arcade has spent is gone from the purse, but each solved
  // exercise was worth this much at least.
  const auto earned = saturating_cast<std::uint32_t>(std::uint64_t{graph->total_generated_solved} * kExerciseXp);
  // With 10 solved exercises and a purse of 60 this gives max(60, 150) = 150 points; a purse of
  // 200 would count instead.
  student.xp_points = graph->xp_points.value_or(std::max(graph->arcade_spendable_xp, earned));
  student.total_attempts = graph->total_attempts.value_or(0);
  student.correct_attempts = graph->correct_attempts.value_or(0);
  student.xp_by_subject = std::move(graph->xp_by_subject);
  student.solved_by_subject = std::move(graph->solved_by_subject);
  // Comes last, since the lines above still read from the graph that is moved away here.
  student.personal_graph = std::move(static_cast<PimoLearnerGraph&>(*graph));
}

}  // namespace oxel
