/*
 * Serves the data benchmark over one path: GET shows the last report, POST runs the action named
 * in the body. run_action looks the action up in kActions, whose entries take the shared last
 * report and the body and return a JSON reply. Solving, presets and the suite hand that report on
 * to their own functions, while typo fixing and reformatting assign it here, so that a later GET
 * can show it.
 */
#include "data_benchmark_engine/routes.h"

#include "data_benchmark_engine/data_presets.h"
#include "data_benchmark_engine/data_solver.h"
#include "data_benchmark_engine/reformat.h"
#include "data_benchmark_engine/typo_fixer.h"
#include "routing/action_table.h"

namespace oxel {
namespace {

constexpr std::string_view kPath = "/api/benchmark/data";
constexpr std::size_t kMaxBodyKib = 512;
constexpr std::string_view kDefaultText = "Teh algoritm acheived paralel perfromance in the centre.";
constexpr std::string_view kDefaultTable = "| id | name |\n| --- | --- |\n| 1 | Oxel |";

// A target name that is not known gives JSON Lines here, unlike reformat_table, which falls back
// to Markdown.
DataBenchmarkReport convert_requested_table(JsonView body) {
  return convert_table(body.first_of("raw_table", "table").text_or(kDefaultTable),
                       parse_table_format(body["target_format"].text_or("")).value_or(TableFormat::Jsonl));
}

// The lambdas capture nothing, which lets them convert to the plain function pointer in the type.
const RouteAction<AppShellResponse (*)(LastDataReport&, JsonView body)> kActions[] = {
    {{"solve", "solve_prompt"},
     [](LastDataReport& last_report, JsonView body) {
       return json_reply(solve_data_prompt(last_report, body["prompt"].text_or("")));
     }},
    {{"fix_typos"},
     [](LastDataReport& last_report, JsonView body) {
       return json_reply(last_report = fix_typos_in_text(body["text"].text_or(kDefaultText)));
     }},
    {{"reformat_table"},
     [](LastDataReport& last_report, JsonView body) {
       return json_reply(last_report = convert_requested_table(body));
     }},
    {{"load_preset"},
     [](LastDataReport& last_report, JsonView body) {
       return json_reply(run_data_preset(last_report, body["preset_id"].text_or(kDefaultDataPreset)));
     }},
    {{"run_suite", "golden_suite"},
     [](LastDataReport& last_report, JsonView) { return json_reply(run_data_golden_suite(last_report)); }},
};

AppShellResponse run_action(LastDataReport& last_report, JsonView body) {
  const std::string action = body["action"].text_or("load_preset");
  if (const auto run = find_route_action(kActions, action)) return (*run)(last_report, body);
  return error_reply(fmt::format("Unknown {} action: {}", kPath, action));
}

AppShellResponse show_last_report(LastDataReport& last_report) {
  // A GET before any report exists runs the default preset, so it can change state.
  if (!last_report) run_data_preset(last_report, kDefaultDataPreset);
  return json_reply(last_report);
}

}  // namespace

void mount_data_benchmark_routes(Router& router, GuardedView<LastDataReport> last_report) {
  router.get(kPath, [last_report](const Request&) { return show_last_report(*last_report.lock()); });
  router.post(kPath, [last_report](const Request& request) {
    // 512 << 10 is 524288 bytes, and a body of just that size still passes. The check comes before
    // the lock is taken.
    if (request.body_text.size() > kMaxBodyKib << 10) return error_reply(too_large_text(kMaxBodyKib << 10), 413);
    return run_action(*last_report.lock(), request.body());
  });
}

}  // namespace oxel
