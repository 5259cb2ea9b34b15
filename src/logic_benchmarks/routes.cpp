/*
 * Serves one path with two handlers that share the last report, which both reach through a guarded
 * view. GET returns that report and first runs the web-of-lies preset if there is none yet. POST
 * picks an entry of the action table by the body's "action" and hands it the report together with
 * the body.
 */
#include "logic_benchmarks/routes.h"

#include "logic_benchmarks/reasoning.h"
#include "logic_benchmarks/web_of_lies.h"
#include "routing/action_table.h"

namespace oxel {
namespace {

constexpr std::string_view kPath = "/api/benchmark/reasoning";
/// A chain of claims that is told backwards takes one pass over all of them for each link.
constexpr std::size_t kMaxPromptKib = 128;

Result<ReasoningBenchmarkReport> solve(LastReasoningReport& last_report, std::string_view prompt) {
  // The shift binds before the comparison, so the limit is 128 * 1024 = 131072 bytes, and a prompt
  // of exactly that size still passes.
  if (prompt.size() > kMaxPromptKib << 10) return fail("Prompt too large: at most {} KiB allowed", kMaxPromptKib);
  return solve_reasoning_prompt(last_report, prompt);
}

const RouteAction<AppShellResponse (*)(LastReasoningReport&, JsonView body)> kActions[] = {
    {{"solve", "solve_prompt"},
     [](LastReasoningReport& last_report, JsonView body) {
       return json_reply(solve(last_report, body["prompt"].text_or("")));
     }},
    {{"load_preset"},
     [](LastReasoningReport& last_report, JsonView body) {
       return json_reply(run_reasoning_preset(last_report, body["preset_id"].text_or(kWebOfLiesPreset)));
     }},
    {{"run_suite", "golden_suite"},
     [](LastReasoningReport& last_report, JsonView) { return json_reply(run_reasoning_golden_suite(last_report)); }},
};

AppShellResponse run_action(LastReasoningReport& last_report, JsonView body) {
  // A body without an action runs a preset, and without a "preset_id" that is the web of lies.
  const std::string action = body["action"].text_or("load_preset");
  if (const auto run = find_route_action(kActions, action)) return (*run)(last_report, body);
  return error_reply(fmt::format("Unknown {} action: {}", kPath, action));
}

AppShellResponse show_last_report(LastReasoningReport& last_report) {
  // The returned value is dropped because the reply is built from `last_report`, which the call
  // gets by reference.
  if (!last_report) run_reasoning_preset(last_report, kWebOfLiesPreset);
  return json_reply(last_report);
}

}  // namespace

void mount_reasoning_routes(Router& router, GuardedView<LastReasoningReport> last_report) {
  router.get(kPath, [last_report](const Request&) { return show_last_report(*last_report.lock()); });
  router.post(kPath, [last_report](const Request& request) { return run_action(*last_report.lock(), request.body()); });
}

}  // namespace oxel
