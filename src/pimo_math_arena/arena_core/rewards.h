#pragma once

/// The learner's avatar and the break-time arcade. The games run in the page; here are their tickets, high scores and
/// the parents' lock.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "pimo_math_arena/arena_core/arena_state.h"

namespace oxel {

inline constexpr std::string_view kDefaultArcadeGame = "snake";

/// A blank member keeps the old value.
struct PimoProfileChange {
  std::string student_name;
  std::string cube_skin;
  std::string avatar_hat;
  std::string honor_title_de;
};

void arena_save_profile(PimoStudentState& student, const PimoProfileChange& change);

/// At most this many games have a high score; a score of a further game is not kept, and the learner is told.
inline constexpr std::size_t kMaxArcadeGames = 64;

/// Keeps the score if it is the game's best. Any game id will do.
void arena_record_arcade_score(PimoStudentState& student, std::string_view game_id, std::uint32_t score);

enum class ArcadeAdmission { Granted, Locked, TooFewPoints };

/// Sells a ticket for 30 points. A parent's override gets one for free, lock or no lock.
ArcadeAdmission arena_unlock_arcade_session(PimoStudentState& student, std::string_view game_id, bool parent_override);

/// Without a setting it flips the lock.
void arena_toggle_parental_lock(PimoStudentState& student, std::optional<bool> locked);

}  // namespace oxel
