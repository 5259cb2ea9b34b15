#pragma once

/// A claim anchor such as "claim_8921" cites a fact. An answer keeps the anchors of its prompt and invents none.

#include <string>
#include <string_view>

#include "support/describe.h"
#include "support/text.h"

namespace oxel {

struct ClaimAnchorReport {
  Texts required_claim_anchors;
  Texts anchors_present_in_draft;
  Texts missing_anchors_reinjected;
  /// Empty when the prompt has no anchors: then any anchor may stay.
  Texts hallucinated_anchors_stripped;
  bool json_schema_requested = false;
  bool json_valid_before_repair = false;
  /// Always true when no JSON was requested.
  bool json_valid_after_repair = true;
  /// The share of the required anchors that the result holds; 0 when requested JSON is not valid.
  double stability_score_pct = 100.0;
};
BOOST_DESCRIBE_STRUCT(ClaimAnchorReport, (),
                      (required_claim_anchors, anchors_present_in_draft, missing_anchors_reinjected,
                       hallucinated_anchors_stripped, json_schema_requested, json_valid_before_repair,
                       json_valid_after_repair, stability_score_pct))

struct AnchoredAnswer {
  ClaimAnchorReport report;
  std::string text;
};

/// The distinct runs of ASCII letters, digits and underscores that continue "claim_", in order of first appearance.
/// "claim_id" is the key under which a payload lists its anchors, and no anchor itself.
Texts extract_claim_anchors(std::string_view text);

/// Strips the anchors that the prompt does not have and appends those that `text` lacks. When JSON was requested the
/// result is JSON, and an object lists the prompt's anchors in "verified_claim_anchors".
AnchoredAnswer stabilize_claim_anchors(std::string_view prompt, std::string_view text, bool json_schema_requested);

}  // namespace oxel
