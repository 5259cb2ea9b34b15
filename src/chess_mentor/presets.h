#pragma once

#include <string_view>
#include <vector>

#include "chess_mentor/mentor_report.h"
#include "chess_mentor/session.h"

namespace oxel {

const std::vector<ChessMentorPreset>& chess_demo_presets();

/// Takes the ids of the catalogue, a second name for each of them, and "sicilian_najdorf".
Result<ChessMentorReport> load_chess_preset(const ChessMentorSession& session, std::string_view preset_id,
                                            Elo user_elo);

}  // namespace oxel
