/*
 * Registers the chat endpoint on a router, working on the given areas.
 */
#pragma once

#include "chat_turn/turn_areas.h"
#include "routing/router.h"

namespace oxel {

void mount_chat_routes(Router& router, const TurnAreas& areas);

}  // namespace oxel
