/*
 * Checks where the gateway settings come from, how they are cleaned and how the HTTP routes expose
 * them. Settings are read from the environment, may then be overlaid by a stored record, and can
 * be changed at run time through the config route. URLs are normalised and line breaks refused on
 * the way in, and the key is masked on the way out. The probe route reads the same shared
 * connection area that the fixture changes, then records its result there for the config route to
 * show.
 */
#include "gateway_fixture.h"
#include "halvo_bridge/routes.h"
#include "testing/routes.h"
#include "testing/sandbox.h"

namespace oxel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;

constexpr const char* kDefaultUrl = "http://127.0.0.1:9981";

TEST(GatewaySettings, TheFirstVariableThatIsSetDecidesEvenWhenBlank) {
  // A bare host gets a scheme and port, and also becomes the fallback. The password serves as the
  // key with its spaces kept.
  set_env("OXEL_HALVO_API_ADDR", "10.0.0.5");
  set_env("OXEL_WEB_PASSWORD", " passwort ");
  EXPECT_EQ(to_json(gateway_config_from_env()),
            R"({"gateway_url":"http://10.0.0.5:9981","fallback_url":"http://10.0.0.5:9981","api_key":" passwort ",)"
            R"("config_source":"ENV","auto_sync_llm_proxy":true,"compiled_default_url":"http://127.0.0.1:9981"})");

  set_env("OXEL_GATEWAY_URL", "  ");
  set_env("OXEL_API_KEY", "");
  set_env("OXEL_DEFAULT_GATEWAY_KEY", "vorgabe");
  const GatewayConnectionConfig settings = gateway_config_from_env();
  EXPECT_EQ(settings.gateway_url, kDefaultUrl);
  EXPECT_EQ(settings.config_source, GatewayConfigSource::DefaultLocal);
  EXPECT_EQ(settings.api_key, "vorgabe");
}

TEST(GatewaySettings, TheEnvironmentOverridesTheVault) {
  GatewayConnectionConfig settings = gateway_config_from_env();
  adopt_stored_gateway_settings(settings, settings_for(" "));
  EXPECT_EQ(settings.api_key, default_gateway_credential()) << "a record with a blank URL is ignored";

  // Precedence is decided per field: the URL comes from the record because no URL variable is set,
  // while the key variable beats the record's key.
  set_env("HALVO_API_KEY", "aus-der-umgebung");
  adopt_stored_gateway_settings(settings, settings_for("http://gespeichert:1"));
  EXPECT_EQ(settings.gateway_url, "http://gespeichert:1");
  EXPECT_EQ(settings.api_key, "aus-der-umgebung");

  // A blank variable still shuts out the stored URL. The source then reads Env, whereas
  // gateway_config_from_env reports DefaultLocal for a blank URL variable.
  set_env("OXEL_GATEWAY_URL", "");
  adopt_stored_gateway_settings(settings, settings_for("http://gespeichert:1"));
  EXPECT_EQ(settings.fallback_url, kDefaultUrl);
  EXPECT_EQ(settings.config_source, GatewayConfigSource::Env);
}

TEST(GatewaySettings, NoSourceCanInjectAHeader) {
  const std::string evil = "x\r\nX-Evil: 1";
  // The JSON form shows the key in clear, so comparing it before and after covers the key as well
  // as the URLs.
  const std::string untouched = to_json(gateway_config_from_env());
  for (const char* name : {"OXEL_GATEWAY_URL", "OXEL_GATEWAY_FALLBACK_URL", "OXEL_API_KEY"}) set_env(name, evil);

  GatewayConnectionConfig settings = gateway_config_from_env();
  GatewayConnectionConfig stored = settings_for(evil);
  stored.api_key = evil;
  adopt_stored_gateway_settings(settings, stored);
  EXPECT_FALSE(set_gateway_url(settings, evil, GatewayConfigSource::Cli));
  set_gateway_key(settings, evil);
  EXPECT_EQ(to_json(settings), untouched);
}

class GatewayRoutes : public ::testing::Test {
 protected:
  // The callbacks capture the fixture, so a test can flip vault_is_writable after mounting and the
  // next request sees it.
  GatewayRoutes() {
    mount_gateway_routes(router, connection,
                         {.set_model_proxy_endpoint = [this](const std::string& url) { proxy_urls.push_back(url); },
                          .save_vault = [this] { return vault_is_writable; }});
  }

  Json configure(const Json& changes) { return post(router, "/api/gateway/config", changes); }

  Json probe(const std::string& url, const std::string& fallback_url = "") {
    connection.lock()->gateway_settings = settings_for(url, fallback_url);
    return get(router, "/api/gateway/probe");
  }

  Guarded<ConnectionConfigArea> connection{LockRank::ConnectionConfig, connection_config_from_env()};
  Router router;
  Texts proxy_urls;
  bool vault_is_writable = true;
};

TEST_F(GatewayRoutes, ANewUrlIsNormalisedAndPassedToTheModelProxy) {
  Json reply = configure({{"url", "https://gateway.example/api/"}});
  // The path and trailing slash are dropped and the port is added; the fallback follows because
  // none was given.
  EXPECT_EQ(reply["config"]["gateway_url"], "https://gateway.example:9981");
  EXPECT_EQ(reply["config"]["fallback_url"], "https://gateway.example:9981");
  EXPECT_EQ(reply["config"]["config_source"], "Vault");
  EXPECT_EQ(reply["persisted_to_vault"], true);

  // Each of these must leave the settings as they were. In the first, a null gateway_url hides the
  // usable url beside it; in the last, 0 is not accepted as a boolean.
  for (const Json& unusable : {Json{{"gateway_url", nullptr}, {"url", "b"}}, Json{{"url", "b\r\nX: 1"}},
                               Json{{"url", " "}, {"fallback_url", "b\nc"}, {"auto_sync_llm_proxy", 0}}})
    EXPECT_EQ(configure(unusable), reply) << unusable;

  // A vault that cannot be written does not undo the change: the new addresses apply and the reply
  // says they were not persisted.
  vault_is_writable = false;
  reply = configure({{"url", "c"}, {"fallback_url", "d:1/"}, {"auto_sync_llm_proxy", false}});
  EXPECT_EQ(reply["config"]["fallback_url"], "http://d:1");
  EXPECT_EQ(reply["persisted_to_vault"], false);
  // One entry shows that neither the rejected changes nor the one with auto_sync_llm_proxy off
  // reached the model proxy.
  EXPECT_THAT(proxy_urls, ElementsAre("https://gateway.example:9981"));
}

TEST_F(GatewayRoutes, TheKeyIsNeverShownAndSurvivesItsMask) {
  EXPECT_EQ(configure({{"api_key", " neu "}})["config"]["api_key"], "********");
  const Json shown = get(router, "/api/gateway/config")["config"];
  EXPECT_EQ(shown["api_key"], "********");
  // A client may post back the whole config it was shown. The mask then means "unchanged",
  // otherwise the real key would be overwritten with asterisks.
  configure(shown);
  configure({{"api_key", "a\r\nb"}});
  EXPECT_EQ(connection.lock()->gateway_settings.api_key, "neu");
}

TEST_F(GatewayRoutes, TheProbeFallsBackToTheSecondAddress) {
  StandInServer gateway;
  gateway.on("GET /api/v1/health", StandInReply::json({{"counts", {{"documents", 12}, {"domain_facts", -1}}}}));
  // The second address is given without a scheme, yet the report names the full URL. The negative
  // fact count is shown as 0.
  const Json report = probe(refusing_url(), gateway.address());

  EXPECT_EQ(report["reachable"], true);
  EXPECT_EQ(report["active_endpoint_used"], gateway.url() + "/api/v1/health");
  EXPECT_THAT(report["status_message"].get<std::string>(), EndsWith(" ms • 12 Docs, 0 Fakten)"));
  EXPECT_EQ(get(router, "/api/gateway/config")["last_probe"], report);
  EXPECT_EQ(gateway.requests().at(0).header("x-api-key"), "geheim");
  EXPECT_EQ(gateway.requests().at(0).header("authorization"), "Basic YWRtaW46Z2VoZWlt");
}

TEST_F(GatewayRoutes, TheProbeSaysWhyTheGatewayIsNotReady) {
  const std::tuple<StandInReply, int, std::string> cases[] = {
      {StandInReply::text("", 403), 403, "erreichbar, aber Authentifizierung abgelehnt (HTTP 403"},
      {StandInReply::text("", 404), 404, "/api/v1/health nicht gefunden"},
      {StandInReply::text("", 503), 503, "/api/v1/health antwortete mit HTTP 503)"},
      {StandInReply::text("\xff"), 0, "antwortete mit HTTP 0)"},
      {StandInReply::raw("SSH-2.0\r\n"), 0, "antwortete mit HTTP 0)"}};
  for (const auto& [reply, status, reason] : cases) {
    StandInServer gateway;
    gateway.on("GET /api/v1/health", reply);
    // The fallback is the same address without a scheme and with a slash, so duplicates can only
    // be spotted after normalising.
    const Json report = probe(gateway.url(), gateway.address() + "/");
    EXPECT_EQ(report["reachable"], false);
    EXPECT_EQ(report["tcp_connected"], true);
    EXPECT_EQ(report["http_status_code"], status);
    EXPECT_THAT(report["status_message"].get<std::string>(), HasSubstr(reason));
    EXPECT_EQ(gateway.requests().size(), 1) << "one address, however it is spelt, is asked once";
  }

  const Json refused = probe(refusing_url());
  EXPECT_EQ(refused["tcp_connected"], false);
  EXPECT_EQ(refused["active_endpoint_used"], "offline-local-fallback");
  EXPECT_THAT(refused["status_message"].get<std::string>(), HasSubstr("Gateway nicht bereit (TCP-Verbindung zu 127."));
}

}  // namespace
}  // namespace oxel::testing
