/*
 * Binds the HTTP routes for the model settings and for inspecting the verbalizer. One function
 * carries a request body over into a configuration: saving applies it to the live settings,
 * verifying only to a copy, so a trial leaves nothing behind. Inspection requests are looked up by
 * action name in a table and run directly on the locked verbalizer state.
 */
#include "llm_verbalizer/routes.h"

#include "llm_verbalizer/diagnostics.h"
#include "llm_verbalizer/golden_suite.h"
#include "llm_verbalizer/presets.h"
#include "routing/action_table.h"

namespace oxel {
namespace {

// Values outside the limits are clamped, not refused: a timeout of 50 becomes 200, and 90000
// becomes 60000.
constexpr std::uint64_t kMinTimeoutMs = 200;
constexpr std::uint64_t kMaxTimeoutMs = 60'000;
constexpr double kMaxTemperature = 1.5;

// A blank text leaves the setting as it was, so these settings cannot be emptied by a request.
void take_if_usable(std::string& setting, JsonView member) {
  if (const std::string text = member.text_or(""); !is_blank(text) && !has_control_char(text)) setting = trim(text);
}

/// Members that are absent, of the wrong type or hold a control character change nothing.
void apply_request(LlmProviderConfig& config, JsonView body) {
  if (const auto slug = body["provider"].text()) config.provider = parse_provider_slug(*slug);
  take_if_usable(config.ollama_endpoint, body["ollama_endpoint"]);
  take_if_usable(config.openai_compat_endpoint, body.first_of("openai_compat_endpoint", "openai_endpoint"));
  take_if_usable(config.halvo_proxy_endpoint, body["halvo_proxy_endpoint"]);
  take_if_usable(config.model_id, body.first_of("model_id", "model_name"));
  // Unlike the settings above, the key may be blank, which clears it. A body that sends the mask
  // back keeps the stored key.
  if (const auto key = body["api_key"].text(); key && !has_control_char(*key) && trim(*key) != kKeyMask)
    config.api_key = trim(*key);
  if (const auto value = body["temperature"].real()) config.temperature = std::clamp(*value, 0.0, kMaxTemperature);
  if (const auto ms = body["timeout_ms"].count()) config.timeout_ms = std::clamp(*ms, kMinTimeoutMs, kMaxTimeoutMs);
  if (const auto on = body["enforce_local_in_strict_company_mode"].flag())
    config.enforce_local_in_strict_company_mode = *on;
  if (const auto on = body["scrub_pii_before_remote"].flag()) config.scrub_pii_before_remote = *on;
}

std::optional<ToneRegister> requested_tone(JsonView body) {
  return parse_tone_register(body.first_of("tone_register", "tone").text_or(""));
}

// The handlers must not capture anything, since the table holds plain function pointers. Several
// names may lead to one handler.
const RouteAction<AppShellResponse (*)(VerbalizerState&, JsonView body)> kInspectionActions[] = {
    {{"inspect_preset", "load_preset"},
     [](VerbalizerState& state, JsonView body) {
       // The tone applies to this run only; the stored override is left alone.
       return json_reply(
           run_verbalizer_preset(state, body["preset_id"].text_or(kHouseholdPreset), requested_tone(body)));
     }},
    {{"set_tone_override"},
     [](VerbalizerState& state, JsonView body) {
       const std::optional<ToneRegister> tone = requested_tone(body);
       // An empty result is stored too, which lifts an earlier override.
       state.forced_tone_override = tone;
       return json_reply(run_verbalizer_preset(state, kHouseholdPreset, tone));
     }},
    {{"run_suite", "golden_suite"},
     [](VerbalizerState& state, JsonView) { return json_reply(run_verbalizer_golden_suite(state)); }},
};

AppShellResponse run_inspection_action(VerbalizerState& state, JsonView body) {
  const std::string action = body["action"].text_or("inspect_preset");
  if (const auto run = find_route_action(kInspectionActions, action)) return (*run)(state, body);
  return error_reply("Unknown /api/verbalizer/inspect action: " + action);
}

}  // namespace

void mount_llm_routes(Router& router, GuardedView<ConnectionConfigArea> connection, GuardedView<LlmArea> llm,
                      std::function<bool()> save_vault) {
  const GuardedView<LlmProviderConfig> config = llm.view(&LlmArea::config);
  const auto gateway_key =
      connection.view(&ConnectionConfigArea::gateway_settings).view(&GatewayConnectionConfig::api_key);

  router.get("/api/llm/config", [llm](const Request&) {
    // One lock covers all three values, so they belong to the same moment.
    const auto area = llm.lock();
    return json_reply({{"config", llm_config_to_value(area->config)},
                       {"last_report", area->last_report},
                       {"total_llm_calls", area->total_llm_calls}});
  });
  router.post("/api/llm/config", [config, save_vault](const Request& request) {
    // The lock is a temporary that ends with this statement. It has to be gone before
    // `save_vault`, which must be called with no lock held.
    apply_request(*config.lock(), request.body());
    // A failed save does not undo the change: the new settings stay in force, and the reply says
    // that they were not persisted.
    const bool persisted = save_vault();
    return json_reply(
        {{"config", llm_config_to_value(config.copy())}, {"persisted_to_vault", persisted}, {"status", "updated"}});
  });

  const auto verify = [config, gateway_key](const Request& request) {
    // Working on copies means that no lock is held while the provider is being checked.
    LlmProviderConfig trial = config.copy();
    apply_request(trial, request.body());
    return json_reply(verify_llm_provider(trial, gateway_key.copy()));
  };
  router.get("/api/llm/verify", verify);
  router.post("/api/llm/verify", verify);

  // Looks at the stored settings only; a request body is ignored.
  const auto probe = [config, gateway_key](const Request&) {
    return json_reply(probe_llm_servers(config.copy(), gateway_key.copy()));
  };
  router.get("/api/llm/probe", probe);
  router.post("/api/llm/probe", probe);
}

void mount_verbalizer_routes(Router& router, GuardedView<VerbalizerState> verbalizer) {
  router.get("/api/verbalizer/inspect", [verbalizer](const Request&) {
    const auto state = verbalizer.lock();
    // Before any report exists, the quadratic preset is run on the live state, so even this GET
    // can change it.
    if (!state->last_report) run_verbalizer_preset(*state, kQuadraticPreset);
    return json_reply(to_value(*state));
  });
  router.post("/api/verbalizer/inspect", [verbalizer](const Request& request) {
    // The lock lasts until the action has finished, the whole golden suite included; other
    // requests for this state wait that long.
    return run_inspection_action(*verbalizer.lock(), request.body());
  });
}

}  // namespace oxel
