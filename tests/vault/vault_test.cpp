/*
 * Checks how the program's areas are saved to, loaded from and restored out of one JSON file, the
 * vault. A Session builds the areas and makes round trips through real files: load writes edited
 * JSON and loads it, saved_text saves and reads back. Many tests take the JSON of a new session,
 * change some members, load it into another session and look at the areas, files or errors. What
 * restore_vault finds affects what a later save does with the same file, so the order of these
 * calls is part of what is tested.
 */
#include <gmock/gmock.h>

#include "halvo_bridge/integrity_tag.h"
#include "support/damaged_files.h"
#include "testing/routes.h"
#include "testing/sandbox.h"
#include "vault/routes.h"

namespace oxel::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Relative, so it lies in the running test's sandbox, which is the working directory.
constexpr const char* kPath = ".oxel_local_vault.json";

/// The areas of one run of the program.
struct Session {
  Guarded<GraphCacheArea> cache{LockRank::GraphCache, seed_graph_cache()};
  Guarded<PolicyArea> policy{LockRank::Policy, seed_policy()};
  Guarded<OpenLoopsArea> loops{LockRank::OpenLoops, seed_open_loops()};
  Guarded<GoalsArea> goals{LockRank::NorthStarGoals, seed_north_star_goals()};
  Guarded<RelationshipCadenceEngine> cadence{LockRank::RelationshipCadence, seed_relationship_cadence()};
  Guarded<ConnectionConfigArea> connection{LockRank::ConnectionConfig, connection_config_from_env()};
  Guarded<LlmArea> llm{LockRank::Llm};
  // Declared after the areas that it is built from, because members are initialised in the order
  // of declaration.
  VaultAreas areas{cache, policy, loops, goals, cadence, connection, llm};

  // Uses a file of its own, so looking at the state does not touch the one at kPath.
  std::string saved_text() const { return read_file(save_vault(areas, "copy.json").value().vault_file_path).value(); }
  Result<VaultOperationReport> load(const Json& vault) const {
    return load_vault(areas, write_sandbox_file("edited.json", to_json(vault)));
  }
};

Json seed_vault() { return parse_json(Session().saved_text()).value(); }

TEST(Vault, EveryAreaSurvivesSaveAndLoad) {
  Json vault = seed_vault();
  vault["cached_graph_nodes"] = {{"key", LocalGraphNode{.node_id = "id", .statement = "„a“\n\"b\""}}};
  // The sum is 0.30000000000000004 and needs 17 significant digits, so a number shortened on its
  // way would fail the comparison at the end.
  vault["policy_vector"]["precision_depth"] = 0.1 + 0.2;
  vault["hard_rules"]["r"] = HardPolicyRule{"r", "allergy", "Keine Nüsse", 3};
  vault["active_safe_twin"] = "pimo_kids_safe_twin";
  // Erased seeds must stay away after loading: the file's maps replace those of the session and
  // are not merged into them.
  vault["episodic_loops"].erase("loop_quendo_math_exam");
  vault["north_star_goals"].erase("GOAL_CORE_FOCUS_Q4");
  vault["relationship_cadence"]["meaningful_turns_count"] = 40;
  vault["llm_config"]["api_key"] = "model-key";
  vault["gateway_config"]["api_key"] = "gateway-key";

  const Session session;
  // The tag in the file was made before the edits above, and loading reports it as written.
  EXPECT_EQ(session.load(vault).value().snapshot_integrity_hash, vault["snapshot_integrity_hash"]);
  const std::string text = session.saved_text();
  EXPECT_EQ(session.saved_text(), text);
  Json saved = parse_json(text).value();
  // Saving computes a new tag over the edited content, so the tags differ and are levelled before
  // the rest is compared.
  saved["snapshot_integrity_hash"] = vault["snapshot_integrity_hash"];
  EXPECT_EQ(saved, vault);
}

TEST(Vault, TheTagCoversTheFourMapsAndNothingElse) {
  Json vault = seed_vault();
  for (const char* map : {"cached_graph_nodes", "episodic_loops", "north_star_goals"}) vault[map] = Json::object();
  // A rule may also be given as an array of its fields in order. The tag is nevertheless computed
  // over the form with named fields, as the expected text below shows, with the rules as the
  // second of four maps.
  vault["hard_rules"]["r"] = Json::array({"r", "c", "t", 3, true});
  const Session session;
  ASSERT_TRUE(session.load(vault));
  EXPECT_EQ(
      save_vault(session.areas).value().snapshot_integrity_hash,
      vault_integrity_tag(
          R"([{},{"r":{"rule_id":"r","category":"c","constraint_text":"t","created_at_turn":3,"active":true}},{},{}])",
          1'800'000'000));
}

TEST(Vault, AFileThatFailsChangesNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"hard_rules": null})", "missing field `hard_rules`"},
      {R"({"gateway_config": {"api_key": null}})", "missing field `api_key`"},
      {R"({"llm_config": {"provider": "ollama"}})", "unknown variant `ollama`"},
      {R"({"llm_config": {"model_name": "x"}})", "duplicate field `model_id`"},
      {R"({"policy_vector": [1]})", "invalid length 1, expected struct PersonalPolicyVector with 7 elements"},
      {"[]", "invalid length 0, expected struct OxelPersistentVaultSnapshot with 12 elements"},
  };
  const Session session;
  // This text holds every area, so one comparison covers them all.
  const std::string before = session.saved_text();
  for (const auto& [patch, error] : cases) {
    Json vault = seed_vault();
    vault["cached_graph_nodes"] = Json::object();
    // In a merge patch null removes a member, so {"hard_rules": null} tests a missing field. An
    // array replaces its target whole, so "[]" tests a vault without elements. Adding model_name
    // beside the model_id already there counts as giving the same field twice.
    vault.merge_patch(Json::parse(patch));
    EXPECT_THAT(session.load(vault).error(), StartsWith(std::string("Invalid vault JSON: ") + error));
    EXPECT_EQ(session.saved_text(), before);
  }
}

TEST(Vault, MissingSettingsComeFromTheEnvironmentAndPlaceholdersArePurged) {
  const LocalGraphNode canned{.statement = "Hey! Schön, dass du da bist."};
  const Json none = Json::object();
  // Ten of the twelve elements; the settings of the model and the gateway are absent and have to
  // come from the environment.
  const Json ten_elements = Json::array({"", 0, "", Json{{"halvo_synced_1", canned}}, PersonalPolicyVector(), none, "",
                                         none, none, RelationshipCadenceEngine()});
  // Built before the variables are set, so their values can only get in through loading.
  const Session session;
  set_env("OXEL_LLM_TIMEOUT_MS", "77");
  set_env("OXEL_GATEWAY_FALLBACK_URL", "http://fallback:1");
  // The report counts the node that was in the file, although the purge leaves the map empty.
  EXPECT_EQ(session.load(ten_elements).value().cached_nodes_count, 1u);
  EXPECT_EQ(session.cache.lock()->node_map.size(), 0u);
  EXPECT_EQ(session.llm.lock()->config.timeout_ms, 77u);
  EXPECT_EQ(session.connection.lock()->gateway_settings.fallback_url, "http://fallback:1");
}

TEST(Vault, TheEnvironmentWinsOverTheFile) {
  Json vault = seed_vault();
  vault["llm_config"] = {{"openai_endpoint", "http://saved"}, {"model_id", "saved"}};
  vault["gateway_config"]["gateway_url"] = "http://saved:1";
  const Session session;
  // Variables stay set from one call to the next, so each expectation below builds on those before
  // it and their order matters.
  const auto loaded_with = [&](const char* variable, const char* value) {
    set_env(variable, value);
    EXPECT_TRUE(session.load(vault));
    return session.llm.lock()->config;
  };
  EXPECT_EQ(loaded_with("OXEL_LLM_MODEL", "env").model_id, "env");
  // A blank variable counts as not set, so the saved value stays. Two lines on, a blank
  // OXEL_OPENAI_COMPAT_ENDPOINT likewise gives way to OXEL_OPENAI_ENDPOINT, which it beats once it
  // has a value.
  EXPECT_EQ(loaded_with("OXEL_OPENAI_ENDPOINT", " ").openai_compat_endpoint, "http://saved");
  EXPECT_EQ(loaded_with("OXEL_OPENAI_ENDPOINT", "http://a").openai_compat_endpoint, "http://a");
  EXPECT_EQ(loaded_with("OXEL_OPENAI_COMPAT_ENDPOINT", " ").openai_compat_endpoint, "http://a");
  EXPECT_EQ(loaded_with("OXEL_OPENAI_COMPAT_ENDPOINT", "http://b").openai_compat_endpoint, "http://b");
  // With automatic sync the proxy follows the gateway, whatever its own variable says.
  EXPECT_EQ(loaded_with("OXEL_HALVO_PROXY_ENDPOINT", "http://proxy").halvo_proxy_endpoint, "http://saved:1");
  EXPECT_EQ(loaded_with("OXEL_GATEWAY_URL", "http://env:2").halvo_proxy_endpoint, "http://env:2");
}

TEST(Vault, TheRouteSavesPrivatelyAndNamesWhatFailed) {
  const Session session;
  Router router;
  mount_vault_routes(router, session.areas, {[] { return Path("data"); }, {"data/keyring.json"}});
  const auto error_of = [&](const Json& body) {
    return post(router, "/api/vault/persist", body, 400).value("error", "");
  };

  // The folder has to exist first, because the route refuses a path into a missing one, as
  // "new/v.json" shows below.
  ensure_directory("data").value();
  // Only the lower-case "load" loads; "LOAD" saves like a request without an op.
  Json report = post(router, "/api/vault/persist", {{"op", "LOAD"}, {"path", "data/v.json"}});
  EXPECT_EQ(report["operation"], "ATOMIC_DISK_SAVE");
  EXPECT_EQ(report["bytes_on_disk"], size_of_file("data/v.json").value());
  EXPECT_EQ(std::filesystem::status("data/v.json").permissions(), std::filesystem::perms(0600));

  // Broken JSON is refused and does not fall back to a save, as an empty object would.
  post_text(router, "/api/vault/persist", R"({"op": "load")", 400);
  EXPECT_THAT(post(router, "/api/vault/persist", {{"op", "load"}}, 404).value("error", ""),
              StartsWith("Could not read vault file .oxel_local_vault.json: "));
  EXPECT_EQ(error_of({{"path", repeat("a/", 5000)}}), "Vault path is too long");
  EXPECT_THAT(error_of({{"path", "data/keyring.json"}}), HasSubstr("another part"));
  EXPECT_THAT(error_of({{"path", "new/v.json"}}), StartsWith("Vault path new/v.json must name a .json file"));
  // A refused path must not leave its folder behind.
  EXPECT_FALSE(path_exists("new"));

  ASSERT_TRUE(save_vault(session.areas, "new/folder/v.json"));  // Given in code, a path may name a new directory.
  // The parent in this path is a regular file, so the temporary file cannot be created.
  EXPECT_THAT(save_vault(session.areas, "new/folder/v.json/x").error(),
              StartsWith("Failed writing temp vault new/folder/v.json/x.tmp: "));
  // Here the temporary file can be written beside the directory "new", but a file cannot be
  // renamed onto a directory.
  EXPECT_THAT(save_vault(session.areas, "new").error(), StartsWith("Failed atomic rename new.tmp -> new: "));
}

TEST(Vault, TheFirstSaveOverADamagedFileSetsItAside) {
  write_sandbox_file(kPath, "{ damaged");
  const Session session;
  restore_vault(session.areas);
  // Saving to another path leaves the damaged file where it is; only a save onto it moves it.
  ASSERT_TRUE(save_vault(session.areas, "elsewhere.json"));
  EXPECT_EQ(read_file(kPath), "{ damaged");

  // The absolute path names the same file as the relative one and must be recognised as such.
  ASSERT_TRUE(save_vault(session.areas, sandbox() / kPath));
  // The second save replaces a sound vault and must not set it aside; otherwise the newest kept
  // file below would not be the damaged one.
  ASSERT_TRUE(save_vault(session.areas));
  EXPECT_EQ(read_file(damaged_files_kept().back().kept_as), "{ damaged");
  EXPECT_TRUE(load_vault(session.areas));
}

TEST(Vault, ADirectoryAtTheVaultPathStaysWhereItIs) {
  // Writing a file below kPath makes kPath itself a directory.
  const Path inner = write_sandbox_file(Path(kPath) / "inner", "");
  const Session session;
  restore_vault(session.areas);
  EXPECT_FALSE(save_vault(session.areas));
  EXPECT_TRUE(is_file(inner));
}

// Neither a vault that is not there yet nor one below a folder that is not there is worth a warning.
TEST(Vault, AMissingVaultStartsFreshWithoutAWarning) {
  write_sandbox_file("plain", "a file where a folder could be");
  // The last path runs through a regular file, for which the system reports another error than for
  // a missing folder; both count as a missing vault.
  for (const char* path : {kPath, "folder/v.json", "plain/v.json"}) {
    const Session session;
    session.connection.lock()->vault_file_path = path;
    ::testing::internal::CaptureStderr();
    restore_vault(session.areas);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << path;
    EXPECT_FALSE(session.connection.lock()->damaged_vault_path) << path;
  }
}

// A read that the system fails does not make the vault damaged: it is neither moved nor replaced, not even once the
// failure has passed, until it has been loaded.
TEST(Vault, AVaultThatFailsToReadIsReplacedByNoSaveUntilItIsLoaded) {
  const std::string sound = Session().saved_text();
  write_unreadable_sandbox_file(kPath);
  const Session session;
  ::testing::internal::CaptureStderr();
  restore_vault(session.areas);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("wurde nicht geladen"));
  // From here on a sound vault can be read at this path, yet the session still refuses to save
  // over it.
  std::filesystem::remove(kPath);
  write_sandbox_file(kPath, sound);

  EXPECT_THAT(save_vault(session.areas).error(), HasSubstr("could not be read at start-up"));
  EXPECT_EQ(read_file(kPath), sound);
  ASSERT_TRUE(save_vault(session.areas, "elsewhere.json"));
  // Loading is what lifts the refusal; the save to another path above was never barred.
  ASSERT_TRUE(load_vault(session.areas));
  EXPECT_TRUE(save_vault(session.areas));
  const std::vector<Path> entries = list_directory(sandbox()).value();
  // A name that goes on after kPath with a point would be a copy set aside or a leftover temporary
  // file.
  for (const Path& entry : entries)
    EXPECT_FALSE(entry.filename().native().starts_with(std::string(kPath) + ".")) << entry;
}

// Root writes whatever the permission bits say, so a directory in the place of the temporary file stops the save.
TEST(Vault, AFailedSaveIsReportedAndKeepsTheOldFile) {
  const Session session;
  Router router;
  mount_vault_routes(router, session.areas, {[] { return Path("data"); }, {}});
  EXPECT_EQ(post(router, "/api/vault/persist")["operation"], "ATOMIC_DISK_SAVE");
  const std::string before = read_file(kPath).value();
  // Makes the session differ from the file, so a save that went through would show in the last
  // comparison.
  session.policy.lock()->hard_rules["r"] = HardPolicyRule{"r", "allergy", "Keine Nüsse", 3};
  ensure_directory(with_suffix(kPath, ".tmp")).value();

  // A failing disk operation is answered with 500, while a path that the route refuses gets 400.
  const Json reply = post(router, "/api/vault/persist", Json::object(), 500);
  EXPECT_THAT(reply.value("error", ""), StartsWith("Failed writing temp vault .oxel_local_vault.json.tmp: "));
  EXPECT_FALSE(reply.contains("operation"));
  EXPECT_EQ(read_file(kPath), before);
}

}  // namespace
}  // namespace oxel::testing
