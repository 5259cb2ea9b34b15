/*
 * Moves damaged files aside under names stamped with the time, prunes old copies and remembers
 * each move for later reports. For a state file, `judge_unloaded_state_file` only classifies and
 * warns; the move happens when `set_aside_state_file` is called. The list of moves is shared by
 * the whole process behind a mutex.
 */
#include "support/damaged_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <mutex>
#include <ranges>

#include "support/descriptor.h"
#include "support/environment.h"

namespace oxel {
namespace {

constexpr int kMostCopiesASecond = 99;

struct KeptFiles {
  std::mutex mutex;
  std::vector<DamagedFileKept> files;
};

KeptFiles& kept_files() {
  static KeptFiles kept;
  return kept;
}

std::string utc_stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  ::gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
  return text;
}

/// "vault.json.20261228-231500-01.bak" for "vault.json": sorted by name, the copies are sorted by age.
bool is_copy_of(const std::string& name, const std::string& original) {
  constexpr std::size_t kStampLength = std::string_view("20261228-231500-01").size();
  // For "vault.json" that is 10 + 1 + 18 + 4 = 33 characters. The characters of the stamp itself
  // are not checked.
  return name.size() == original.size() + 1 + kStampLength + 4 && name.starts_with(original + ".") &&
         name.ends_with(".bak");
}

/// Oldest first.
std::vector<Path> copies_of(const Path& file) {
  std::vector<Path> copies;
  const Result<std::vector<Path>> entries = list_directory(file.parent_path().empty() ? "." : file.parent_path());
  // A directory that cannot be listed counts as having no copies.
  for (const Path& entry : entries.value_or(std::vector<Path>()))
    if (is_copy_of(entry.filename(), file.filename())) copies.push_back(entry);
  return copies;
}

/// The new name sorts after every copy there is, even when the clock has gone back.
Result<Path> rename_without_replacing(const Path& file, const std::vector<Path>& copies) {
  // Takes the later of the current time and the newest copy's stamp. If that copy ends in
  // "231500-01" and the clock says 23:10:00 on the same day, the stamp stays at 231500, number 01
  // is skipped and 02 is tried.
  std::string stamp = utc_stamp();
  if (!copies.empty())
    stamp =
        std::max(stamp, copies.back().filename().native().substr(file.filename().native().size() + 1, stamp.size()));
  for (int number = 1; number <= kMostCopiesASecond; ++number) {
    const Path copy = with_suffix(file, fmt::format(".{}-{:02}.bak", stamp, number));
    if (!copies.empty() && copy.filename() <= copies.back().filename()) continue;
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, copy.c_str(), RENAME_NOREPLACE) == 0) return copy;
    // Some file systems cannot rename without replacing; a second name never replaces anything either.
    if (errno == EINVAL && ::link(file.c_str(), copy.c_str()) == 0) {
      if (::unlink(file.c_str()) == 0) return copy;
      return fail(os_error_text(errno));
    }
    // Only a taken name leads to the next number. After a failed `link` this tests the error of
    // `link`, not that of the rename.
    if (errno != EEXIST) return fail(os_error_text(errno));
  }
  return fail(os_error_text(EEXIST));
}

}  // namespace

Result<Path> keep_damaged_file(const Path& path) {
  const Path file = followed_links(path);
  // `c_str()` would end at the embedded null character, and the system would be given a different
  // path.
  if (file.native().contains('\0')) return fail(os_error_text(EINVAL));
  OXEL_ASSIGN(Path copy, rename_without_replacing(file, copies_of(file)));
  // Listed again so that the new copy counts towards the limit. With 7 copies the first 2 go; with
  // 3, `std::min` makes the difference 0 instead of letting it wrap around.
  const std::vector<Path> copies = copies_of(file);
  for (const Path& old : copies | std::views::take(copies.size() - std::min(copies.size(), kKeptDamagedCopies)))
    std::ignore = remove_file(old);
  KeptFiles& kept = kept_files();
  const std::scoped_lock lock(kept.mutex);
  kept.files.push_back({path.native(), copy.native()});
  return copy;
}

std::vector<DamagedFileKept> damaged_files_kept() {
  KeptFiles& kept = kept_files();
  const std::scoped_lock lock(kept.mutex);
  return kept.files;
}

// Changes nothing on disk. Only `ErrorKind::Io` means unreadable; every other error except a
// missing file counts as damage.
UnloadedStateFile judge_unloaded_state_file(std::string_view what, const Path& path, const Error& error) {
  if (error.is_not_found()) return UnloadedStateFile::Missing;
  const bool unreadable = error.kind() == ErrorKind::Io;
  warn(fmt::format("{} {} wurde nicht geladen: {}. {}", what, path.native(), std::string_view(error),
                   unreadable ? "Die Datei bleibt, wie sie ist, und wird nicht überschrieben, bis sie sich lesen lässt."
                              : "Die Datei ist beschädigt und wird beiseitegelegt, bevor eine neue sie ersetzt."));
  return unreadable ? UnloadedStateFile::Unreadable : UnloadedStateFile::Damaged;
}

// A failure is both warned about and returned, so the caller can still react to it.
Result<Path> set_aside_state_file(std::string_view what, const Path& path) {
  Result<Path> kept = keep_damaged_file(path);
  if (kept)
    warn(fmt::format("{} {} wurde nicht geladen und liegt nun unter {}.", what, path.native(), kept->native()));
  else
    warn(fmt::format("{} {} ließ sich nicht beiseitelegen: {}", what, path.native(), std::string_view(kept.error())));
  return kept;
}

}  // namespace oxel
