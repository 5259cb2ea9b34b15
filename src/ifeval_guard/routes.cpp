/*
 * Serves the guard at one path: GET shows the state, and POST looks up the body's "action" in a
 * table and runs its handler. An inspection passes size checks and reads its lists before the
 * guard runs, so a request refused on the way never reaches the guard. Presets, inspections and
 * the suite all work on the same state, which each handler locks before it calls them.
 */
#include "ifeval_guard/routes.h"

#include "ifeval_guard/golden_suite.h"
#include "routing/action_table.h"

namespace oxel {
namespace {

constexpr std::string_view kPath = "/api/benchmark/ifeval";
constexpr std::string_view kDefaultPrompt =
    "Refrain from using any commas. Finish your response with this exact phrase: Zero trust verified.";
// Breaks both rules of the default prompt: it has commas and lacks the closing phrase.
constexpr std::string_view kDefaultDraft = "This is a draft, with commas, and the wrong ending.";

/// Absent and null mean "not given". A list that cannot be read is an error, or its rules would pass unchecked.
template <class List>
Result<std::optional<List>> read_given_list(JsonView body, std::string_view member, Result<List> (&read)(const Json&)) {
  // Must come before the reader is called, which would otherwise be handed a null to interpret.
  if (!body[member].given()) return std::nullopt;
  Result<List> list = read(body[member].json());
  if (!list) return fail("Invalid \"{}\": {}", member, list.error());
  return std::move(*list);
}

Result<void> check_size(const Request& request, std::size_t limit) {
  if (request.body_text.size() <= limit) return {};
  return fail("Request too large to inspect: {} bytes, at most {} allowed", request.body_text.size(), limit);
}

// The size is checked twice because the second limit depends on the constraints, which are known
// only after they are read or detected. The fixed limit comes first, so that detection never works
// on an unbounded prompt.
Result<IfevalGuardReport> inspect(IfevalGuardState& state, const Request& request) {
  OXEL_TRY(check_size(request, kMaxGuardedTextBytes));
  const JsonView body = request.body();
  OXEL_ASSIGN(auto constraints, read_given_list(body, "constraints", constraint_specs_from_value));
  OXEL_ASSIGN(auto facts, read_given_list(body, "facts", from_value<PayloadFacts>));
  const std::string prompt = body["prompt"].text_or(kDefaultPrompt);
  const std::string draft = body.first_of("draft_output", "draft").text_or(kDefaultDraft);
  // Tests whether a list was given, not whether it has entries: an empty list that the reader
  // accepts switches detection off.
  if (!constraints) constraints = detect_ifeval_constraints(prompt);
  OXEL_TRY(check_size(request, guarded_text_limit(*constraints)));
  return run_ifeval_guard(state, "custom_api_inspect", prompt, draft, std::move(constraints), std::move(facts));
}

// The names in one row are aliases. The lambdas capture nothing, so they convert to the plain
// function pointers that the table stores.
const RouteAction<AppShellResponse (*)(IfevalGuardState&, const Request&)> kActions[] = {
    {{"load_preset"},
     [](IfevalGuardState& state, const Request& request) {
       return json_reply(run_ifeval_preset(state, request.body()["preset_id"].text_or(kDefaultIfevalPreset)));
     }},
    {{"inspect", "verify_and_repair"},
     [](IfevalGuardState& state, const Request& request) { return json_reply(inspect(state, request)); }},
    {{"run_suite", "golden_suite"},
     [](IfevalGuardState& state, const Request&) { return json_reply(run_ifeval_golden_suite(state)); }},
};

// A body without "action" loads a preset, and without "preset_id" too that is the default one.
AppShellResponse run_action(IfevalGuardState& state, const Request& request) {
  const std::string action = request.body()["action"].text_or("load_preset");
  if (const auto run = find_route_action(kActions, action)) return (*run)(state, request);
  return error_reply(fmt::format("Unknown {} action: {}", kPath, action));
}

/// Before the first run there is nothing to show, so the default preset runs.
AppShellResponse show_state(IfevalGuardState& state) {
  // The result can be dropped because the reply is built from the state, not from what the run
  // returns.
  if (!state.last_report) std::ignore = run_ifeval_preset(state, kDefaultIfevalPreset);
  return json_reply(to_value(state));
}

}  // namespace

// The handle from lock() is a temporary that lives until the return expression is complete, so an
// action runs to its end before the handle is released.
void mount_ifeval_routes(Router& router, GuardedView<IfevalGuardState> guard) {
  router.get(kPath, [guard](const Request&) { return show_state(*guard.lock()); });
  router.post(kPath, [guard](const Request& request) { return run_action(*guard.lock(), request); });
}

}  // namespace oxel
