#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui_protocol/widget.h"

namespace oxel {

/// A badge on an answer; the page fetches the evidence behind it when the user opens it.
struct EvidenceAnchorRef {
  std::string anchor_id;
  std::string claim_id;
  std::string badge_label;
  std::string epistemic_layer;
  double confidence = 0;
  bool is_quiet_truth = false;
  std::string async_fetch_endpoint;
};
BOOST_DESCRIBE_STRUCT(EvidenceAnchorRef, (),
                      (anchor_id, claim_id, badge_label, epistemic_layer, confidence, is_quiet_truth,
                       async_fetch_endpoint))

/// What the page shows of a turn: the answer itself is `executive_summary`.
/// Whether a reply only informs, asks the user to decide, or waits for leave to act.
BOOST_DEFINE_ENUM_CLASS(NidaPhase, Inform, Decide, Act)
constexpr auto json_spelling(NidaPhase) { return Spelling::ScreamingSnake; }

struct UiEnvelope {
  NidaPhase nida_phase = NidaPhase::Inform;
  std::string executive_summary;
  std::optional<std::string> quiet_truth_highlight;
  std::vector<EvidenceAnchorRef> evidence_anchors;
  std::vector<UiWidget> widgets;
};
BOOST_DESCRIBE_STRUCT(UiEnvelope, (), (nida_phase, executive_summary, quiet_truth_highlight, evidence_anchors, widgets))

}  // namespace oxel
