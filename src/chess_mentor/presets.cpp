/*
 * Answers a preset by replaying fixed lines through the ordinary consultation or the transposition
 * check, so a preset has no report of its own. The catalogue and the ids accepted here are
 * separate lists: an entry added to the asset also needs a branch below, or loading it ends in the
 * error.
 */
#include "chess_mentor/presets.h"

#include "chess_mentor/consult.h"
#include "chess_mentor/transposition.h"
#include "support/assets.h"

namespace oxel {

const std::vector<ChessMentorPreset>& chess_demo_presets() {
  // Read on the first call and kept until the program ends, so the returned reference stays valid.
  static const auto presets = read_asset<std::vector<ChessMentorPreset>>("chess_mentor/mentor_presets.json");
  return presets;
}

Result<ChessMentorReport> load_chess_preset(const ChessMentorSession& session, std::string_view preset_id,
                                            Elo user_elo) {
  const auto consult = [&](std::string_view line) { return consult_chess_position(session, line, {}, user_elo); };
  if (preset_id == "sicilian_najdorf") return consult(kSicilianLine);
  if (is_one_of(preset_id, {"qgd_elephant_trap", "queens_gambit_elephant_trap"})) return consult(kQueensGambitLine);
  if (is_one_of(preset_id, {"two_knights_fegatello_trap", "italian_two_knights_fegatello"}))
    return consult(kFegatelloLine);
  if (is_one_of(preset_id, {"transposition_proof_italian", "italian_transposition_proof"}))
    return consult_transposition(session, kItalianLine, kTransposedItalianLine, user_elo);
  return fail("Unbekanntes Chess-Preset: {}", preset_id);
}

}  // namespace oxel
