/*
 * Connects the arena's web paths to the functions that change its state. A post names an action;
 * parental permission is settled first, then the arena is locked, the action is looked up in a
 * table and its handler reads the arguments from the JSON body. The reply is the view of the whole
 * arena with a label telling what was done. Handlers treat missing or mistyped members as absent
 * and fall back to defaults. A get shows the arena without running an action, and a second path
 * reports the state of the parent PIN.
 */
#include "pimo_math_arena/arena_core/routes.h"

#include "pimo_math_arena/arena_core/arena_view.h"
#include "pimo_math_arena/arena_core/construction.h"
#include "pimo_math_arena/arena_core/container_overlay.h"
#include "pimo_math_arena/arena_core/exam_marking.h"
#include "pimo_math_arena/arena_core/exam_trainer.h"
#include "pimo_math_arena/arena_core/learner_graph_file.h"
#include "pimo_math_arena/arena_core/parent_pin.h"
#include "pimo_math_arena/arena_core/practice.h"
#include "pimo_math_arena/arena_core/printouts.h"
#include "pimo_math_arena/arena_core/rewards.h"
#include "pimo_math_arena/arena_core/selection.h"
#include "routing/action_table.h"
#include "support/clock.h"
#include "support/environment.h"
#include "support/json_reader.h"

namespace oxel {
namespace {

constexpr std::string_view kArenaPath = "/api/demo/pimo";
constexpr std::string_view kParentsPath = "/api/demo/pimo/parents";
constexpr std::string_view kDefaultSealPrefix = "QORN_DWIX_HAPT_K9:";
/// In characters or elements. What a request brings stays in the state, and so in every later reply.
constexpr std::size_t kMaxMemberSize = 4096;

/// What the reply's `action_executed` says.
using Label = ArenaAction;

/// A count, or its digits as a text.
std::optional<std::uint64_t> json_lenient_u64(JsonView value) {
  // Both 7 and "7" give 7. A text is only ever parsed as a number, so one that fails to parse does
  // not get a second chance as a count.
  const std::optional<std::string> digits = value.text();
  return digits ? parse_integer<std::uint64_t>(*digits) : value.count();
}

// Cuts a long text to the limit instead of refusing it. With no fallback a missing member becomes
// empty, which functions such as arena_save_profile and arena_generate_worksheet take as "keep the
// old value" or "use the open module".
std::string text_of(JsonView member, std::string_view fallback = {}) {
  return std::string(first_chars(member.text_or(fallback), kMaxMemberSize));
}

/// Empty unless every element has the right type.
template <class Container>
Container whole_or_empty(JsonView member) {
  // A collection that is too large is dropped whole, not cut, so no function works on a part of
  // what was sent.
  if (member.json().size() > kMaxMemberSize) return {};
  return from_value<Container>(member.json()).value_or(Container());
}

// The label reports whether the selection was granted, so the page can tell a gated module from an
// opened one.
Label select_module(PimoArenaState& state, JsonView body, bool respect_gate) {
  const std::string request = text_of(body.first_of("module_id", "module"), kFirstModuleId);
  return arena_select_module(state, request, respect_gate) ? ArenaAction::SelectModule : ArenaAction::SelectModuleGated;
}

// The gate is respected only if the body asks for it; select_module_gated leaves no such choice.
Label select_module_as_asked(PimoArenaState& state, JsonView body) {
  return select_module(state, body, body["respect_gate"].flag().value_or(false));
}

Label select_module_gated(PimoArenaState& state, JsonView body) { return select_module(state, body, true); }

Label select_grade(PimoArenaState& state, JsonView body) {
  arena_select_grade(state, static_cast<PimoGradeCode>(json_lenient_u64(body["grade"]).value_or(1)));
  return ArenaAction::SelectGrade;
}

Label next_exercise(PimoArenaState& state, JsonView body) {
  arena_next_exercise(state, text_of(body.first_of("kind", "preferred_type")), text_of(body["module_id"]));
  return ArenaAction::GenerateExercise;
}

Label update_params(PimoArenaState& state, JsonView body) {
  // One badly typed parameter empties the whole set, so parameters arrive together or not at all.
  arena_update_params(state, whole_or_empty<PimoWidgetParams>(body["params"]));
  return ArenaAction::UpdateVisual;
}

Label unlock_for_school(PimoArenaState& state, JsonView body) {
  arena_unlock_module_for_school(state, text_of(body["module_id"]));
  return ArenaAction::UnlockModuleForSchool;
}

Label toggle_gate(PimoArenaState& state, JsonView body) {
  arena_toggle_sequential_gate(state, body["enabled"].flag());
  return ArenaAction::ToggleSequentialGate;
}

Label request_hint(PimoArenaState& state, JsonView) {
  arena_request_hint(state);
  return ArenaAction::RequestHint;
}

Label save_profile(PimoArenaState& state, JsonView body) {
  arena_save_profile(state.student_state, {text_of(body["student_name"]), text_of(body["cube_skin"]),
                                           text_of(body["avatar_hat"]), text_of(body["honor_title_de"])});
  return ArenaAction::UpdateAvatar;
}

// A missing score becomes 0, which arena_record_arcade_score ignores.
Label record_arcade_score(PimoArenaState& state, JsonView body) {
  arena_record_arcade_score(state.student_state, text_of(body["game_id"], kDefaultArcadeGame),
                            static_cast<std::uint32_t>(body["score"].count().value_or(0)));
  return ArenaAction::RecordArcadeScore;
}

Label unlock_arcade_session(PimoArenaState& state, JsonView body) {
  const ArcadeAdmission admission =
      arena_unlock_arcade_session(state.student_state, text_of(body["game_id"], kDefaultArcadeGame),
                                  body["parent_override"].flag().value_or(false));
  // A refusal gets its own label for each cause, besides the feedback text already left in the
  // state.
  if (admission == ArcadeAdmission::Granted) return ArenaAction::UnlockArcadeSession;
  return admission == ArcadeAdmission::Locked ? ArenaAction::ArcadeLocked : ArenaAction::ArcadeInsufficientXp;
}

Label toggle_parental_lock(PimoArenaState& state, JsonView body) {
  // A missing "locked" is passed on as absent, not as false: absent flips the lock, false opens
  // it.
  arena_toggle_parental_lock(state.student_state, body["locked"].flag());
  return ArenaAction::ToggleArcadeParentalLock;
}

Label generate_worksheet(PimoArenaState& state, JsonView body) {
  arena_generate_worksheet(state, text_of(body["module_id"]));
  return ArenaAction::GenerateWorksheet;
}

Label generate_certificate(PimoArenaState& state, JsonView body) {
  // The environment setting wins over the built-in prefix. Changing it gives new codes for the
  // same achievements.
  arena_generate_certificate(state.student_state, text_of(body["subject_de"]),
                             env_setting("OXEL_CERTIFICATE_SEAL_PREFIX").value_or(std::string(kDefaultSealPrefix)));
  return ArenaAction::GenerateCertificate;
}

Label check_step(PimoArenaState& state, JsonView body) {
  arena_check_step(state, text_of(body.first_of("answer", "input", "student_input")));
  return ArenaAction::CheckStep;
}

Label submit_exercise(PimoArenaState& state, JsonView body) {
  auto answers = whole_or_empty<PimoStepAnswers>(body["step_answers"]);
  // Adds the single answer under the key that the first step falls back to. An "answer" entry
  // already among the step answers is kept.
  if (const auto answer = body["answer"].text()) answers.try_emplace("answer", *answer);
  arena_submit_exercise(state, answers);
  return ArenaAction::CheckExercise;
}

Label start_exam(PimoArenaState& state, JsonView body) {
  arena_start_exam_trainer(state, text_of(body["preset_id"]), text_of(body["mode"], "drill"),
                           whole_or_empty<Texts>(body["module_ids"]));
  return ArenaAction::StartExamTrainer;
}

Label submit_exam(PimoArenaState& state, JsonView body) {
  arena_submit_exam_simulation(state.student_state,
                               whole_or_empty<PimoExamAnswers>(body.first_of("all_answers", "task_answers")));
  return ArenaAction::SubmitExamSimulation;
}

Label reload_container(PimoArenaState& state, JsonView body) {
  // A failed load is told to the learner, and the label stays the same either way.
  if (const auto loaded = load_container_overlay(state, body["kaac_json_path"].text()); !loaded)
    state.student_state.tell(false, loaded.error());
  return ArenaAction::ReloadKaac;
}

// Maps the accepted names to their handlers, with several names for some. The guard in
// parent_guard compares the names as text, so a new name for a guarded action must be added there
// as well. Setting and checking the PIN are missing here because answer deals with them itself.
const RouteAction<Label (*)(PimoArenaState&, JsonView body)> kActions[] = {
    {{"select_module"}, select_module_as_asked},
    {{"select_module_gated"}, select_module_gated},
    {{"select_grade"}, select_grade},
    {{"next_exercise", "generate_exercise"}, next_exercise},
    {{"update_visual", "update_params"}, update_params},
    {{"quick_unlock", "unlock_module_for_school"}, unlock_for_school},
    {{"toggle_sequential_gate"}, toggle_gate},
    {{"hint", "request_hint"}, request_hint},
    {{"save_profile", "update_avatar"}, save_profile},
    {{"record_arcade_score"}, record_arcade_score},
    {{"unlock_arcade_session"}, unlock_arcade_session},
    {{"toggle_arcade_parental_lock"}, toggle_parental_lock},
    {{"worksheet", "print_worksheet", "generate_worksheet"}, generate_worksheet},
    {{"issue_certificate", "generate_certificate"}, generate_certificate},
    {{"evaluate", "check_step"}, check_step},
    {{"check_exercise", "submit_exercise"}, submit_exercise},
    {{"start_exam_trainer"}, start_exam},
    {{"submit_exam_simulation"}, submit_exam},
    {{"reload_kaac"}, reload_container},
};

/// Opens the parents' room on the page; it changes nothing.
constexpr std::string_view kCheckParentPin = "check_parent_pin";

/// What the parents settle before the arena is locked: the keystore comes before it in the lock order.
struct ParentStep {
  // At most one of the two is filled. If both are empty, nothing stands in the way of the action.
  std::optional<ParentPinSetting> setting;
  std::optional<ParentPinOutcome> refusal;
};

/// Actions that only a parent may take, and those that undo a parent's choice once the parents have a PIN: the gate,
/// the modules that it holds back, and the learning containers.
enum class ParentGuard { None, Always, OnceSet };

// Decides by name, and for the arcade also by content: buying a ticket with points is open to the
// learner, while the same action with parent_override set to true needs a parent. Names not listed
// need no permission.
ParentGuard parent_guard(std::string_view action_name, JsonView body) {
  if (is_one_of(action_name, {"toggle_arcade_parental_lock", kCheckParentPin})) return ParentGuard::Always;
  if (action_name == "unlock_arcade_session" && body["parent_override"].flag().value_or(false))
    return ParentGuard::Always;
  if (is_one_of(action_name, {"quick_unlock", "unlock_module_for_school", "toggle_sequential_gate", "reload_kaac"}))
    return ParentGuard::OnceSet;
  return ParentGuard::None;
}

// Touches only the PIN store and the request, never the arena, so it can run before the arena is
// locked. An empty result lets the action go ahead.
ParentStep settle_parents(const ParentPinStore& pins, std::string_view action_name, JsonView body,
                          std::uint64_t now_epoch_sec) {
  if (action_name == "set_parent_pin") return {set_parent_pin(pins, body["new_pin"].text_or("")), std::nullopt};
  const ParentGuard guard = parent_guard(action_name, body);
  if (guard == ParentGuard::None) return {};
  // A missing PIN is checked as an empty one, so leaving it out does not get round the check.
  const ParentPinOutcome outcome = check_parent_pin(pins, body["parent_pin"].text_or(""), now_epoch_sec);
  if (outcome.check == ParentPinCheck::Passed) return {};
  // Without a PIN, an action guarded by OnceSet goes through, while one guarded by Always is
  // refused. A family that has set no PIN can therefore still switch the sequential gate, but not
  // the arcade lock.
  if (outcome.check == ParentPinCheck::NotSet && guard == ParentGuard::OnceSet) return {};
  return {std::nullopt, outcome};
}

/// An unknown action only shows the state. A refused parent action changes nothing but the feedback.
AppShellResponse answer(std::optional<PimoArenaState>& arena, std::string_view action_name, JsonView body,
                        const ParentStep& parents = {}, std::uint64_t now_epoch_sec = 0) {
  // The state is built on the first request that needs it. The caller holds the lock, so two
  // requests cannot both build it.
  if (!arena) arena = build_arena_state();
  Label label = ArenaAction::Status;
  // The parents' outcome comes before the lookup, so a refused action never reaches its handler.
  if (parents.setting) {
    arena->student_state.tell(*parents.setting == ParentPinSetting::Set, parent_pin_setting_text(*parents.setting));
    label = ArenaAction::SetParentPin;
  } else if (parents.refusal) {
    arena->student_state.tell(false, parent_pin_check_text(*parents.refusal, now_epoch_sec));
    label = ArenaAction::ParentPinRefused;
  } else if (action_name == kCheckParentPin) {
    // Reaching this point means that the PIN was right: the check is guarded by Always, and every
    // other outcome has become a refusal above.
    arena->student_state.tell(true, parent_pin_check_text({ParentPinCheck::Passed}, now_epoch_sec));
    label = ArenaAction::ParentPinAccepted;
  } else if (const auto run = find_route_action(kActions, action_name)) {
    label = (*run)(*arena, body);
  }
  // Comes after the action, since saving happens inside the handlers and only then is it known
  // whether progress is unsaved.
  tell_unsaved_progress(arena->student_state);
  return json_reply(build_arena_view(*arena, label));
}

// What the parents' path replies.
struct ParentPinStatus {
  bool pin_set = false;
  /// Before then no PIN is compared; 0 when a try may come now.
  std::uint64_t next_try_at_epoch_sec = 0;
};
// Lists the members for reflection; one added to the struct must be named here too.
BOOST_DESCRIBE_STRUCT(ParentPinStatus, (), (pin_set, next_try_at_epoch_sec))

ParentPinStatus parent_pin_status(const ParentPinStore& pins, std::uint64_t now_epoch_sec) {
  ParentPinStatus status{.pin_set = pins.load().has_value()};
  pins.with_attempts([&](ParentPinAttempts& attempts) {
    // A time that has passed is reported as 0. At 1000, a next try at 1030 is given as 1030, but
    // one at 990 as 0.
    if (attempts.next_try_at_epoch_sec > now_epoch_sec) status.next_try_at_epoch_sec = attempts.next_try_at_epoch_sec;
  });
  return status;
}

}  // namespace

// The handlers outlive this call, so they capture the view and the PIN store by value.
void mount_arena_routes(Router& router, GuardedView<std::optional<PimoArenaState>> arena, ParentPinStore pins) {
  // The name "status" is not in the table, so this shows the state without running a handler.
  router.get(kArenaPath, [arena](const Request&) { return answer(*arena.lock(), "status", {}); });
  router.post(kArenaPath, [arena, pins](const Request& request) {
    const JsonView body = request.body();
    // A post without an action selects a module, and without a module id that is the first one.
    const std::string action_name(body["action"].text_or("select_module"));
    // The real time, as a wait after wrong PINs must pass whatever the request says.
    const std::uint64_t now = unix_now_or_fixed();
    // Must stay ahead of the arena lock taken in the next statement, to keep the lock order.
    const ParentStep parents = settle_parents(pins, action_name, body, now);
    // The lock lasts until the reply is complete, so the view shows the state exactly as this
    // action left it.
    return answer(*arena.lock(), action_name, body, parents, now);
  });
  // Needs only the PIN store, so it neither waits for the arena nor builds it.
  router.get(kParentsPath, [pins](const Request&) { return json_reply(parent_pin_status(pins, unix_now_or_fixed())); });
}

}  // namespace oxel
