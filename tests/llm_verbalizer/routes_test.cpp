#include "llm_verbalizer/routes.h"

#include "model_servers.h"
#include "testing/routes.h"

namespace oxel::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

class LlmRoutes : public WithModelServers {
 protected:
  LlmRoutes() {
    // The callback stands for saving to the vault. It copies the configuration at the time of the
    // call, so comparing it with the live one shows that saving happens after the merge. Its
    // return value becomes persisted_to_vault.
    mount_llm_routes(router, connection, llm, [this] {
      saved = llm.copy().config;
      return vault_is_writable;
    });
  }

  Guarded<ConnectionConfigArea> connection{LockRank::ConnectionConfig, {.gateway_settings = {.api_key = "tor"}}};
  Guarded<LlmArea> llm{LockRank::Llm, {.config = stand_in_config()}};
  LlmProviderConfig saved;
  bool vault_is_writable = true;
  // Declared last and therefore destroyed first, before the state that its handlers work on.
  Router router;
};

TEST_F(LlmRoutes, SettingsAreTrimmedClampedAndOtherwiseLeftAlone) {
  const std::tuple<std::string, std::string, Json> cases[] = {
      {R"({"provider":"GROQ"})", "provider", "OpenAiCompatible"},
      {R"({"provider":3})", "provider", "OpenAiCompatible"},
      {R"({"provider":"gateway"})", "provider", "Auto"},
      {R"({"temperature":2})", "temperature", 1.5},
      {R"({"temperature":-1})", "temperature", 0},
      {R"({"timeout_ms":50})", "timeout_ms", 200},
      {R"({"timeout_ms":90000})", "timeout_ms", 60000},
      {R"({"timeout_ms":1500.5})", "timeout_ms", 60000},
      {R"({"openai_endpoint":" http://a "})", "openai_compat_endpoint", "http://a"},
      {R"({"openai_compat_endpoint":" ","openai_endpoint":"http://b"})", "openai_compat_endpoint", "http://a"},
      {R"({"openai_endpoint":"http://b\r\nX: 1"})", "openai_compat_endpoint", "http://a"},
      {R"({"model_name":"phi"})", "model_id", "phi"},
      {R"({"max_completion_tokens":9})", "max_completion_tokens", 512},
      {R"({"scrub_pii_before_remote":false})", "scrub_pii_before_remote", false},
      {"{", "model_id", "phi"}};
  for (const auto& [body, member, value] : cases)
    EXPECT_EQ(post_text(router, "/api/llm/config", body)["config"][member], value) << body;
  EXPECT_EQ(saved, llm.copy().config);

  EXPECT_EQ(post(router, "/api/llm/config")["persisted_to_vault"], true);
  vault_is_writable = false;
  EXPECT_EQ(post(router, "/api/llm/config")["persisted_to_vault"], false);
}

TEST_F(LlmRoutes, TheKeyIsNeverShownAndItsMaskMeansTheStoredOne) {
  const Json shown = post(router, "/api/llm/config", {{"api_key", " geheim "}})["config"];
  EXPECT_EQ(shown["api_key"], "********");
  EXPECT_EQ(get(router, "/api/llm/config"),
            (Json{{"config", shown}, {"last_report", nullptr}, {"total_llm_calls", 0}}));
  // Sending back the settings as shown, mask included, must not overwrite the key with asterisks.
  // The next request shows that a key with a line break is dropped as well.
  post(router, "/api/llm/config", shown);
  post(router, "/api/llm/config", {{"api_key", "x\r\nX-Injected: 1"}});
  EXPECT_EQ(saved.api_key, "geheim");

  // The mask stands for the stored key here too. The server replies 404, but the request it
  // recorded shows which key was sent.
  post(router, "/api/llm/verify", {{"provider", "openai"}, {"api_key", "********"}});
  EXPECT_EQ(openai.requests().at(0).header("authorization"), "Bearer geheim");
  // Unlike the mask, an empty text deletes the key, and without a key no mask is shown.
  EXPECT_EQ(post(router, "/api/llm/config", {{"api_key", ""}})["config"]["api_key"], "");
}

TEST_F(LlmRoutes, VerifyingOneProviderReportsItsFailureAndChangesNothing) {
  // A failed check is reported inside the reply, not as an HTTP error of the route. The model
  // "phi" applies to this check alone, as the unchanged configuration below proves.
  const Json report = post(router, "/api/llm/verify", {{"provider", "ollama"}, {"model_id", "phi"}});
  EXPECT_EQ(report["verified"], false);
  EXPECT_EQ(report["provider_tested"], "LocalOllama");
  EXPECT_EQ(report["endpoint_tested"], ollama.url() + "/api/chat");
  EXPECT_EQ(report["model_used"], "phi");
  EXPECT_THAT(report["error"].get<std::string>(), HasSubstr("404"));
  EXPECT_EQ(llm.copy().config, stand_in_config());
  EXPECT_EQ(post(router, "/api/llm/verify", {{"provider", "offline"}})["provider_tested"], "DeterministicNative");
}

TEST_F(LlmRoutes, VerifyingAutoNamesTheFirstServerThatAnswers) {
  // Servers are scripted from the least to the most preferred, so each new one displaces the last.
  // OpenAiCompatible ranks above Ollama here, while a real turn asks Ollama first.
  const auto tested = [&] { return get(router, "/api/llm/verify")["provider_tested"]; };
  EXPECT_EQ(tested(), "Auto -> DeterministicNative");
  // No model answered, so none is verified.
  const Json offline = get(router, "/api/llm/verify");
  EXPECT_EQ(offline["verified"], false);
  EXPECT_THAT(offline.value("error", ""), HasSubstr("Kein Sprachmodell hat geantwortet"));
  EXPECT_THAT(to_json(offline), Not(HasSubstr("erfolgreich")));
  ollama.on(kOllamaChat, ollama_says("Hallo"));
  EXPECT_EQ(tested(), "Auto -> LocalOllama");
  openai.on(kOpenAiChat, openai_says("Hallo"));
  EXPECT_EQ(tested(), "OpenAiCompatible");
  EXPECT_EQ(openai.requests().back().json()["max_tokens"], 64);
  EXPECT_EQ(openai.requests().back().json()["temperature"], 0.1);
  // A 503 is enough for the gateway to be named, whereas the 404 it gave before was passed over.
  gateway.on(kGatewayVerbalize, unavailable());
  EXPECT_EQ(tested(), "HalvoGatewayProxy (Remote-Upstream)");
  EXPECT_EQ(gateway.requests().back().header("x-api-key"), "tor");
}

TEST_F(LlmRoutes, TheProbeRecommendsTheBestServerThatIsThere) {
  const auto recommended = [&] { return get(router, "/api/llm/probe")["recommended_active_route"]; };
  // An answer that is not JSON does not make the server available.
  openai.on("GET /v1/models", StandInReply::text("<html>"));
  EXPECT_EQ(recommended(), "DeterministicNative (Offline Safe Mode)");
  // An object without a model list is enough for Ollama; the name shown is then the configured
  // model.
  ollama.on("GET /api/tags", StandInReply::text("{}"));
  EXPECT_EQ(recommended(), "LocalOllama (gemma3:4b)");
  // The id 1 is not text and is skipped, so the first usable model is "a".
  openai.on("GET /v1/models", StandInReply::text(R"({"data":[{"id":1},{"id":"a"},{"id":"b"}]})"));
  EXPECT_EQ(recommended(), "OpenAiCompatible (a)");
  // The two replies are used up in order, one per probe. Only an explicit upstream_configured of
  // false selects the first label; without that member the gateway counts as having a remote
  // model.
  gateway.on("GET /api/v1/oxel/llm-status", {StandInReply::json({{"upstream_configured", false}, {"llm_ready", true}}),
                                             StandInReply::json({{"llm_ready", true}})});
  EXPECT_EQ(recommended(), "HalvoGatewayProxy (Gateway Unified Engine + Graph)");
  EXPECT_EQ(recommended(), "HalvoGatewayProxy (Gateway Server/Remote LLM)");
  EXPECT_EQ(gateway.requests().back().header("x-api-key"), "tor");
}

class VerbalizerRoutes : public ::testing::Test {
 protected:
  VerbalizerRoutes() { mount_verbalizer_routes(router, verbalizer); }
  Json inspect(const Json& body, int status = 200) { return post(router, "/api/verbalizer/inspect", body, status); }
  Json state() { return get(router, "/api/verbalizer/inspect"); }

  Guarded<VerbalizerState> verbalizer{LockRank::Verbalizer};
  Router router;
};

TEST_F(VerbalizerRoutes, TheGoldenSuitePassesAndCountsItsRuns) {
  // The count is 1 before any POST, so mounting or reading has already run one verbalization.
  EXPECT_EQ(state()["total_verbalizations"], 1);
  const Json suite = inspect({{"action", "run_suite"}});
  ASSERT_EQ(suite["cases"].size(), 7);
  for (const Json& golden : suite["cases"]) EXPECT_EQ(golden["passed"], true) << golden;
  EXPECT_EQ(suite["pass_rate_pct"], 100);
  // The sixth case reports five audits, as many as there are cases before it. Moving or adding
  // cases changes this index and possibly these counts.
  EXPECT_THAT(suite["cases"][5]["verification_note_de"].get<std::string>(),
              StartsWith("Telemetrie erfasst 5 Audits, 1 Self-Healing-Eingriffe und 1 First-Third"));
  EXPECT_EQ(state()["last_report"]["model_id_audited"], "qwen2.5:3b");
  EXPECT_EQ(inspect({{"action", "golden_suite"}})["passed_cases"], 7);
}

TEST_F(VerbalizerRoutes, PresetsAndTheForcedToneFollowTheRequest) {
  EXPECT_EQ(inspect({{"preset_id", 7}})["payload"]["source_domain"], "HalvoKnowledgeGraph");
  // Text that names no preset still gets an answer with status 200 instead of an error.
  EXPECT_EQ(inspect({{"preset_id", "anything"}})["payload"]["untouchable_spans"][0], "x_1 = 3, x_2 = 4");

  const Json forced = inspect({{"action", "set_tone_override"}, {"tone", "companion"}});
  EXPECT_EQ(forced["payload"]["persona_directive"]["situation_mode"], "EmpatheticCompanion");
  // The stored override does not reach this plain inspection, although the next line shows that it
  // is still in place.
  EXPECT_EQ(inspect(Json::object())["tone_register_used"], "ExecutiveCrisp");
  EXPECT_EQ(state()["forced_tone_override"], "EmpatheticCompanion");
  // tone_register outranks tone even when it holds a number. Since 3 names no tone, the override
  // is cleared and "mentor" is not tried.
  inspect({{"action", "set_tone_override"}, {"tone_register", 3}, {"tone", "mentor"}});
  EXPECT_EQ(state()["forced_tone_override"], nullptr);
  // Actions are compared with their case, so this spelling is unknown although "run_suite" works.
  EXPECT_EQ(inspect({{"action", "Run_Suite"}}, 400)["error"], "Unknown /api/verbalizer/inspect action: Run_Suite");
}

TEST(ToneNames, ThePageAcceptsMoreOfThemThanTheInspectionRoute) {
  // parse_persona_slug trims, ignores case and knows short forms. parse_tone_register wants the
  // exact enumerator name, so "eXecutiveCrisp" fails by one letter's case.
  for (const char* slug : {"  KNAPP ", " executive", "eXecutiveCrisp"}) {
    EXPECT_EQ(parse_persona_slug(slug), ToneRegister::ExecutiveCrisp) << slug;
    EXPECT_EQ(parse_tone_register(slug), std::nullopt) << slug;
  }
  EXPECT_EQ(parse_tone_register("StrictBenchmarkLock"), ToneRegister::StrictBenchmarkLock);
  EXPECT_EQ(parse_persona_slug("auto"), std::nullopt);
}

}  // namespace
}  // namespace oxel::testing
