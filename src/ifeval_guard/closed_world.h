#pragma once

/// When a prompt brings its own facts, the answer may use no others. What a model knows from its training counts as a
/// leak, and a question that the facts do not answer gets an abstention.

#include <optional>
#include <string>
#include <string_view>

#include "ifeval_guard/payload_facts.h"
#include "support/text.h"

namespace oxel {

struct ClosedWorldReport {
  /// There were facts; without any, nothing is checked.
  bool closed_world_mode_active = false;
  Texts payload_entities;
  Texts payload_attributes;
  /// The German labels of what the prompt asks for and the facts lack.
  Texts queried_missing_attributes;
  Texts ungrounded_draft_tokens_detected;
  /// The draft was replaced by the abstention.
  bool trap_question_triggered = false;
  /// An abstention stands: ours, or one that the draft expresses by itself.
  bool epistemic_abstention_enforced = false;
  std::optional<std::string> abstention_explanation_de;
};
BOOST_DESCRIBE_STRUCT(ClosedWorldReport, (),
                      (closed_world_mode_active, payload_entities, payload_attributes, queried_missing_attributes,
                       ungrounded_draft_tokens_detected, trap_question_triggered, epistemic_abstention_enforced,
                       abstention_explanation_de))

struct GroundedAnswer {
  ClosedWorldReport report;
  /// The draft, or the abstention in its place (as a JSON object when JSON was requested).
  std::string text;
};

GroundedAnswer enforce_closed_world(std::string_view prompt, std::string_view draft, const PayloadFacts& facts,
                                    bool json_schema_requested);

}  // namespace oxel
