#include "benchmark_suite/routes.h"

#include "benchmark_suite/scorecard.h"
#include "benchmark_suite/suite_runner.h"

namespace oxel {

void mount_benchmark_suite_routes(Router& router, GuardedView<BenchmarkSuiteArea> area) {
  static constexpr std::string_view kPath = "/api/benchmark/run";
  router.get(kPath, [area](const Request&) { return json_reply(last_suite_report(*area.lock())); });
  router.post(kPath, [area](const Request& request) {
    const std::string action = request.body()["action"].text_or("run_all");
    if (is_one_of(action, {"run_all", "run_suite", "self_audit"})) return json_reply(run_benchmark_suite(*area.lock()));
    if (action == "export_promptfoo")
      return json_reply(Json{{"action", action}, {"promptfoo_yaml_config", promptfoo_config_text()}});
    return error_reply(fmt::format("Unknown {} action: {}", kPath, action));
  });
}

}  // namespace oxel
