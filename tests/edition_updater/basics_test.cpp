/*
 * Pins down three foundations of the updater: digests, the choice of data folders, and the
 * comparison of versions. The folder test changes the environment step by step, and each
 * expectation builds on the variables set before it, so its steps cannot be reordered.
 */
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "edition_updater/data_dirs.h"
#include "edition_updater/digest.h"
#include "edition_updater/release_check.h"
#include "testing/sandbox.h"

namespace oxel::testing {
namespace {

TEST(Digest, KeepsItsValues) {
  EXPECT_EQ(digest_hex64("", ""), "bdcb6575786c020e6d6f646e61726f644927c77ff86fbc797365747962646574");
  // Both calls hash the same joined text "abc", yet the results differ: the border between the two
  // arguments is part of the digest.
  EXPECT_EQ(digest_hex64("", "abc"), "90c8ca40a622d80f6609453db1bff6865807fdbd859035bbbfc2c5cebd70335f");
  EXPECT_EQ(digest_hex64("a", "bc"), "91dafa12293b814ae8d84fbc0d4a9b9f4f926c8dd27189f3a5b6141971f37734");
}

TEST(DataDirs, FollowTheMostSpecificVariable) {
  const auto dirs = [] { return Texts{edition_data_dir(edition_profile(Edition::Pimo)), app_data_dir()}; };
  ::unsetenv("HOME");
  // Not the shared temporary folder, where anyone could have put a keyring first: the home of the user list.
  EXPECT_EQ(dirs(), (Texts{"./.local/share/pimo", std::string(getpwuid(getuid())->pw_dir) + "/.local/share/oxel"}));
  set_env("HOME", "home");
  // A value of blanks counts as not set, so HOME still decides.
  set_env("OXEL_DATA_DIR", "  ");
  EXPECT_EQ(dirs(), (Texts{"home/.local/share/pimo", "home/.local/share/oxel"}));
  set_env("XDG_DATA_HOME", "xdg//");
  EXPECT_EQ(dirs(), (Texts{"xdg/pimo", "xdg///oxel"}));
  // Asking for the edition's folder has already created it.
  EXPECT_TRUE(is_folder("xdg/pimo"));
  set_env("OXEL_DATA_DIR", " chosen ");
  EXPECT_EQ(dirs(), (Texts{"chosen", " chosen "}));
}

TEST(DataDirs, APrivateOneIsTheUsersAlone) {
  const Path folder = sandbox() / "private";
  ASSERT_TRUE(ensure_private_directory(folder));
  ASSERT_TRUE(ensure_private_directory(folder));
  // Mode 0755 lets other users read the folder. It is refused rather than tightened, since others
  // may already have used it.
  EXPECT_EQ(::chmod(folder.c_str(), 0755), 0);
  EXPECT_FALSE(ensure_private_directory(folder));
  const Path link = sandbox() / "link";
  // The link leads to a real folder, but the check looks at the link itself and refuses it.
  ASSERT_EQ(::symlink(sandbox().c_str(), link.c_str()), 0);
  EXPECT_FALSE(ensure_private_directory(link));
  EXPECT_FALSE(ensure_private_directory(write_sandbox_file("file", "")));
}

TEST(Versions, CompareByTheirRunsOfDigits) {
  // The 2 of "rc2" counts as a part of its own, while a run of digits too long for a number is
  // left out.
  EXPECT_THAT(parse_version("1.10.3-rc2+99999999999999999999"), ::testing::ElementsAre(1, 10, 3, 2));
  EXPECT_TRUE(is_newer_version("0.10", "0.9.9"));
  // Absent parts count as zero: 1.2.0 equals v1.2, and only the final 1 makes this version newer.
  EXPECT_TRUE(is_newer_version("1.2.0.1", "v1.2"));
  for (const char* not_newer : {"v1.2", "1.2.0", "1.2.0-beta", "1.1.9", "beta"})
    EXPECT_FALSE(is_newer_version(not_newer, "1.2")) << not_newer;
}

}  // namespace
}  // namespace oxel::testing
