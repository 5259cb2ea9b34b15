#pragma once

#include <span>
#include <string_view>

#include "pimo_math_arena/arena_core/arena_state.h"

namespace oxel {

/// One module in the list of the active grade.
struct PimoModuleOverviewRow {
  std::uint64_t module_order = 0;
  std::string_view module_id;
  PimoGradeCode grade = 0;
  std::string_view book_chapter_title;
  std::string_view book_pages;
  std::string_view visual_widget_kind;
  std::string_view visual_widget_title_de;
  std::string_view cloud_document_id;
  bool mastered = false;
  std::optional<std::string_view> requires_module_id;
  bool prerequisite_met = false;
  bool locked_by_gate = false;
  std::uint8_t mastery_percent = 0;
  std::uint8_t unassisted_streak = 0;
  std::uint32_t exercises_solved = 0;
};
BOOST_DESCRIBE_STRUCT(PimoModuleOverviewRow, (),
                      (module_order, module_id, grade, book_chapter_title, book_pages, visual_widget_kind,
                       visual_widget_title_de, cloud_document_id, mastered, requires_module_id, prerequisite_met,
                       locked_by_gate, mastery_percent, unassisted_streak, exercises_solved))

/// A member that is written from where it lies, without a copy.
template <class T>
struct Borrowed {
  const T& value;

  friend void emit_json(JsonSink& sink, const Borrowed& borrowed) { sink.write(borrowed.value); }
};

/// What a request to the arena did. `Status` only shows the state, as for an action that the arena does not know;
/// the gated, locked and refused variants say why nothing changed.
BOOST_DEFINE_ENUM_CLASS(ArenaAction, Status, SelectModule, SelectModuleGated, SelectGrade, GenerateExercise,
                        UpdateVisual, UnlockModuleForSchool, ToggleSequentialGate, RequestHint, UpdateAvatar,
                        RecordArcadeScore, UnlockArcadeSession, ArcadeLocked, ArcadeInsufficientXp,
                        ToggleArcadeParentalLock, GenerateWorksheet, GenerateCertificate, CheckStep, CheckExercise,
                        StartExamTrainer, SubmitExamSimulation, ReloadKaac, SetParentPin, ParentPinRefused,
                        ParentPinAccepted)
constexpr auto json_spelling(ArenaAction) { return Spelling::Snake; }

/// The reply to every request. It borrows from the state, so write it before the state changes.
struct PimoArenaView {
  ArenaAction action_executed = ArenaAction::Status;
  std::string_view container_id;
  std::string_view primary_textbook;
  std::span<const std::string> workbooks;
  std::string_view sha256_signature;
  /// The grades of the active subject that have modules, ascending.
  std::vector<PimoGradeCode> available_grades;
  /// Of the active grade.
  std::uint64_t total_modules = 0;
  Borrowed<PimoGradeModule> active_module;
  std::string active_visual_svg;
  std::string active_visual_summary_de;
  Borrowed<PimoStudentState> student_state;
  std::vector<PimoModuleOverviewRow> modules_overview;
  Borrowed<Json> library_inventory;
};
BOOST_DESCRIBE_STRUCT(PimoArenaView, (),
                      (action_executed, container_id, primary_textbook, workbooks, sha256_signature, available_grades,
                       total_modules, active_module, active_visual_svg, active_visual_summary_de, student_state,
                       modules_overview, library_inventory))

PimoArenaView build_arena_view(const PimoArenaState& state, ArenaAction action);

}  // namespace oxel
