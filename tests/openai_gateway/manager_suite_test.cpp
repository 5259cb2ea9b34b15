/*
 * Sends requests to the manager's routes through a router and checks both the JSON that comes back
 * and the state behind it. Most cases run on the shared fixture, whose state is seeded from a
 * keystore, so seeding a second time from the same keystore shows what a restart would keep.
 * Bodies are posted as built JSON or as raw text, the latter so that broken JSON and wrong types
 * get through to the route as well. The first two tests need no router: they look at the seeding
 * of the master key and at the shortened form of a token.
 */
#include "hub.h"
#include "testing/sandbox.h"

namespace oxel::testing {
namespace {

using ::testing::MatchesRegex;
using Manager = Hub;

TEST(MasterKey, ComesFromTheKeystoreAndOtherwiseFromItsSetting) {
  const std::string configured = "sk-oxel-local-from-the-setting";
  const std::string kept = "sk-oxel-local-0123456789";
  set_env("OXEL_MASTER_API_KEY", configured);
  set_env("OXEL_CURSOR_TOKEN", "sk-my-own-token-for-the-editor");
  KeystoreHandle keystore = load_keystore();
  // Of the four stored keys only the first is kept: it starts with sk-oxel-local- and has 24
  // characters. The third has 23, the fourth has another prefix, and kMasterKey is turned down
  // although its form is right, so these three give way to the key from the environment.
  for (const auto& [stored, expected] : {std::pair{kept, kept},
                                         {kMasterKey, configured},
                                         {"sk-oxel-local-012345678", configured},
                                         {"sk-other-0123456789abcdefghij", configured}}) {
    ASSERT_TRUE(store_secret(keystore, "local_openai_api_key", stored));
    ManagerSuiteState state = seed_manager_suite(keystore);
    EXPECT_TRUE(check_chat_api_key(state.scoped_api_keys, "Bearer " + expected)) << stored;
    EXPECT_FALSE(check_chat_api_key(state.scoped_api_keys, "Bearer " + kMasterKey));
    // The keystore is loaded afresh here, so this also proves that seeding saved the key it chose
    // in place of the one it turned down.
    EXPECT_EQ(lookup_secret(load_keystore(), "local_openai_api_key"), expected);
    EXPECT_EQ(state.scoped_api_keys.at(2).token_secret, "sk-my-own-token-for-the-editor");
  }
}

// How much is shown depends on the length: 18 characters give only dots, 20 give the first four,
// 24 the last four as well. With our prefix, the prefix is the head, so 30 characters show it
// alone and 34 add the last four. An umlaut takes two bytes in UTF-8, so a cut by bytes could
// split one.
TEST(TokenPreview, ShortensByWholeCharacters) {
  // Never the whole secret: a key from the environment need not have our prefix, nor the usual length.
  const std::pair<const char*, const char*> previews[] = {
      {"123456789012345678", "..."},
      {"12345678901234567890", "1234..."},
      {"123456789012345678901234", "1234...1234"},
      {"sk-oxel-local-12345678901234567890", "sk-oxel-local-...7890"},
      {"sk-oxel-local-1234", "..."},
      {"sk-oxel-local-1234567890123456", "sk-oxel-local-..."},
      {"äöüäöüäöüäöüäöüäöüäöüäöüß", "äöüä...äöüß"},
  };
  for (const auto& [token, preview] : previews) EXPECT_EQ(token_preview(token), preview) << token;
}

TEST_F(Manager, ShowsATokenOnlyWhenItIsCreated) {
  const Json created = post(router, "/api/manager/keys/create", {{"app_name", "My-App 2!"}});
  EXPECT_EQ(created["created_key"]["key_id"], "key_scoped_5");
  // "My-App 2!" goes into the token in lower case and without its hyphen, blank and exclamation
  // mark.
  EXPECT_THAT(created["created_key"]["token_secret"].get<std::string>(), MatchesRegex("sk-oxel-myapp2-[0-9a-f]{32}"));
  EXPECT_EQ(created["snapshot"], view());
  EXPECT_EQ(view()["master_local_api_key"], "sk-oxel-local-...c4e6");
  // The copy holds the real secrets, so searching the whole text of the view for them finds a leak
  // in whatever field it occurs.
  for (const ScopedApiKey& key : manager.copy().scoped_api_keys)
    EXPECT_FALSE(to_json(view()).contains(key.token_secret)) << key.key_id;

  std::vector<ScopedApiKey> after_restart = seed_manager_suite(keystore).scoped_api_keys;
  // The same name on a newly seeded list must give another secret, or a token could be worked out
  // from the name.
  EXPECT_NE(created["created_key"]["token_secret"], create_scoped_key(after_restart, "My-App 2!", {}, 0).token_secret);
  // A restart forgets the key, so it was in no keyring; nor is the master key, which this keystore keeps in its file.
  EXPECT_EQ(created["created_key"]["stored_in_os_keyring"], false);
  EXPECT_FALSE(std::ranges::any_of(after_restart, &ScopedApiKey::stored_in_os_keyring));
  EXPECT_EQ(std::ranges::count(after_restart, created["created_key"]["token_secret"].get<std::string>(),
                               &ScopedApiKey::token_secret),
            0);
}

TEST_F(Manager, ANewKeyTakesDefaultsForWhatItCannotUse) {
  // An app_name of the wrong type still outranks app_label and leads to the default name. Broken
  // JSON gives the default scopes, an empty list gives chat.completions alone, and entries that
  // are not text are dropped. A rate of 3 is raised to 10, a negative one becomes 60, and
  // 4294967296 is held at the largest 32-bit number.
  const std::tuple<std::string, std::string, Json> cases[] = {
      {R"({"app_name":5,"app_label":"Other"})", "app_label", "External OpenAI App"},
      {R"({"app_label":"Other"})", "app_label", "Other"},
      {"{", "scopes", Texts{"chat.completions", "vault.read"}},
      {R"({"scopes":[]})", "scopes", Texts{"chat.completions"}},
      {R"({"scopes":["a",1,"b"]})", "scopes", Texts{"a", "b"}},
      {R"({"rate_limit_per_min":3})", "rate_limit_per_min", 10},
      {R"({"rate_limit_per_min":-5})", "rate_limit_per_min", 60},
      {R"({"rate_limit_per_min":4294967296})", "rate_limit_per_min", 4294967295}};
  for (const auto& [body, member, value] : cases)
    EXPECT_EQ(post_text(router, "/api/manager/keys/create", body)["created_key"][member], value) << body;
}

TEST_F(Manager, RefusesKeysBeyondItsBound) {
  // Starts from the seeded count, so the test holds however many keys the seed brings.
  for (std::size_t count = manager.lock()->scoped_api_keys.size(); count < 256; ++count)
    post(router, "/api/manager/keys/create", {{"app_name", repeat("ü", 300)}});
  // The label is cut to 200 characters, which are 400 bytes here.
  EXPECT_EQ(view()["scoped_api_keys"].back()["app_label"], repeat("ü", 200));
  EXPECT_EQ(post(router, "/api/manager/keys/create", {}, 400)["error"],
            "Es gibt schon 256 Schlüssel; weitere lassen sich nicht anlegen.");
  EXPECT_EQ(manager.lock()->scoped_api_keys.size(), 256);
}

TEST_F(Manager, SwitchesFollowOnlyExactValues) {
  // The cases share one state and run in order. The text "true" leaves the key off and a real true
  // turns it on; a connector that was just switched off is on again after 0, since 0 is not false.
  // A device_form_factor of the wrong type still hides a valid mode, and "Mobile" matches no mode,
  // so both give the desktop.
  const std::tuple<std::string, std::string, std::string, Json> cases[] = {
      {"keys/toggle", R"({"key_id":"key_cursor_ide","active":"true"})", "/scoped_api_keys/2/active", false},
      {"keys/toggle", R"({"key_id":"key_cursor_ide","active":true})", "/scoped_api_keys/2/active", true},
      {"keys/toggle", "{}", "/scoped_api_keys/0/active", true},
      {"mcp/toggle-connector", R"({"connector_id":"mcp_git_repos","enabled":false})", "/mcp_connectors/1/enabled",
       false},
      {"mcp/toggle-connector", R"({"connector_id":"mcp_git_repos","enabled":0})", "/mcp_connectors/1/enabled", true},
      {"mcp/toggle-satellite", R"({"node_id":"sat_field_rover_01","authorized":false})", "/mcp_satellites/2/authorized",
       false},
      {"device-mode", R"({"mode":"voice"})", "/device_form_factor", "VOICE_SPATIAL_FULLSCREEN"},
      {"device-mode", R"({"device_form_factor":1,"mode":"voice"})", "/device_form_factor", "DESKTOP_SPLIT_PANE"},
      {"device-mode", R"({"mode":"MOBILE_BOTTOM_SHEET"})", "/device_form_factor", "MOBILE_BOTTOM_SHEET"},
      {"device-mode", R"({"mode":"Mobile"})", "/device_form_factor", "DESKTOP_SPLIT_PANE"}};
  for (const auto& [route, body, pointer, value] : cases)
    EXPECT_EQ(post_text(router, "/api/manager/" + route, body).at(Json::json_pointer(pointer)), value) << body;
}

TEST_F(Manager, TheTrailKeepsTheFiftyNewestEntries) {
  // The newest entry comes first. Of 52 turns, 1 and 2 drop out, so the last place belongs to turn
  // 3; the query of turn 52 has 102 characters and is cut to 80.
  for (int turn = 1; turn <= 52; ++turn) audit(repeat("ü", 50 + turn), std::to_string(turn));
  const Json trail = view()["audit_trail"];
  ASSERT_EQ(trail.size(), 50);
  EXPECT_EQ(trail[0]["entry_id"], "audit_1800000000_51");
  EXPECT_EQ(trail[0]["query_preview"], repeat("ü", 80));
  EXPECT_EQ(trail[49]["answering_container"], "3");
}

}  // namespace
}  // namespace oxel::testing
