/*
 * Changes the learner's profile, arcade scores, tickets and parental lock, all of which live in
 * the personal graph. Each function checks its input first, changes the graph, saves it and, where
 * there is something to say, leaves feedback. A refused or pointless request returns before
 * anything is changed or saved.
 */
#include "pimo_math_arena/arena_core/rewards.h"

#include "pimo_math_arena/arena_core/feedback.h"
#include "pimo_math_arena/arena_core/learner_graph_file.h"

namespace oxel {
namespace {

constexpr std::uint32_t kTicketPrice = 30;

void assign_unless_blank(std::string& field, std::string_view text) {
  if (!is_blank(text)) field = trim(text);
}

}  // namespace

void arena_save_profile(PimoStudentState& student, const PimoProfileChange& change) {
  PimoLearnerGraph& graph = student.personal_graph;
  assign_unless_blank(graph.student_name, change.student_name);
  assign_unless_blank(graph.active_cube_skin, change.cube_skin);
  assign_unless_blank(graph.active_avatar_hat, change.avatar_hat);
  assign_unless_blank(graph.active_honor_title_de, change.honor_title_de);
  save_learner_graph(student);
  // Must follow the save, because the reason left in the state tells whether the save worked.
  const bool saved = !student.unsaved_progress_reason;
  student.tell(saved, kArenaFeedback.fill(saved ? "profile_saved" : "profile_not_saved", graph.student_name,
                                          graph.active_honor_title_de));
}

void arena_record_arcade_score(PimoStudentState& student, std::string_view game_id, std::uint32_t score) {
  if (score == 0) return;
  auto& highscores = student.personal_graph.arcade_highscores;
  const std::string game(is_blank(game_id) ? kDefaultArcadeGame : trim(game_id));
  // At the limit only new games are turned away; a game already listed can still improve its
  // score.
  if (highscores.size() >= kMaxArcadeGames && !highscores.contains(game))
    return student.tell(false, kArenaFeedback.fill("arcade_too_many_games", kMaxArcadeGames));
  // A new game starts at 0. Scores of 0 have returned above, so a new entry always gets a real
  // score and none is left behind empty.
  std::uint32_t& best = highscores[game];
  if (score <= best) return;
  best = score;
  save_learner_graph(student);
}

// The override skips both the lock and the price, so the caller must have checked the parent; the
// arena route does so by PIN. A free ticket still counts as redeemed.
ArcadeAdmission arena_unlock_arcade_session(PimoStudentState& student, std::string_view game_id, bool parent_override) {
  PimoLearnerGraph& graph = student.personal_graph;
  if (!parent_override) {
    if (graph.arcade_parental_lock) {
      student.tell(false, kArenaFeedback.text("arcade_locked"));
      return ArcadeAdmission::Locked;
    }
    if (graph.arcade_spendable_xp < kTicketPrice) {
      student.tell(false, kArenaFeedback.fill("arcade_too_few_points", graph.arcade_spendable_xp));
      return ArcadeAdmission::TooFewPoints;
    }
    // Cannot wrap below zero after the check above: 30 points leave 0, while 29 were refused.
    graph.arcade_spendable_xp -= kTicketPrice;
  }
  ++graph.arcade_tickets_redeemed;
  save_learner_graph(student);
  student.tell(true, kArenaFeedback.fill("arcade_ticket", game_id));
  return ArcadeAdmission::Granted;
}

void arena_toggle_parental_lock(PimoStudentState& student, std::optional<bool> locked) {
  bool& lock = student.personal_graph.arcade_parental_lock;
  lock = locked.value_or(!lock);
  save_learner_graph(student);
  student.last_feedback_de = kArenaFeedback.text(lock ? "parental_lock_on" : "parental_lock_off");
}

}  // namespace oxel
