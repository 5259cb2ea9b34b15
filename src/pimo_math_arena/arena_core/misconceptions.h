#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pimo_math_arena/arena_core/learner_graph.h"

namespace oxel {

/// An answer that has been judged wrong, and where it was given.
struct PimoWrongAnswer {
  std::string_view module_id;
  std::string_view subtopic;
  std::string_view field_id;
  std::string_view answer;
  std::string_view expected;
  /// What the task said (its prompt and the field's label, or the guiding question): the errors that are calculations
  /// are recognised only by what they give for its numbers.
  std::string_view task = {};
};

/// Looks for a typical error behind the answer. The first trap of `misconception_traps.json` that fits is recorded in
/// the module's node, and its explanation returned.
std::optional<std::string> detect_misconception(PimoLearnerGraph& graph, const PimoWrongAnswer& wrong);

}  // namespace oxel
