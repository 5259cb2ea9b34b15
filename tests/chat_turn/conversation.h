#pragma once

#include <gmock/gmock.h>

#include "app_shell/routes.h"
#include "testing/routes.h"
#include "testing/sandbox.h"

namespace oxel::testing {

/// The engines whose reports a reply carries, and the rules and loops that the turn touched, joined by "+"; "none"
/// without any.
inline std::string engines_of(const Json& reply) {
  const JsonView view = reply;
  Texts engines;
  for (const std::string engine : {"sudoku", "math", "puzzle", "chess"})
    if (view["demonstrator_report"][engine + "_report"].given()) engines.push_back(engine);
  const std::pair<const char*, const char*> members[] = {{"geo_route", "route"},
                                                         {"geo_location_prompt", "location prompt"},
                                                         {"geo_location_resolution", "location"},
                                                         {"user_habit_report", "habit"},
                                                         {"logic_benchmark_report", "reasoning"},
                                                         {"data_benchmark_report", "table"},
                                                         {"benchmark_suite_report", "self-audit"}};
  for (const auto& [member, engine] : members)
    if (view[member].given()) engines.emplace_back(engine);
  // A hard rule that the message states, and a loop that it opens or closes, on an installation without either.
  if (!reply["sliding_window"]["injected_hard_rules"].empty()) engines.emplace_back("rule");
  if (view["episodic_status"]["newly_created_loop"].given() || view["episodic_status"]["newly_resolved_loop"].given())
    engines.emplace_back("loop");
  return engines.empty() ? "none" : join(engines, "+");
}

/// The whole application, with neither a gateway nor a model in reach.
class Conversation : public ::testing::Test {
 protected:
  Json say(std::string_view query, Json request = Json::object()) {
    request["query"] = query;
    return post(router, "/api/interact", request);
  }

  static std::string answer_of(const Json& reply) { return reply["ui_envelope"]["executive_summary"]; }

  static Texts widgets_of(const Json& reply) {
    Texts types;
    for (const Json& widget : reply["ui_envelope"]["widgets"]) types.push_back(widget["widget_type"]);
    return types;
  }

  const std::shared_ptr<AppState> state = [] {
    for (const char* name :
         {"OXEL_GATEWAY_URL", "OXEL_GATEWAY_FALLBACK_URL", "OXEL_OLLAMA_ENDPOINT", "OXEL_OPENAI_COMPAT_ENDPOINT"})
      set_env(name, "http://127.0.0.1:1");
    return build_app_state();
  }();
  const Router router = build_router(*state);
};

}  // namespace oxel::testing
