/*
 * Serves the benchmark suite under one path: GET replies with the last report without starting a
 * run, and POST looks up the named action in a table and calls its handler. Both share the guarded
 * area.
 */
#include "benchmark_suite/routes.h"

#include "benchmark_suite/scorecard.h"
#include "benchmark_suite/suite_runner.h"
#include "routing/action_table.h"

namespace oxel {
namespace {

constexpr std::string_view kPath = "/api/benchmark/run";

// The handlers capture nothing, as they are stored as plain function pointers; the area reaches
// them as an argument. The guard in the first one lives until its reply is built, so the area
// stays locked for the whole run.
const RouteAction<AppShellResponse (*)(GuardedView<BenchmarkSuiteArea>)> kActions[] = {
    {{"run_all", "run_suite", "self_audit"},
     [](GuardedView<BenchmarkSuiteArea> area) { return json_reply(run_benchmark_suite(*area.lock())); }},
    {{"export_promptfoo"},
     [](GuardedView<BenchmarkSuiteArea>) {
       return json_reply(Json{{"action", "export_promptfoo"}, {"promptfoo_yaml_config", promptfoo_config_text()}});
     }},
};

}  // namespace

void mount_benchmark_suite_routes(Router& router, GuardedView<BenchmarkSuiteArea> area) {
  router.get(kPath, [area](const Request&) { return json_reply(last_suite_report(*area.lock())); });
  router.post(kPath, [area](const Request& request) {
    // A body without an action runs the suite.
    const std::string action = request.body()["action"].text_or("run_all");
    if (const auto run = find_route_action(kActions, action)) return (*run)(area);
    return error_reply(fmt::format("Unknown {} action: {}", kPath, action));
  });
}

}  // namespace oxel
