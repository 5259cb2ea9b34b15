/*
 * Runs the graph cache phase for the turn's query and splits its outcome between the turn's facts
 * and the response.
 */
#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"
#include "halvo_bridge/cache_phase.h"
#include "halvo_bridge/connection_config.h"
#include "halvo_bridge/graph_cache.h"
#include "halvo_bridge/integrity_tag.h"

namespace oxel::steps {

void look_up_knowledge(Turn& turn) {
  GraphCachePhase phase = run_graph_cache_phase(turn.areas.graph_cache, turn.areas.connection_config,
                                                turn.request.query, turn.request.now_epoch_sec);
  // Local fallback nodes are kept out of the facts, yet stay in the resolution that the response
  // carries. The copying has to come before `phase.resolution` is moved from.
  std::ranges::remove_copy_if(phase.resolution.matched_nodes, std::back_inserter(turn.facts), is_local_fallback);
  turn.response.local_cache_resolution = std::move(phase.resolution);
  turn.response.halvo_sync_report = std::move(phase.sync_report);
  turn.response.on_device_budget_bytes = kOnDeviceBudgetBytes;
  turn.response.effective_used_bytes = phase.effective_used_bytes;
}

}  // namespace oxel::steps
