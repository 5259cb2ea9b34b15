#include "chat_turn/routes.h"

#include "chat_turn/chat_turn.h"
#include "chat_turn/interaction.h"
#include "support/json_reader.h"

namespace oxel {
namespace {

/// A body that says nothing asks for the demonstration; one that says something unreadable must not get its answer.
Result<OxelAppInteractionRequest> read_interaction_request(const Request& request) {
  if (request.body_json.is_null() || request.body_json == Json::object()) return demo_interaction_request();
  return read_json<OxelAppInteractionRequest>(request.body_text);
}

Result<OxelAppInteractionResponse> interact(const TurnAreas& areas, const Request& request) {
  OXEL_ASSIGN(const OxelAppInteractionRequest interaction, read_interaction_request(request));
  OXEL_ASSIGN(FinishedTurn turn, run_interaction_turn(areas, interaction));
  return std::move(turn.response);
}

}  // namespace

void mount_chat_routes(Router& router, const TurnAreas& areas) {
  router.post("/api/interact", MalformedBody::IsRefused,
              [areas](const Request& request) { return json_reply(interact(areas, request)); });
}

}  // namespace oxel
