#pragma once

/// Where the program keeps its files: `OXEL_DATA_DIR`, else below `XDG_DATA_HOME`, else below ~/.local/share.

#include "edition_updater/profile.h"
#include "support/files.h"

namespace oxel {

/// What belongs to one edition. Created if possible; whoever writes there learns if it was not.
Path edition_data_dir(const EditionProfile& profile);

/// A folder in `edition_data_dir`, created likewise.
Path edition_data_dir(const EditionProfile& profile, std::string_view folder);

/// What all editions share. Without HOME it lies in the user's home as the system's user list names it, and only
/// without any home in a folder of the temporary directory that bears the user's number.
Path app_data_dir();

/// Makes sure that a folder in the shared temporary directory, which anyone could have made first, is the user's own
/// and closed to others; creates it so. Start-up stops when it fails, as the secrets would lie open.
Result<void> secure_app_data_dir();

/// The name under which a JSON file is written before it replaces the old one: "keyring.json.tmp".
Path with_json_tmp_extension(Path path);

}  // namespace oxel
