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

}  // namespace oxel
