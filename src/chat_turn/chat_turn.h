#pragma once

#include "chat_turn/interaction.h"
#include "chat_turn/turn_areas.h"
#include "openai_gateway/audit_trail.h"
#include "support/result.h"

namespace oxel {

/// What "--self-test" and a request without a body ask.
OxelAppInteractionRequest demo_interaction_request();

struct FinishedTurn {
  OxelAppInteractionResponse response;
  /// Identifies the entry that the turn put on the audit trail.
  AuditTicket audit_ticket = AuditTicket::None;
  /// An engine computed the answer.
  bool computed = false;
};

/// Answers one message. It needs neither gateway nor model, and fails only for a message too long to be one. The
/// caller must hold none of the areas. A server that refuses a connection is not asked again within the turn.
Result<FinishedTurn> run_interaction_turn(const TurnAreas& areas, const OxelAppInteractionRequest& request);

}  // namespace oxel
