/*
 * Exercises the desktop routes for the keyring, the autostart entry and the status against real
 * files in a sandbox. The fixture owns the state that the routes work on, so a test posts a
 * request and then looks at the reply, at that state or at the file on disk. Tests of a damaged or
 * unreadable keystore prepare the file first and then call restart(), which loads it. Others make
 * a save or the system's keyring fail and check that the reply admits it and that no secret is
 * lost.
 */
#include "os_integration/routes.h"

#include <gmock/gmock.h>

#include "support/damaged_files.h"
#include "support/process.h"
#include "testing/routes.h"
#include "testing/sandbox.h"

namespace oxel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class Desktop : public ::testing::Test {
 protected:
  // The first callback records the model keys that the routes pass on; the second gives the
  // arguments that the autostart entry has to repeat, one of them with a blank in it.
  Desktop() {
    mount_desktop_routes(router,
                         {session, vault_path, keystore, [this](const std::string& key) { model_keys.push_back(key); },
                          [] {
                            return Texts{"--edition", "pimo", "--vault-path", "/home/my data/v.json"};
                          }});
  }

  Json keyring(std::string_view action, std::string_view key, std::string_view secret = "", int status = 200) {
    return post(router, "/api/desktop/keyring", {{"action", action}, {"key", key}, {"secret", secret}}, status);
  }
  Json autostart(const Json& body, int status = 200) { return post(router, "/api/desktop/autostart", body, status); }
  Json status() { return get(router, "/api/desktop/status"); }
  // Replaces the handle by a newly loaded one, as a new start of the program would, so whatever
  // was held only in memory is gone.
  void restart() { *keystore.lock() = load_keystore(); }

  Guarded<SphereSession> session{LockRank::SphereSession};
  Guarded<std::string> vault_path{LockRank::ConnectionConfig, "vault.json"};
  Guarded<KeystoreHandle> keystore{LockRank::Keystore, load_keystore()};
  Texts model_keys;
  Router router;
  // Both paths are spelt out here and not asked of the code, so a change of place, after which
  // users' files would no longer be found, makes the tests fail.
  const Path keystore_file = sandbox() / ".local/share/oxel/keyring.json";
  const Path entry_file = sandbox() / ".config/autostart/app.oxel.Oxel.desktop";
};

TEST_F(Desktop, SecretsOutliveARestartInAPrivateFileUntilDeleted) {
  // Keys are trimmed: " pin " is stored as "pin", and "pin " finds it later, though the reply
  // repeats the key as it was sent.
  EXPECT_EQ(keyring("store", " pin ", "geheim")["message"],
            "Secret 'pin' sealed in LocalProtectedKeystore (0600 permissions + BLAKE3 integrity).");
  keyring("store", "empty", "");
  EXPECT_EQ(std::filesystem::status(keystore_file).permissions(), std::filesystem::perms(0600));
  EXPECT_FALSE(read_file(keystore_file).value().contains("geheim"));
  // Nothing else may be left in the folder, such as the temporary file of a save.
  EXPECT_THAT(list_directory(keystore_file.parent_path()).value(), ElementsAre(keystore_file));

  restart();
  EXPECT_EQ(keyring("retrieve", "pin "), Json({{"found", true}, {"key", "pin "}, {"secret", "geheim"}}));
  EXPECT_EQ(keyring("retrieve", "empty")["secret"], "");
  EXPECT_EQ(keyring("delete", "pin")["deleted"], true);
  EXPECT_EQ(keyring("delete", "pin")["deleted"], false);
  restart();
  // A missing secret reads as null, which keeps it apart from a stored empty one, which reads as
  // "".
  EXPECT_EQ(keyring("retrieve", "pin")["secret"], nullptr);
  EXPECT_EQ(status()["stored_secret_keys"], Json::array({"empty"}));
}

TEST_F(Desktop, TheParentsPinIsNeitherShownNorChangedHere) {
  // Written straight into the keystore, since the route refuses this key.
  ASSERT_TRUE(store_secret(*keystore.lock(), kParentPinKey, "pbkdf2-sha256$1$00$00"));
  // The blanks around the key matter: a guard that compared the key before trimming it would let
  // the request through to the parents' PIN.
  for (const char* action : {"retrieve", "delete", "store"})
    EXPECT_THAT(keyring(action, " pimo_parent_pin ", "pbkdf2-sha256$1$11$11", 403).dump(),
                ::testing::Not(HasSubstr("pbkdf2")))
        << action;
  EXPECT_EQ(lookup_secret(*keystore.lock(), kParentPinKey), "pbkdf2-sha256$1$00$00");
}

TEST_F(Desktop, OnlyModelKeysReachTheModelSettings) {
  // A store without a key counts as one for the model key, so "first" is passed on just like
  // "third", while "second" under another name is not.
  post(router, "/api/desktop/keyring", {{"action", "store"}, {"secret", "first"}});
  keyring("store", "other", "second");
  keyring("store", "cloud_api_key", "third");
  EXPECT_THAT(model_keys, ElementsAre("first", "third"));
  EXPECT_EQ(keyring("store", "  ", "x", 400)["error"], "Secret key must not be empty");
  keyring("burn", "k", "", 404);
}

TEST_F(Desktop, TheDefaultActionUnlocksTheCompanyVault) {
  session.lock()->biometric_unlocked_company = false;
  // Broken JSON must not pass for an empty body, because an empty body means the default action,
  // which unlocks the vault.
  post_text(router, "/api/desktop/keyring", "{broken", 400);
  EXPECT_EQ(status()["company_vault_ticket_present"], false);
  EXPECT_EQ(post(router, "/api/desktop/keyring")["keyring_report"]["key"], "company_vault_hardware_ticket");
  EXPECT_EQ(status()["company_vault_ticket_present"], true);
  EXPECT_EQ(status()["company_vault_unlocked"], true);
}

TEST_F(Desktop, ADamagedKeystoreIsSetAsideAndNotOverwritten) {
  // The text breaks off inside a string, so it cannot be parsed.
  write_sandbox_file(keystore_file, R"({"version": 1, "entries": {"precious)");
  ::testing::internal::CaptureStderr();
  restart();
  const std::string kept_as = damaged_files_kept().back().kept_as;
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr(kept_as));
  // This save writes a new file at the old path, which is the moment when the damaged content
  // would be lost had it not been moved.
  keyring("store", "new", "x");
  EXPECT_THAT(read_file(kept_as).value(), HasSubstr("precious"));
}

TEST_F(Desktop, ADirectoryInPlaceOfTheKeystoreIsSetAside) {
  // Writing a file below the keystore's path turns that path into a directory.
  write_sandbox_file(keystore_file / "inner", "kept");
  ::testing::internal::CaptureStderr();
  restart();
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("Die Datei ist beschädigt"));
  keyring("store", "pin", "geheim");
  restart();
  EXPECT_EQ(keyring("retrieve", "pin")["secret"], "geheim");
  const Texts kept = {"kept"};
  Texts found;
  const std::vector<Path> entries = list_directory(keystore_file.parent_path()).value();
  // The directory now has another name, so its inner file is looked for in whatever folders lie
  // beside the new keystore; exactly one may turn up.
  for (const Path& entry : entries)
    if (is_folder(entry)) found.push_back(read_file(entry / "inner").value());
  EXPECT_EQ(found, kept);
}

// A read that the system fails does not make the file missing: its secrets were never loaded, so no save may replace
// it, not even once the failure has passed.
TEST_F(Desktop, AKeystoreThatFailsToReadIsNeitherSetAsideNorReplaced) {
  write_unreadable_sandbox_file(keystore_file);
  ::testing::internal::CaptureStderr();
  restart();
  EXPECT_THAT(::testing::internal::GetCapturedStderr(),
              HasSubstr("wird nicht überschrieben, bis sie sich lesen lässt"));
  std::filesystem::remove(keystore_file);
  write_sandbox_file(keystore_file, "precious");
  EXPECT_THAT(keyring("store", "pin", "x", 400)["error"], HasSubstr("could not be read at start-up"));
  EXPECT_EQ(read_file(keystore_file), "precious");
  // Neither a copy set aside nor a temporary file may appear beside it.
  EXPECT_THAT(list_directory(keystore_file.parent_path()).value(), ElementsAre(keystore_file));
}

// Root writes whatever the permission bits say, so a directory in the place of the temporary file stops the save.
TEST_F(Desktop, AFailedSaveIsNeverReportedAsSuccessAndKeepsTheFile) {
  keyring("store", "pin", "geheim");
  const std::string before = read_file(keystore_file).value();
  ensure_directory(with_suffix(keystore_file, ".tmp")).value();
  EXPECT_THAT(keyring("delete", "pin", "", 500)["error"], StartsWith("write keystore: "));
  // The failed delete must not take effect in memory either, or the running program and the file
  // would disagree until the next start.
  EXPECT_EQ(keyring("retrieve", "pin")["found"], true);
  // A model key is passed on only once it is saved; otherwise the settings would use a key that
  // the next start does not know.
  keyring("store", "cloud_api_key", "x", 500);
  EXPECT_TRUE(model_keys.empty());
  EXPECT_EQ(read_file(keystore_file), before);
}

TEST_F(Desktop, AFailingOsKeyringIsNeitherCreditedNorTakenForCleared) {
  // The fake program answers a lookup with "stale" and fails on any other call, since the test in
  // brackets is then false.
  install_fake_program("secret-tool", R"([ "$1" = lookup ] && echo stale)");
  keystore.lock()->backend = KeyringBackend::FreedesktopSecretService;
  // The reply names the place where the secret really went, which is the local file after the
  // system's keyring failed.
  EXPECT_EQ(keyring("store", "pin", "fresh")["backend"], "LocalProtectedKeystore");
  EXPECT_EQ(keyring("retrieve", "pin")["secret"], "fresh");
  // The old copy is still in the system's keyring, so a reported success would be untrue: a later
  // lookup could bring it back.
  EXPECT_THAT(keyring("delete", "pin", "", 400)["error"], StartsWith("clear OS keyring"));
}

TEST_F(Desktop, AutostartEntriesAreValidWhateverThePath) {
  // Without a path the entry starts the running program. In the third path, quote, backtick,
  // dollar and backslash are escaped twice, once for the quoted argument and once for the desktop
  // file's string, so one backslash becomes four; a percent sign is doubled, or it would start a
  // field code.
  const std::pair<Json, std::string> cases[] = {
      {nullptr, executable_path().value()},
      {"/opt/my apps/oxel", "/opt/my apps/oxel"},
      {R"(/a"b`c$d\e%f{name})", R"(/a\\"b\\`c\\$d\\\\e%%f{name})"},
  };
  for (const auto& [exec_path, written] : cases) {
    EXPECT_EQ(autostart({{"exec_path", exec_path}})["autostart_file_path"], entry_file.native());
    EXPECT_THAT(read_file(entry_file).value(),
                HasSubstr("\nExec=\"" + written + R"(" "--edition" "pimo" "--vault-path" "/home/my data/v.json")" +
                          " --desktop\n"));
    // Checks the entry as a whole with the freedesktop tool, independently of the text expected
    // above.
    const ProcessOutput verdict = run_process({{"desktop-file-validate", entry_file}}).value();
    EXPECT_TRUE(verdict.succeeded()) << verdict.out;
  }
  const Path icon = sandbox() / ".local/share/icons/hicolor/scalable/apps/app.oxel.Oxel.svg";
  EXPECT_THAT(read_file(icon).value(), HasSubstr("<svg"));
  autostart({{"enabled", false}});
  EXPECT_FALSE(path_exists(icon));
}

TEST_F(Desktop, AutostartIsDisabledOnlyByFalseAndRefusesInjectedKeys) {
  // The line break would start a second Exec line of the sender's choice, so the path is refused
  // and not escaped.
  autostart({{"exec_path", "/bin/true\nExec=evil"}}, 400);
  EXPECT_EQ(autostart({{"enabled", false}})["autostart_enabled"], false);
  // Neither the refusal nor switching off what was never on may create the folder.
  EXPECT_FALSE(path_exists(entry_file.parent_path()));
  // The text "false" is not the value false, so this switches autostart on.
  autostart({{"enabled", "false"}});
  EXPECT_EQ(status()["autostart_enabled"], true);
  autostart({{"enabled", false}});
  EXPECT_EQ(status()["autostart_enabled"], false);

  // The folder of this path is a regular file, so it cannot be created, even by root.
  set_env("OXEL_AUTOSTART_PATH", write_sandbox_file("file", "") / "oxel.desktop");
  EXPECT_THAT(autostart(Json::object(), 500)["error"], StartsWith("create autostart dir: "));
}

}  // namespace
}  // namespace oxel::testing
