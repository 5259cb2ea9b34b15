#include "edition_updater/data_dirs.h"

#include <tuple>

#include "support/environment.h"

namespace oxel {
namespace {

Path shared_temporary_folder() { return fmt::format("/tmp/oxel-data-{}", current_user_id()); }

Path created(Path directory) {
  std::ignore = ensure_directory(directory);
  return directory;
}

}  // namespace

Path edition_data_dir(const EditionProfile& profile) {
  if (const auto chosen = env_setting("OXEL_DATA_DIR")) return created(*chosen);
  const std::string base = env_unless_blank("XDG_DATA_HOME").value_or(env_var("HOME").value_or(".") + "/.local/share");
  return created(fmt::format("{}/{}", trim_end(base, [](char32_t c) { return c == '/'; }), profile.data_dir_slug));
}

Path edition_data_dir(const EditionProfile& profile, std::string_view folder) {
  return created(edition_data_dir(profile) / folder);
}

Path app_data_dir() {
  if (const auto chosen = env_unless_blank("OXEL_DATA_DIR")) return *chosen;
  if (const auto data_home = env_unless_blank("XDG_DATA_HOME")) return *data_home + "/oxel";
  if (const auto home = env_var("HOME").or_else(user_home_directory)) return *home + "/.local/share/oxel";
  return shared_temporary_folder();
}

Result<void> secure_app_data_dir() {
  if (app_data_dir() != shared_temporary_folder()) return {};
  if (const Result<void> made = ensure_private_directory(shared_temporary_folder()); !made)
    return fail(
        "Oxel findet kein Zuhause für seine Schlüssel: HOME ist nicht gesetzt, und {} ist nicht allein deins "
        "({}). Setze HOME, XDG_DATA_HOME oder OXEL_DATA_DIR auf einen Ordner, der nur dir gehört.",
        shared_temporary_folder().native(), made.error());
  return {};
}

Path with_json_tmp_extension(Path path) { return path.replace_extension("json.tmp"); }

}  // namespace oxel
