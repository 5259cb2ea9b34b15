/*
 * Joins the program's areas to one router. `build_router` gives each area the guarded parts of
 * `AppState` that it works on, and callbacks where a route must reach into another area, such as
 * saving the vault or changing the model's key. The callbacks lock what they need when they are
 * called, so they act on the settings of that moment. They hold references to the state, which
 * ties their lifetime to it.
 */
#include "app_shell/routes.h"

#include "advisor/routes.h"
#include "app_shell/pages.h"
#include "app_shell/state_report.h"
#include "benchmark_suite/routes.h"
#include "chat_turn/chat_turn.h"
#include "chat_turn/routes.h"
#include "chess_mentor/routes.h"
#include "code_intelligence_engine/routes.h"
#include "data_benchmark_engine/routes.h"
#include "edition_updater/data_dirs.h"
#include "edition_updater/routes.h"
#include "entropy/routes.h"
#include "geo_engine/routes.h"
#include "habits/routes.h"
#include "halvo_bridge/routes.h"
#include "ifeval_guard/routes.h"
#include "legal/routes.h"
#include "llm_verbalizer/routes.h"
#include "logic_benchmarks/routes.h"
#include "math_verifier/routes.h"
#include "openai_gateway/routes.h"
#include "os_integration/keystore.h"
#include "os_integration/routes.h"
#include "pimo_math_arena/arena_core/learner_graph_file.h"
#include "pimo_math_arena/arena_core/routes.h"
#include "policy/routes.h"
#include "puzzle_solver/routes.h"
#include "sudoku_mentor/routes.h"
#include "support/environment.h"
#include "support/json_reader.h"
#include "ui_protocol/routes.h"
#include "vault/routes.h"

namespace oxel {
namespace {

/// The command line that starts this installation again as it runs now.
Texts launch_options(AppState& state) {
  // Each lock lasts for one statement, so this function never holds two areas at once.
  const std::string edition = state.edition.lock()->profile.edition_slug;
  // While serving, this is the address that `note_bound_address` stored. If 7878 was taken and
  // 7879 used instead, the restart asks for 7879.
  const std::string address = state.manager_suite.lock()->bind_address;
  const std::string vault = state.connection_config.lock()->vault_file_path;
  std::error_code ignored;
  // The new process may start in another working directory, where a relative path would lead
  // elsewhere. If the path cannot be resolved the result is empty, and the path is passed on as it
  // was.
  const Path absolute_vault = std::filesystem::absolute(vault, ignored);
  return {"--edition", edition,        "--bind",
          address,     "--vault-path", absolute_vault.empty() ? vault : absolute_vault.native()};
}

// A slug that names no tone clears the override instead of keeping the last one, and the result is
// then empty.
std::optional<std::string> force_tone(GuardedView<VerbalizerState> verbalizer, std::string_view slug) {
  const std::optional<ToneRegister> tone = parse_persona_slug(slug);
  verbalizer.lock()->forced_tone_override = tone;
  return tone ? std::optional(json_name(*tone)) : std::nullopt;
}

// Gathers the vault's areas anew at each call, and reduces the outcome to success or failure, so
// the error text does not reach the caller.
std::function<bool()> vault_saver(AppState& state) {
  return [&state] { return save_vault(vault_areas(state)).has_value(); };
}

// Lets the gateway routes put a new proxy address into the model's configuration as well, without
// knowing the model's area.
GatewaySettingsHooks gateway_settings_hooks(AppState& state) {
  return {.set_model_proxy_endpoint =
              [&state](const std::string& url) { state.llm.lock()->config.halvo_proxy_endpoint = url; },
          .save_vault = vault_saver(state)};
}

// Runs a prompt as a whole interaction turn, with nothing but the query set, and keeps the parts
// that the OpenAI routes work with.
Result<CompletedTurn> complete_prompt(const TurnAreas& areas, const std::string& prompt) {
  OXEL_ASSIGN(FinishedTurn turn, run_interaction_turn(areas, {.query = prompt}));
  OxelAppInteractionResponse& response = turn.response;
  // The turn is local and ends here, so its larger parts are moved out instead of copied.
  return CompletedTurn{.answer = std::move(response.ui_envelope.executive_summary),
                       .widgets = std::move(response.ui_envelope.widgets),
                       .matched_node_count = response.verbalizer_report->payload.verified_claims.size(),
                       .routing = std::move(response.entropy_routing),
                       .habit_id = response.user_habit_report.transform(
                           [](const UserHabitReport& habit) { return json_name(habit.habit_id); }),
                       .audit_ticket = turn.audit_ticket,
                       .computed = turn.computed};
}

/// The keyring and the learner file lie where a vault may be written, and must not be replaced by one.
VaultPathRules vault_path_rules(AppState& state) {
  // The data directory is a function because it follows the active edition, which may differ
  // between calls. The keystore's path is read once, when the routes are mounted.
  return {.data_directory = [&state] { return edition_data_dir(state.edition.lock()->profile); },
          .files_of_others = {state.keystore.lock()->path, Path(kLearnerGraphPath)}};
}

/// The parents' PIN lives as a salted hash among the other secrets, so the learner file keeps its form, and so do the
/// wrong tries at it. Those are counted in memory as well, so that a keystore that cannot be written does not let a
/// guesser try without end.
ParentPinStore parent_pin_store(Guarded<KeystoreHandle>& keystore) {
  // Shared, so that copies of the callback work on one count. The inner optional is empty until
  // the keystore has been asked for the first time.
  const auto counted = std::make_shared<std::optional<ParentPinAttempts>>();  // Read and changed under the lock only.
  // Holds the keystore's lock from reading the count to storing it, so two tries at the same
  // moment cannot both start from the same number. `judge` runs under that lock and should not
  // call the other two functions of this store, which take it too.
  const auto with_attempts = [&keystore, counted](const std::function<void(ParentPinAttempts&)>& judge) {
    const auto handle = keystore.lock();
    if (!*counted)
      *counted = lookup_secret(*handle, kParentPinAttemptsKey)
                     .and_then([](const std::string& text) -> std::optional<ParentPinAttempts> {
                       Result<ParentPinAttempts> read = read_json<ParentPinAttempts>(text);
                       return read ? std::optional(*read) : std::nullopt;
                     })
                     .value_or(ParentPinAttempts());
    // `judge` works on a copy, so that the state before and after can be compared.
    ParentPinAttempts attempts = **counted;
    judge(attempts);
    // Compared in the form in which they are stored: if the text is the same, a write would change
    // nothing and is spared.
    if (to_json(attempts) == to_json(**counted)) return;
    **counted = attempts;
    // The count in memory is already updated here, so a failed write costs only its survival past
    // this run and is a warning, not an error.
    if (const auto stored = store_secret(*handle, kParentPinAttemptsKey, to_json(attempts)); !stored)
      warn(fmt::format("Die Fehlversuche an der Eltern-PIN gelten bis zum Ende dieses Laufs: {}", stored.error()));
  };
  // Looks the hash up at each call, so a PIN that was just changed counts at once.
  return {[&keystore] { return lookup_secret(*keystore.lock(), kParentPinKey); },
          [&keystore](const std::string& hash) {
            const auto stored = store_secret(*keystore.lock(), kParentPinKey, hash);
            // Two things can go wrong: the call itself, or the outcome that it reports. The PIN
            // counts as stored only when both are good.
            return stored && stored->success;
          },
          with_attempts};
}

}  // namespace

// `run_server` keeps the router for its whole run, while `run_ipc` builds one for a single
// request, so both modes answer by the same routes.
Router build_router(AppState& state) {
  Router router;
  // The pages and the surface routes below share `ui_surface`, so opening "/chat" in a browser is
  // visible to the latter.
  mount_pages(router, state.ui_surface, state.edition);
  router.get("/api/state", [&state](const Request&) { return json_reply(state_report(state)); });
  mount_chat_routes(router, turn_areas(state));
  // The surface routes get the tone change as a callback, since the override belongs to the
  // verbalizer's state.
  mount_surface_routes(router, state.sphere_session, state.ui_surface,
                       [&state](std::string_view slug) { return force_tone(state.verbalizer, slug); });
  mount_evidence_routes(router, state.evidence_anchors);
  mount_advisor_routes(router, state.open_loops, state.north_star_goals, state.relationship_cadence);
  mount_policy_routes(router, state.sphere_session, state.graph_cache, state.policy);
  mount_habit_routes(router, state.graph_cache, state.policy, state.habits);
  mount_vault_routes(router, vault_areas(state), vault_path_rules(state));
  mount_gateway_routes(router, state.connection_config, gateway_settings_hooks(state));
  mount_geo_routes(router, state.geo);
  mount_entropy_routes(router, state.graph_cache, state.entropy_router);
  // A view narrows the guarded `Demos` to one member, so these routes cannot touch the other
  // demos.
  mount_sudoku_routes(router, state.demos.view(&Demos::sudoku));
  mount_math_routes(router, state.demos.view(&Demos::math));
  mount_puzzle_routes(router, state.demos.view(&Demos::puzzle_lexicon));
  mount_chess_routes(router, state.demos.view(&Demos::chess));
  mount_ifeval_routes(router, state.ifeval_benchmark);
  mount_reasoning_routes(router, state.reasoning_benchmark);
  mount_data_benchmark_routes(router, state.data_benchmark);
  mount_benchmark_suite_routes(router, state.benchmark_suite);
  // The edition routes see the gateway settings but not the vault path, which lies in the same
  // area.
  mount_edition_routes(router, state.edition, state.connection_config.view(&ConnectionConfigArea::gateway_settings));
  // The key goes straight into the model's configuration. The launch options are worked out when
  // asked for, so they include a vault path or edition changed since the start.
  mount_desktop_routes(
      router, {state.sphere_session, state.connection_config.view(&ConnectionConfigArea::vault_file_path),
               state.keystore, [&state](const std::string& key) { set_model_key(state.llm.lock()->config, key); },
               [&state] { return launch_options(state); }});
  mount_arena_routes(router, state.demos.view(&Demos::arena), parent_pin_store(state.keystore));
  mount_llm_routes(router, state.connection_config, state.llm, vault_saver(state));
  mount_verbalizer_routes(router, state.verbalizer);
  // The areas are gathered once and kept in the callback, which uses them for every prompt.
  mount_openai_routes(router, state.manager_suite, [areas = turn_areas(state)](const std::string& prompt) {
    return complete_prompt(areas, prompt);
  });
  mount_manager_routes(router, state.manager_suite);
  mount_legal_routes(router, state.legal);
  mount_code_routes(router, state.code_intel);
  return router;
}

}  // namespace oxel
