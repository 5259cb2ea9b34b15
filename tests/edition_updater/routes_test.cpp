/*
 * Tests the edition routes against a local server that plays the store: it gives prepared replies
 * and records the requests. Router, active edition and gateway settings belong to the fixture, so
 * a test can switch editions or move the gateway between two requests. Replies have to be prepared
 * before the route that fetches them is called. Results are checked in three places: the route's
 * answer, the files in the container folder, and what the store was asked.
 */
#include "edition_updater/routes.h"

#include <gmock/gmock.h>

#include <future>

#include "edition_updater/container_install.h"
#include "edition_updater/digest.h"
#include "edition_updater/release_check.h"
#include "testing/routes.h"
#include "testing/sandbox.h"
#include "testing/stand_in_server.h"

namespace oxel::testing {
namespace {

using ::testing::StartsWith;
using Reply = StandInReply;
using namespace std::chrono_literals;

constexpr const char* kLatestRelease = "GET /api/v1/client/releases/latest";
constexpr const char* kSyncCheck = "POST /api/v1/kaac/sync-check";
constexpr const char* kAnyDownload = "GET /api/v1/kaac/download/*";

// The root is a readable text and no real digest, so a test can tell whether a registry entry came
// from the offer, from a response header or from hashing the bytes.
KaacCatalogDescriptor offer(std::string group) {
  return {.group_id = group, .name = "Name " + group, .merkle_root_blake3 = "root " + group, .signature_hmac = "sig"};
}

class Editions : public ::testing::Test {
 protected:
  Editions() {
    apply_edition(*edition.lock(), Edition::Universal);
    mount_edition_routes(router, edition, settings);
  }

  // Takes any JSON value, so that a test can also send something that is no text.
  Json switch_to(const Json& slug) { return post(router, "/api/edition/switch", {{"edition", slug}}); }
  Json registry() { return get(router, "/api/edition/status")["kaac_registry"]; }
  Json sync() { return post(router, "/api/edition/kaac/sync"); }
  Json install(const Json& group, int status = 200) {
    return post(router, "/api/edition/kaac/install", {{"group_id", group}}, status);
  }
  Json check_against(const Reply& reply) {
    store.on(kLatestRelease, reply);
    return get(router, "/api/edition/update/check");
  }

  // Must come before the settings, whose initial value asks it for its address; members are
  // initialised in the order of their declaration.
  StandInServer store;
  Guarded<GatewayConnectionConfig> settings{LockRank::ConnectionConfig, {.gateway_url = store.url(), .api_key = "key"}};
  Guarded<ActiveEdition> edition{LockRank::Edition};
  Router router;
  const Path containers = sandbox() / ".local/share/oxel/kaac_containers";
};

TEST_F(Editions, EachKeepsItsOwnContainersAcrossSwitches) {
  store.on(kAnyDownload, Reply::text("bytes"));
  install("extra");
  sync();
  const Json universal = registry();

  const Json legal = switch_to(" JURA ");
  EXPECT_EQ(legal["profile"]["default_entry_path"], "/legal-de");
  // The group "extra" was added under the universal edition and must not show up here.
  EXPECT_EQ(legal["kaac_registry"], to_value(LocalKaacRegistryState{"legal-de", {"oxel-legal-de"}}));
  post_text(router, "/api/edition/switch", "pimo", 400);
  // 7 is no edition name and leads back to the universal one, whose registry has to return
  // unchanged.
  EXPECT_EQ(switch_to(7)["kaac_registry"], universal);

  // A registry file with an empty list of subscriptions gets the two default groups back on
  // loading.
  write_sandbox_file(containers / "kaac_local_registry.json", R"(["oxel", [], [], 0, 0])");
  EXPECT_EQ(switch_to("oxel")["kaac_registry"]["subscribed_groups"].size(), 2);
}

TEST_F(Editions, ReleasesAreMeasuredAgainstTheStagedOneIfThereIsOne) {
  const Reply release = Reply::json(ClientReleaseInfo{.version = "0.3"});
  Json report = check_against(release);
  EXPECT_EQ(report["update_available"], true);
  EXPECT_EQ(report["status_message"], "Neues App-Update auf dem Gateway verfügbar.");
  EXPECT_EQ(store.requests().at(0).target, "/api/v1/client/releases/latest?edition=oxel&os=linux&arch=x86_64");
  EXPECT_EQ(store.requests().at(0).header("x-api-key"), "key");

  // The staged 0.3.1 now takes the place of the running version in the comparison, so the same 0.3
  // is no longer an update.
  write_sandbox_file(".local/share/oxel/bin/release_manifest.json", R"(["oxel", "0.3.1", "/o", false, "", "", 1])");
  report = check_against(release);
  EXPECT_EQ(report["status_message"], "App ist auf dem neuesten Stand.");
  EXPECT_EQ(report["latest_version"], "0.3");
  EXPECT_EQ(report["staged_binary_path"], "/o");
  EXPECT_EQ(get(router, "/api/edition/status")["staged_userspace_update"]["version"], "0.3.1");

  // Cut off, refused with 404, and lacking fields: each names a version that is no use. Version 9
  // would be newer than anything here, so it would show up if a bad reply were believed.
  for (const Reply& unusable :
       {release.cut_short(1), Reply::json(ClientReleaseInfo{.version = "9"}, 404), Reply::json({{"version", "9"}})}) {
    report = check_against(unusable);
    EXPECT_EQ(report["status_message"], "Lokaler Release-Stand aktiv.");
    EXPECT_EQ(report["latest_version"], "0.3.1");
    EXPECT_EQ(report["latest_release"], nullptr);
  }
}

TEST_F(Editions, InstallKeepsAnyGroupIdInsideItsPathSegmentAndItsFolder) {
  // The body arrives in pieces of two, so the file is only right if they are all joined.
  store.on(kAnyDownload, Reply::text("bytes").chunked(2));
  Json container = install(" ../k1 ä\r\nX ")["container"];
  // Outer blanks are trimmed first. The slash becomes %2F, so the id cannot climb out of its path
  // segment, and the line break is encoded too.
  EXPECT_EQ(store.requests().at(0).target, "/api/v1/kaac/download/..%2Fk1%20%C3%A4%0D%0AX");
  // Every character outside the plain set becomes one underscore: three for "../", then four for
  // the space, ä, CR and LF. The ä counts once although it has two bytes.
  EXPECT_EQ(read_file(containers / "___k1____X.kaac"), "bytes");
  // The reply carries no root of its own, so the root is the hash of the bytes, and the signature
  // is derived from that root.
  const std::string digest = digest_hex64("KAAC_CONTAINER:", "bytes");
  EXPECT_EQ(container["merkle_root_blake3"], digest);
  EXPECT_EQ(container["signature_hmac"], digest_hex64("KAAC_SIG:", digest));

  EXPECT_EQ(install(5, 400), Json({{"error", "Empty group_id"}, {"status", "error"}}));
  install("..", 400);
  // Still the single request from above: both bad ids were turned away before the store was asked.
  EXPECT_EQ(store.requests().size(), 1);
}

TEST_F(Editions, AFailedInstallLeavesTheGoodContainer) {
  store.on(kAnyDownload, Reply::text("good"));
  install("a.b");
  // Installing a group again replaces it; the list of subscriptions names a.b only once.
  const Json before = install("a.b")["kaac_registry"];
  EXPECT_EQ(before["subscribed_groups"], Json::array({"oxel-legal-de", "code-drupal-ecosystem", "a.b"}));

  // The replies are used up in this order: a broken transfer, an empty body despite status 200,
  // and good bytes for a_b. That last id maps to the same file name as a.b, so it must not
  // overwrite the other group's container.
  store.on(kAnyDownload, {Reply::text("newer").cut_short(1), Reply::text(""), Reply::text("other")});
  EXPECT_THAT(install("a.b", 400)["error"], StartsWith("Read failed: "));
  EXPECT_EQ(install("a.b", 400)["error"], "Gateway returned HTTP 200 for .kaac download 'a.b'");
  EXPECT_EQ(install("a_b", 400)["error"], "Container file a_b.kaac already belongs to group 'a.b'");
  EXPECT_EQ(read_file(containers / "a_b.kaac"), "good");
  EXPECT_EQ(registry(), before);

  // A folder where the temporary file should go makes saving the registry fail, whatever rights
  // the user running the test has.
  ensure_directory(containers / "kaac_local_registry.json.tmp").value();
  EXPECT_THAT(install("c", 400)["error"], StartsWith("Failed to save .kaac registry "));
}

TEST_F(Editions, ADownloadHoldsUpNobodyAndLandsOnlyInTheEditionThatAskedForIt) {
  store.on(kAnyDownload, Reply::text("bytes").delayed(600ms));
  auto installing = std::async(std::launch::async, [&] { return install("late", 400); });
  // Waits until the store has seen the request, for at most five seconds. Otherwise the switch
  // could come before the download and the test would prove nothing.
  for (const Stopwatch waiting; store.requests().empty() && waiting.elapsed_ms() < 5'000;)
    std::this_thread::sleep_for(5ms);

  const Stopwatch stopwatch;
  switch_to("code");
  // The reply takes 600 ms, so a switch that had to wait for it could not finish within 300.
  EXPECT_LT(stopwatch.elapsed_ms(), 300) << "the edition stayed locked during the download";
  EXPECT_EQ(installing.get()["error"], "Edition switched during the .kaac download 'late'");
  const auto files = list_directory(containers).value();
  // The bytes did arrive, but for an edition that is no longer active: neither the container nor a
  // temporary file may remain.
  for (const Path& file : files) EXPECT_NE(file.extension(), ".tmp") << file;
  EXPECT_FALSE(path_exists(containers / "late.kaac"));
}

TEST_F(Editions, SyncInstallsWhatItCanAndTellsTheStoreNextTime) {
  // One unusable entry must not spoil the rest: the 1 among the names and the incomplete offer are
  // dropped. No download is prepared for "gone", so it fails while a and b are still installed.
  store.on(kSyncCheck, Reply::json({{"up_to_date", {1, "x"}},
                                    {"catalog_available", {offer("a"), {{"group_id", "incomplete"}}}},
                                    {"updates_available", {offer("a"), offer("gone"), offer("b")}}}));
  store.on("GET /api/v1/kaac/download/a", Reply::text("A"));
  store.on("GET /api/v1/kaac/download/b", Reply::text("B").with_header("X-Kaac-Merkle-Root", "sent"));
  Json report = sync();
  EXPECT_EQ(report["status_message"],
            "2 .kaac-Container vom Gateway aktualisiert: a, b. Aktualisierung von 1 .kaac-Container fehlgeschlagen: "
            "gone");
  EXPECT_EQ(report["up_to_date_groups"], Json::array({"x"}));
  EXPECT_EQ(report["available_store_catalog"], Json::array({offer("a")}));
  EXPECT_EQ(registry()["installed_containers"]["a"]["name"], "Name a");
  EXPECT_EQ(store.requests().front().json()["local_containers"], Json::object());

  store.on(kSyncCheck, Reply::text("{}"));
  EXPECT_EQ(sync()["status_message"], "Alle abonnierten .kaac-Container sind aktuell.");
  // The roots sent back come from different places: b has the one from the response header, which
  // wins over the offer's "root b", and a has the offer's because its reply had no header.
  EXPECT_EQ(store.requests().back().json()["local_containers"], Json({{"a", "root a"}, {"b", "sent"}}));
  EXPECT_EQ(switch_to("oxel")["kaac_registry"]["total_auto_updates_applied"], 2);
}

TEST_F(Editions, SyncSaysWhatWentWrong) {
  // One reply for each of the three syncs below, in this order.
  store.on(kSyncCheck, {Reply::json({{"updates_available", {offer("a"), offer("b")}}}), Reply::text("<html>"),
                        Reply::text("{}", 503)});
  EXPECT_EQ(sync()["status_message"], "Aktualisierung von 2 .kaac-Containern fehlgeschlagen: a, b");
  Json unreadable = sync();
  // The gateway did answer, only not with JSON, so it counts as reachable; the 503 after it does
  // not.
  EXPECT_EQ(unreadable["gateway_reachable"], true);
  EXPECT_THAT(unreadable["status_message"], StartsWith("Abgleich fehlgeschlagen"));
  EXPECT_EQ(sync()["gateway_reachable"], false);

  settings.lock()->gateway_url = refusing_url();
  switch_to("code");
  EXPECT_THAT(sync()["status_message"], StartsWith("Gateway offline"));
  // The time of the check is kept even if the gateway was offline, and it is still there after
  // switching again.
  EXPECT_GT(switch_to("code")["kaac_registry"]["last_sync_check_epoch_sec"], 0);
}

}  // namespace
}  // namespace oxel::testing
