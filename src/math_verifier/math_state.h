#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "math_verifier/math_report.h"

namespace oxel {

/// A question of the chat that went to the maths readers, which the next message may go on from: "und 18 %?".
struct ChatMathQuestion {
  /// As the person typed it.
  std::string message;
  /// As it was read, with what the messages before it carried into it.
  std::string question;
  /// A result was given for it.
  bool answered = false;
  /// The names of the values that the reply asked for: "Radius".
  std::vector<std::string> asked_values;
  std::uint64_t asked_at_epoch_sec = 0;
};

struct MathDemoState {
  /// Replaced by every mathematical action.
  std::optional<MathReport> last_report;
  /// Changed only by `ingest_formula`.
  FormulaRegistry registry;
  /// The last message of the chat that the maths readers were asked about, kept in memory only.
  std::optional<ChatMathQuestion> last_chat_question;
};

/// Fourteen formulas, and a first report that shows both cores at work.
MathDemoState build_default_math_state();

/// The last report, or that of a default state when there is none.
MathReport current_math_report(const MathDemoState& state);

std::vector<MathPreset> math_verifier_presets();

/// Adds what every report carries, the catalogue and the presets, and keeps a copy as the last report.
MathReport publish_math_report(MathDemoState& state, MathReport report);

}  // namespace oxel
