#pragma once

/// Files and directories. An error is the system's reason alone; the caller says what it was doing, and to which path.
/// A failure to write, create or rename is `Io`, or `DiskFull` when there is no room: the files written are ours. Only
/// a name that no file can have (too long, or holding a NUL) stays `Invalid`.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/result.h"

namespace oxel {

using Path = std::filesystem::path;

enum class Mode : unsigned { Private = 0600, Shared = 0644 };

inline constexpr std::size_t kDefaultFileLimit = 256 << 20;

/// Reads only regular files of at most `max_bytes`, so that a path from outside can neither hang nor exhaust us.
Result<std::string> read_file(const Path& path, std::size_t max_bytes = kDefaultFileLimit);

/// The first half of `write_file_atomically`: the file has its `mode` from the start, and is on the disk on return.
Result<void> write_new_file(const Path& path, std::string_view text, Mode mode);

/// Replaces `path` so that a crash leaves either the old content or the new, never a mix. The directory must exist.
/// A symbolic link at `path` stays: the file it leads to is replaced, by way of a temporary of the same name beside it.
Result<void> write_file_atomically(const Path& path, const Path& temporary, std::string_view text, Mode mode);

/// Where `write_file_atomically` puts its temporary file.
Path temporary_file_of(const Path& path, const Path& temporary);

/// Where `path` leads when its last component is a symbolic link, followed to the end; else `path` itself.
Path followed_links(Path path);

/// With its parents; an empty path and an existing directory are fine.
Result<void> ensure_directory(const Path& directory);
/// Creates `directory` (not its parents) for the user alone, or makes sure that the one that is there is a real
/// directory, the user's own, and closed to everyone else.
Result<void> ensure_private_directory(const Path& directory);
Result<void> rename_file(const Path& from, const Path& to);
/// A file that is not there is fine.
Result<void> remove_file(const Path& path);
/// Removes what a crash left of a file of ours, but only a regular file: not a link, nor what a link leads to.
void remove_leftover(const Path& path);

/// Sorted by name.
Result<std::vector<Path>> list_directory(const Path& directory);

bool path_exists(const Path& path);
bool is_file(const Path& path);
bool is_folder(const Path& path);
/// Whether `path` itself is a symbolic link, whether or not it leads anywhere.
bool is_link(const Path& path);
/// The path as the system finds it, through every link, `.` and `..`; nothing when it does not exist.
std::optional<Path> real_path(const Path& path);
/// However the two are spelled; false when either does not exist.
bool is_same_file(const Path& a, const Path& b);
std::optional<std::uint64_t> size_of_file(const Path& path);

/// True when `path` names a place within `root`, both taken as the system finds them: a link in the folders of `path`
/// may lead there, but `path` must not be a link itself. What lies outside `root` is not looked at beyond its folders,
/// so a caller's refusal tells nothing of the files there.
bool is_within(const Path& path, const Path& root);

/// "vault.json" and ".bak" give "vault.json.bak".
Path with_suffix(Path path, std::string_view suffix);

std::optional<Path> executable_path();

}  // namespace oxel
