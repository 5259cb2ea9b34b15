/*
 * Reads, replaces, renames, removes and inspects files and directories. Replacing a file follows
 * its symbolic links first, writes and syncs a temporary file, then renames that over the target.
 * Write and rename failures pass through one function that settles their kind, while reading and
 * removing keep the system's own. The yes-or-no questions near the end take an error for a no.
 */
#include "support/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "support/descriptor.h"

namespace oxel {
namespace {

namespace fs = std::filesystem;

constexpr Milliseconds kDiskPatience = std::chrono::seconds(30);

/// The system would cut such a path at the NUL and work on another file.
bool has_nul(const Path& path) { return path.native().contains('\0'); }

Result<void> outcome_of(const std::error_code& error) {
  if (error) return os_failure(error.value());
  return {};
}

Result<Descriptor> open_file(const Path& path, int flags, unsigned mode = 0) {
  if (has_nul(path)) return os_failure(EINVAL);
  Descriptor file(::open(path.c_str(), flags | O_CLOEXEC, mode));
  if (!file) return os_failure(errno);
  return file;
}

/// Whether no file can have this name, whatever the disk holds.
bool is_impossible_name(const Path& path) {
  // `PATH_MAX` counts the closing NUL and `NAME_MAX` does not, hence `>=` here and `>` below.
  if (has_nul(path) || path.native().size() >= PATH_MAX) return true;
  return std::ranges::any_of(path, [](const Path& part) { return part.native().size() > NAME_MAX; });
}

/// A file of ours that cannot be written is the system's failure: a missing directory or a file standing where one
/// should be says nothing about the request. A full disk keeps its kind, and so does a name that no file can have.
Result<void> as_our_write(Result<void> outcome, const Path& path) {
  if (!outcome && outcome.error().kind() != ErrorKind::DiskFull && !is_impossible_name(path))
    return fail(ErrorKind::Io, std::string(std::move(outcome.error())));
  return outcome;
}

}  // namespace

Result<std::string> read_file(const Path& path, std::size_t max_bytes) {
  // Without `O_NONBLOCK`, opening a FIFO that has no writer would wait for one. The checks below
  // ask the open descriptor, not the path, so they hold for the very file that is read.
  OXEL_ASSIGN(const Descriptor file, open_file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY));
  struct stat status {};
  if (::fstat(file.number(), &status) != 0) return os_failure(errno);
  if (S_ISDIR(status.st_mode)) return os_failure(EISDIR);
  if (!S_ISREG(status.st_mode)) return fail("not a regular file");

  std::string content;
  const Deadline deadline(kDiskPatience);
  // The reported size turns a large file away before any read; the size so far catches one that
  // grows or reports 0. With a limit of 10, a file of 10 bytes passes this test once more, reads 0
  // and is returned.
  while (std::max<std::size_t>(status.st_size, content.size()) <= max_bytes) {
    OXEL_ASSIGN(const std::size_t received, file.read_some(content, deadline));
    if (received == 0) return content;
  }
  return os_failure(EFBIG);
}

Result<void> write_new_file(const Path& path, std::string_view text, Mode mode) {
  // A leftover would keep its own mode, and a link would lead elsewhere.
  if (!has_nul(path)) ::unlink(path.c_str());
  // `O_EXCL` refuses anything that has appeared at the path since the unlink, links included.
  Result<Descriptor> file = open_file(path, O_WRONLY | O_CREAT | O_EXCL, std::to_underlying(mode));
  if (!file) return as_our_write(std::unexpected(std::move(file.error())), path);
  Result<void> written = file->write_all(text, Deadline(kDiskPatience));
  // The data must be on the disk before a caller renames the file into place, else a crash could
  // leave the new name with missing content.
  if (written && ::fsync(file->number()) != 0) written = os_failure(errno);
  if (!written) ::unlink(path.c_str());
  return as_our_write(std::move(written), path);
}

Result<void> write_file_atomically(const Path& path, const Path& temporary, std::string_view text, Mode mode) {
  const Path target = followed_links(path);
  // A rename replaces in one step only within one file system. Where `path` is no link,
  // `temporary` is used as given, so the caller must name one on the same file system.
  const Path beside = temporary_file_of(path, temporary);
  OXEL_TRY(write_new_file(beside, text, mode));
  const Result<void> renamed = rename_file(beside, target);
  if (!renamed) ::unlink(beside.c_str());
  return renamed;
}

Path temporary_file_of(const Path& path, const Path& temporary) {
  const Path target = followed_links(path);
  // With a link "a/x.json" to "/data/x.json", the temporary "a/x.json.tmp" becomes
  // "/data/x.json.tmp".
  return target == path ? temporary : target.parent_path() / temporary.filename();
}

Path followed_links(Path path) {
  constexpr int kMostLinks = 40;  // As many as the system follows.
  for (int hop = 0; hop < kMostLinks && !has_nul(path); ++hop) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
    const Path target = fs::read_symlink(path, error);
    if (error) return path;
    // A relative target counts from the folder of the link: "/a/b" to "../c" gives "/a/../c". When
    // the hops run out, as in a circle of links, the path returned may still be a link.
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

Result<void> ensure_directory(const Path& directory) {
  if (has_nul(directory)) return os_failure(EINVAL);
  std::error_code error;
  if (!directory.empty()) fs::create_directories(directory, error);
  return as_our_write(outcome_of(error), directory);
}

Result<void> ensure_private_directory(const Path& directory) {
  if (has_nul(directory)) return os_failure(EINVAL);
  // A directory that already exists goes on to the checks. `lstat` does not follow a link, so a
  // link to a directory fails them too.
  if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) return os_failure(errno);
  struct stat status {};
  if (::lstat(directory.c_str(), &status) != 0) return os_failure(errno);
  if (!S_ISDIR(status.st_mode)) return fail("not a directory of its own");
  if (status.st_uid != ::getuid()) return fail("it belongs to another user");
  if ((status.st_mode & 077) != 0) return fail("others may enter it");
  return {};
}

Result<void> rename_file(const Path& from, const Path& to) {
  if (has_nul(from) || has_nul(to)) return os_failure(EINVAL);
  std::error_code error;
  fs::rename(from, to, error);
  // Passes on whichever name is impossible, so that its error keeps its kind.
  return as_our_write(outcome_of(error), is_impossible_name(from) ? from : to);
}

Result<void> remove_file(const Path& path) {
  if (has_nul(path)) return os_failure(EINVAL);
  std::error_code error;
  fs::remove(path, error);
  return outcome_of(error);
}

void remove_leftover(const Path& path) {
  std::error_code error;
  if (!has_nul(path) && fs::is_regular_file(fs::symlink_status(path, error))) fs::remove(path, error);
}

Result<std::vector<Path>> list_directory(const Path& directory) {
  std::error_code error;
  std::vector<Path> paths;
  for (fs::directory_iterator entry(directory, error), end; !error && entry != end; entry.increment(error))
    paths.push_back(entry->path());
  OXEL_TRY(outcome_of(error));
  std::ranges::sort(paths);
  return paths;
}

bool path_exists(const Path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

bool is_file(const Path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool is_folder(const Path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

bool is_link(const Path& path) {
  std::error_code ignored;
  return !has_nul(path) && fs::is_symlink(fs::symlink_status(path, ignored));
}

std::optional<Path> real_path(const Path& path) {
  std::error_code error;
  if (has_nul(path)) return std::nullopt;
  // An empty path stands for the current directory, which `is_within` needs for the parent of a
  // bare file name.
  Path real = fs::canonical(path.empty() ? "." : path, error);
  return error ? std::nullopt : std::optional(std::move(real));
}

bool is_within(const Path& path, const Path& root) {
  const std::optional<Path> real_root = real_path(root);
  const std::optional<Path> folder = real_path(path.parent_path());
  if (!real_root || !folder || path.filename().empty() || path.filename() == "." || path.filename() == "..")
    return false;
  const Path place = *folder / path.filename();
  // Compared by component, not by character: for the root "/srv/data", "/srv/data/x" is within,
  // "/srv/data2/x" is not, and neither is the root itself. The link test comes last, so it never
  // runs for a place outside.
  const auto [root_end, place_end] = std::ranges::mismatch(*real_root, place);
  return root_end == real_root->end() && place_end != place.end() && !is_link(place);
}

bool is_same_file(const Path& a, const Path& b) {
  std::error_code ignored;
  return fs::equivalent(a, b, ignored);
}

std::optional<std::uint64_t> size_of_file(const Path& path) {
  std::error_code error;
  const std::uint64_t size = fs::file_size(path, error);
  return error ? std::nullopt : std::optional(size);
}

// `+=` joins without a separator, unlike `/=`.
Path with_suffix(Path path, std::string_view suffix) { return path += suffix; }

std::optional<Path> executable_path() {
  std::error_code error;
  Path path = fs::read_symlink("/proc/self/exe", error);
  return error ? std::nullopt : std::optional(std::move(path));
}

}  // namespace oxel
