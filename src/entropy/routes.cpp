#include "entropy/routes.h"

#include "entropy/evaluation.h"
#include "halvo_bridge/raas_gate.h"
#include "support/assets.h"

namespace oxel {
namespace {

/// The demonstration's answer is never filed under a question of the user's.
RaasHandoff read_handoff(JsonView body) {
  static const auto demo = read_asset<RaasHandoff>("entropy/demo_handoff.json");
  const bool is_demo = !body.first_of("query", "raw_external_response").present();
  return {.query = body["query"].text_or(demo.query),
          .provider = body["provider"].text_or(demo.provider),
          .raw_external_response = is_demo ? demo.raw_external_response : body["raw_external_response"].text_or(""),
          .now_epoch_sec = body["now_epoch_sec"].count().value_or(kFixedClockEpochSec)};
}

Result<RaasHandoffReport> run_raas_three_hurdle_gate(EntropyRouterState& state, GraphCacheArea& cache,
                                                     const RaasHandoff& handoff) {
  OXEL_ASSIGN(RaasHandoffReport report, gate_external_answer(cache, handoff));
  state.total_raas_claims_ingested += report.hurdle3_claims_ingested;
  state.total_raas_contradictions_blocked += report.hurdle2_contradictions_blocked;
  state.last_raas_report = report;
  return report;
}

}  // namespace

void mount_entropy_routes(Router& router, GuardedView<GraphCacheArea> graph_cache,
                          GuardedView<EntropyRouterState> entropy_router) {
  router.post("/api/entropy/evaluate", [entropy_router](const Request& request) {
    return json_reply(evaluate_entropy_route(*entropy_router.lock(), request.body()["query"].text_or("Paris")));
  });

  router.post("/api/entropy/raas-handoff", MalformedBody::IsRefused,
              [graph_cache, entropy_router](const Request& request) {
                const RaasHandoff handoff = read_handoff(request.body());
                const auto cache = graph_cache.lock();
                return json_reply(run_raas_three_hurdle_gate(*entropy_router.lock(), *cache, handoff));
              });

  router.post("/api/entropy/register-cluster", [entropy_router](const Request& request) {
    const auto cluster = read_json<CandidateGraphCluster>(request.body_text);
    if (!cluster) return error_reply("Invalid cluster JSON: " + cluster.error());
    const auto state = entropy_router.lock();
    upsert_candidate_cluster(state->clusters, *cluster);
    return json_reply(
        Json{{"status", "registered"}, {"clusters_count", state->clusters.size()}, {"cluster", *cluster}});
  });

  router.get("/api/entropy/state", [entropy_router](const Request&) {
    const auto state = entropy_router.lock();
    Json reply = to_value(*state);
    reply["clusters_count"] = state->clusters.size();
    return json_reply(reply);
  });
}

}  // namespace oxel
