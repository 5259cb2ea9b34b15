#pragma once

/// Files of ours that could not be read. Each is moved aside under a name of its own, so that a new file can take its
/// place while the user keeps what the old one held, however often that happens.

#include <string>
#include <vector>

#include "support/describe.h"
#include "support/files.h"

namespace oxel {

struct DamagedFileKept {
  std::string file;
  std::string kept_as;
};
BOOST_DESCRIBE_STRUCT(DamagedFileKept, (), (file, kept_as))

/// How many damaged copies of one file stay; older ones are removed.
inline constexpr std::size_t kKeptDamagedCopies = 5;

/// Renames the file that `path` leads to to "<file>.<UTC time>-<NN>.bak", a name that no earlier copy has, and
/// removes its copies beyond the newest `kKeptDamagedCopies`. A link at `path` stays. Returns the new name, which
/// `damaged_files_kept` reports from then on.
Result<Path> keep_damaged_file(const Path& path);

/// What `keep_damaged_file` has moved in this process, oldest first.
std::vector<DamagedFileKept> damaged_files_kept();

/// What becomes of a state file (the vault, the keystore, the learner graph) that start-up could not load.
enum class UnloadedStateFile {
  /// There is none yet, which needs no word.
  Missing,
  /// The system failed to read it: it stays as it is, and no save replaces it while it has not been read.
  Unreadable,
  /// What it holds is not what it should be: it is moved aside before anything replaces it.
  Damaged,
};

/// Why the state file at `path`, which the user knows as `what` ("Der Tresor"), was not loaded, judged from the
/// `error` of reading it. An unreadable or damaged one is warned about, in the same words for every state file.
UnloadedStateFile judge_unloaded_state_file(std::string_view what, const Path& path, const Error& error);

/// `keep_damaged_file` for a state file that was judged damaged, saying where it went or why it could not go.
Result<Path> set_aside_state_file(std::string_view what, const Path& path);

}  // namespace oxel
