#pragma once

/// Where the program keeps its files: `OXEL_DATA_DIR`, else below `XDG_DATA_HOME`, else below ~/.local/share.

#include "edition_updater/profile.h"
#include "support/files.h"

namespace oxel {

/// What belongs to one edition. Created if possible; whoever writes there learns if it was not.
Path edition_data_dir(const EditionProfile& profile);

/// A folder in `edition_data_dir`, created likewise.
Path edition_data_dir(const EditionProfile& profile, std::string_view folder);

/// What all editions share. Not created here.
Path app_data_dir();

/// The name under which a JSON file is written before it replaces the old one: "keyring.json.tmp".
Path with_json_tmp_extension(Path path);

}  // namespace oxel
