#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/example_mark.h"
#include "support/json.h"
#include "ui_protocol/sphere.h"

namespace oxel {

BOOST_DEFINE_ENUM_CLASS(OpenLoopCategory, FamilyMilestoneOrWorry, HealthAndWellbeing, ProjectAndCareerDecision,
                        PersonalGoalExperiment)
constexpr auto json_spelling(OpenLoopCategory) { return Spelling::ScreamingSnake; }

BOOST_DEFINE_ENUM_CLASS(OpenLoopState, ActiveWaiting, ReadyForFollowUp, ResolvedPositive, ResolvedNeutral, Snoozed)
constexpr auto json_spelling(OpenLoopState) { return Spelling::ScreamingSnake; }

/// Something the user mentioned that deserves a friendly question later, such as an exam or a sore knee.
struct EpisodicOpenLoop {
  std::string loop_id;
  std::string title;
  std::string context_summary;
  OpenLoopCategory category = OpenLoopCategory::FamilyMilestoneOrWorry;
  Sphere sphere = Sphere::InnerSelf;
  double emotional_weight = 0;
  std::uint64_t created_at_epoch_sec = 0;
  std::uint64_t follow_up_after_epoch_sec = 0;
  OpenLoopState state = OpenLoopState::ActiveWaiting;
  std::optional<std::string> resolution_note;
  std::string proactive_question_template;
  /// After a loss, when the funeral is, where the user told its day: a greeting on that day thinks of it.
  std::optional<std::uint64_t> farewell_epoch_sec;
};
BOOST_DESCRIBE_STRUCT(EpisodicOpenLoop, (),
                      (loop_id, title, context_summary, category, sphere, emotional_weight, created_at_epoch_sec,
                       follow_up_after_epoch_sec, state, resolution_note, proactive_question_template,
                       farewell_epoch_sec))

/// The question after a loop that has come due.
struct ProactiveCheckIn {
  std::string loop_id;
  std::string title;
  OpenLoopCategory category = OpenLoopCategory::FamilyMilestoneOrWorry;
  std::string warm_question;
  double emotional_weight = 0;
  std::vector<std::string> quick_replies;
  /// Set for a loop of the built-in example household.
  ExampleMark example;
};
BOOST_DESCRIBE_STRUCT(ProactiveCheckIn, (),
                      (loop_id, title, category, warm_question, emotional_weight, quick_replies, example))

/// What one turn did with the open loops.
struct EpisodicStatus {
  std::uint64_t active_open_loops_count = 0;
  std::uint64_t ready_for_follow_up_count = 0;
  std::uint64_t resolved_loops_count = 0;
  std::optional<EpisodicOpenLoop> newly_created_loop;
  std::optional<EpisodicOpenLoop> newly_resolved_loop;
  std::optional<std::string> empathy_celebration_note;
  std::optional<ProactiveCheckIn> proactive_check_in;
  bool sphere_privacy_suppressed_check_ins = false;
};
BOOST_DESCRIBE_STRUCT(EpisodicStatus, (),
                      (active_open_loops_count, ready_for_follow_up_count, resolved_loops_count, newly_created_loop,
                       newly_resolved_loop, empathy_celebration_note, proactive_check_in,
                       sphere_privacy_suppressed_check_ins))

/// Each turn looks through every loop, so their number is bounded.
inline constexpr std::size_t kMaxOpenLoops = 1000;

/// News of one of several open matters that the chat could not tell apart, kept for the reply that says which.
struct UnplacedNews {
  std::string message;
  /// The loops that it may be about, newest first.
  std::vector<std::string> loop_ids;
  std::uint64_t told_at_epoch_sec = 0;
};

/// The loop that a check-in asked after, and when.
struct AskedLoop {
  std::string loop_id;
  std::uint64_t asked_at_epoch_sec = 0;
};

/// The `open_loops` area. What the chat keeps beside the loops lasts only while the program runs.
struct OpenLoopsArea {
  std::map<std::string, EpisodicOpenLoop> loops;
  std::uint64_t next_loop_number = 1;
  /// The latest check-in, which a reply that names no matter ("lief super!") answers.
  std::optional<AskedLoop> last_asked;
  std::optional<UnplacedNews> unplaced_news;
};

OpenLoopsArea seed_open_loops();

/// One of the loops of the example household that `seed_open_loops` brings.
bool is_built_in_open_loop(std::string_view loop_id);

/// A fresh "loop_auto_N". The counter is not saved, so it skips the numbers of loops that came from the vault.
std::string take_next_loop_id(OpenLoopsArea& area);

/// Lets the loop wait until two hours after `now_epoch_sec`. Nothing when there is no such loop.
std::optional<EpisodicOpenLoop> snooze_open_loop(OpenLoopsArea& area, const std::string& loop_id,
                                                 std::uint64_t now_epoch_sec);

/// Closes the loop, whatever its state was, as `outcome`. Nothing when there is no such loop.
std::optional<EpisodicOpenLoop> resolve_open_loop(OpenLoopsArea& area, const std::string& loop_id,
                                                  OpenLoopState outcome, std::string note);

/// The loops in key order, as an array.
Json open_loops_to_value(const OpenLoopsArea& area);

}  // namespace oxel
