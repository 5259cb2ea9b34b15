/*
 * Exercises the layer over the operating system inside a sandbox directory: atomic writes, damaged
 * copies kept aside, bounded reads, error kinds, child processes and ranked locks. The file tests
 * use relative paths and create their own files first. Much of it is about failure: what stays on
 * disk, which kind an error carries, and that a child that hangs is ended in time.
 */
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include "support/damaged_files.h"
#include "support/descriptor.h"
#include "support/guarded.h"
#include "support/process.h"
#include "testing/sandbox.h"

namespace oxel {
namespace {

using namespace std::chrono_literals;

TEST(Files, AtomicWriteSetsTheModeAndAFailureKeepsTheOldContent) {
  // A temporary file from an earlier run may have wider permissions; the new file must not inherit
  // them.
  testing::write_sandbox_file("vault.tmp", "left over and readable by all");
  ASSERT_TRUE(write_file_atomically("vault", "vault.tmp", "old", Mode::Private));
  EXPECT_EQ(std::filesystem::status("vault").permissions(), std::filesystem::perms(0600));
  // The folder of the temporary file does not exist, so the write fails before the old file is
  // touched.
  EXPECT_FALSE(write_file_atomically("vault", "missing/vault.tmp", "new", Mode::Private));
  EXPECT_EQ(read_file("vault"), "old");
}

TEST(Files, AtomicWriteThroughALinkReplacesItsTarget) {
  testing::write_sandbox_file("elsewhere/vault", "old");
  ensure_directory("here").value();
  // The target of a relative link is resolved from the folder of the link, `here`, and not from
  // the working directory.
  std::filesystem::create_symlink("../elsewhere/vault", "here/link");
  ASSERT_TRUE(write_file_atomically("here/link", "here/link.tmp", "new", Mode::Private));
  EXPECT_TRUE(std::filesystem::is_symlink("here/link"));
  EXPECT_EQ(read_file("elsewhere/vault"), "new");
  EXPECT_FALSE(path_exists("here/link.tmp"));
  EXPECT_FALSE(path_exists("elsewhere/link.tmp"));
}

TEST(Files, EachDamagedCopyIsKeptUnderANameOfItsOwnUpToTheNewestFive) {
  std::vector<Path> copies;
  // The rounds usually fall within one second, so the time in the name cannot tell the copies
  // apart; the two digits after it have to.
  for (int damage = 1; damage <= 7; ++damage) {
    testing::write_sandbox_file("vault.json", fmt::format("damage {}", damage));
    copies.push_back(keep_damaged_file("vault.json").value());
    // The damaged file is moved and not copied, so its old name is free for a new one.
    EXPECT_FALSE(path_exists("vault.json"));
    EXPECT_EQ(damaged_files_kept().back().kept_as, copies.back().native());
  }
  EXPECT_THAT(copies.front().native(), ::testing::MatchesRegex(R"(vault\.json\.[0-9]{8}-[0-9]{6}-[0-9]{2}\.bak)"));
  for (int damage = 3; damage <= 7; ++damage)
    EXPECT_EQ(read_file(copies[damage - 1]), fmt::format("damage {}", damage));
  EXPECT_FALSE(path_exists(copies[0]));
  EXPECT_FALSE(path_exists(copies[1]));
  // With seven damages and five copies kept, the first two are gone, and nothing else may be left
  // in the folder.
  EXPECT_EQ(list_directory(".").value().size(), kKeptDamagedCopies);
}

TEST(Files, ReadsOnlyRegularFilesWithinTheLimit) {
  // Opening a pipe without a writer would normally block, and `/dev/zero` never ends, so both have
  // to be refused without reading them through.
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  testing::write_sandbox_file("five", "12345");
  for (const Path path : {"pipe", "/dev/zero", ".", "missing"}) EXPECT_FALSE(read_file(path)) << path;
  // Cut at the zero byte, this path would name the existing file `five`.
  EXPECT_FALSE(read_file(std::string("five\0x", 6)));
  // The limit is inclusive, and a file above it is an error rather than a shortened text.
  EXPECT_FALSE(read_file("five", 4));
  EXPECT_EQ(read_file("five", 5), "12345");
}

// Callers tell a file that is not there from one that is damaged or unreadable, also after adding their context.
TEST(Files, AnErrorSaysWhetherTheFileIsMissing) {
  testing::write_sandbox_file("folder/file", "x");
  // A path that leads through a regular file counts as not found, too. A folder and a device do
  // exist, so they are invalid instead.
  const std::pair<Path, ErrorKind> cases[] = {
      {"missing", ErrorKind::NotFound},           {"missing/file", ErrorKind::NotFound},
      {"folder/file/below", ErrorKind::NotFound}, {"folder", ErrorKind::Invalid},
      {"/dev/zero", ErrorKind::Invalid},
  };
  for (const auto& [path, kind] : cases) {
    const Result<std::string> text = read_file(path);
    ASSERT_FALSE(text) << path;
    EXPECT_EQ(text.error().kind(), kind) << path;
    // An error among the format arguments hands its kind on to the new one; without such an
    // argument the kind is `Invalid`.
    const Failure wrapped = fail("read {}: {}", path.string(), text.error());
    EXPECT_EQ(wrapped.error().kind(), kind) << path;
    EXPECT_THAT(wrapped.error(), ::testing::StartsWith("read " + path.string() + ": "));
    EXPECT_EQ(fail(wrapped.error()).error().kind(), kind) << path;
  }
  EXPECT_EQ(fail("plain {}", 1).error().kind(), ErrorKind::Invalid);
}

// The files written are the system's own, so whatever stands in the way is its failure, not the caller's.
TEST(Files, AWriteThatFailsIsTheSystemsFailure) {
  testing::write_sandbox_file("folder/file", "x");
  // A folder under the name of the temporary file keeps that file from being created.
  ensure_directory("folder/taken.tmp").value();
  // The rename has no source, yet it is `Io` and not `NotFound`, unlike a read of a file that is
  // not there.
  const Result<void> failures[] = {
      write_new_file("folder/file/below", "x", Mode::Private),
      write_file_atomically("missing/vault", "missing/vault.tmp", "x", Mode::Private),
      write_file_atomically("folder/taken", "folder/taken.tmp", "x", Mode::Private),
      ensure_directory("folder/file/below"),
      rename_file("folder/none", "folder/other"),
  };
  for (const Result<void>& failure : failures) {
    ASSERT_FALSE(failure);
    EXPECT_EQ(failure.error().kind(), ErrorKind::Io) << failure.error();
  }
  // Here the name itself is impossible, by its length or by a zero byte, so the kind is `Invalid`
  // even for a write.
  for (const Path& name : {Path(std::string(300, 'n')), Path(std::string("a\0b", 3))})
    EXPECT_EQ(write_new_file(name, "x", Mode::Private).error().kind(), ErrorKind::Invalid);
}

// Each state file is judged and warned about in the same words.
TEST(Files, AStateFileThatWasNotLoadedIsJudgedByWhyNot) {
  // The kind decides what happens to the file: an unreadable one stays in place, a damaged one is
  // to be put aside. A file that does not exist is normal and causes no warning.
  const std::tuple<Error, UnloadedStateFile, const char*> cases[] = {
      {Error("No such file", ErrorKind::NotFound), UnloadedStateFile::Missing, ""},
      {Error("Permission denied", ErrorKind::Io), UnloadedStateFile::Unreadable,
       "Der Tresor v.json wurde nicht geladen: Permission denied. Die Datei bleibt, wie sie ist, und wird nicht "
       "überschrieben, bis sie sich lesen lässt.\n"},
      {Error("missing field `x`"), UnloadedStateFile::Damaged,
       "Der Tresor v.json wurde nicht geladen: missing field `x`. Die Datei ist beschädigt und wird beiseitegelegt, "
       "bevor eine neue sie ersetzt.\n"},
  };
  for (const auto& [error, judged, warning] : cases) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(judge_unloaded_state_file("Der Tresor", "v.json", error), judged) << error;
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(log, *warning == '\0' ? "" : fmt::format("⚠️ {}", warning)) << error;
  }
  testing::write_sandbox_file("v.json", "{");
  ::testing::internal::CaptureStderr();
  const Path kept = set_aside_state_file("Der Tresor", "v.json").value();
  EXPECT_THAT(::testing::internal::GetCapturedStderr(),
              ::testing::HasSubstr("Der Tresor v.json wurde nicht geladen und liegt nun unter " + kept.native()));
  EXPECT_FALSE(path_exists("v.json"));
}

TEST(Process, ExchangesMoreThanAPipeHolds) {
  // One MiB is far more than a pipe usually buffers. Writing all input before reading any output
  // would deadlock, as `cat` stops reading once its own output is full.
  const std::string input(1 << 20, 'x');
  const auto output = run_process({{"sh", "-c", "cat; echo oops >&2; exit 3"}, input}).value();
  EXPECT_EQ(output.out, input);
  EXPECT_EQ(output.err, "oops\n");
  EXPECT_EQ(output.exit_status, 3);
  // `true` exits without reading its input; the broken pipe must neither fail the call nor end
  // this process.
  EXPECT_TRUE(run_process({{"true"}, input}).value().succeeded());
}

TEST(Process, ReportsAMissingProgramAndEndsOneThatHangs) {
  EXPECT_FALSE(run_process({{"no-such-program"}}));
  const Stopwatch watch;
  // The background `sleep` inherits the output pipes, so waiting for their end after stopping just
  // the shell would take the full 60 seconds.
  EXPECT_FALSE(run_process({.arguments = {"sh", "-c", "sleep 60 & sleep 60"}, .time_limit = 100ms}));
  // The reverse case: the outputs are closed at once while the program runs on, so the limit has
  // to cover the wait for its exit as well.
  EXPECT_FALSE(run_process({.arguments = {"sh", "-c", "exec sleep 60 >&- 2>&-"}, .time_limit = 100ms}));
  EXPECT_LT(watch.elapsed_ms(), 10'000);
}

TEST(Process, InheritsNoSocket) {
  // Opened without `SOCK_CLOEXEC`, so a plain fork and exec would pass it on to the child.
  const Descriptor socket(::socket(AF_INET, SOCK_STREAM, 0));
  EXPECT_FALSE(run_process({{"ls", "-l", "/proc/self/fd"}}).value().out.contains("socket"));
}

TEST(GuardedDeathTest, LockingOutOfOrderAbortsInDebugBuilds) {
  Guarded<int> first(LockRank::Policy);
  Guarded<int> second(LockRank::Llm);
  // Has to stay held until the end of the test, since the order is broken only by taking `first`
  // while `second` is locked.
  const auto held = second.lock();
  // In a debug build the statement runs in a child process that must die with this message; with
  // `NDEBUG` it simply runs here and takes the lock.
  EXPECT_DEBUG_DEATH(*first.lock() = 1, "order of LockRank");
}

}  // namespace
}  // namespace oxel
