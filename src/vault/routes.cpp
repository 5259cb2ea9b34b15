#include "vault/routes.h"

#include <climits>

namespace oxel {
namespace {

std::optional<Path> real_directory(const Path& directory) {
  std::optional<Path> real = real_path(directory);
  return real && is_folder(*real) ? real : std::nullopt;
}

/// The file as the system finds it, its directory followed through links but not the file itself.
std::optional<Path> real_place(const Path& file) {
  std::optional<Path> directory = real_directory(file.parent_path());
  if (!directory) return std::nullopt;
  return *directory / file.filename();
}

/// A letter or digit first, then letters, digits, "-", "_" and single dots, before ".json"; a leading dot may hide the
/// file.
bool is_plain_json_name(std::string_view name) {
  if (!name.ends_with(".json")) return false;
  std::string_view stem = name.substr(0, name.size() - 5);
  if (stem.starts_with('.')) stem.remove_prefix(1);
  const auto is_plain = [](char c) { return is_ascii_alphanumeric(c) || c == '-' || c == '_'; };
  if (stem.empty() || !is_ascii_alphanumeric(stem.front()) || !is_plain(stem.back())) return false;
  return std::ranges::all_of(stem, [&](char c) { return is_plain(c) || c == '.'; }) && !stem.contains("..");
}

/// A request may have the vault written elsewhere or read from elsewhere, but it must not reach other files: the
/// path comes from outside.
Result<void> check_path(const Path& path, const std::string& vault_path, const VaultPathRules& rules) {
  const auto refuse = [&] {
    return fail("Vault path {} must name a .json file directly in the vault's directory or the data directory",
                path.native());
  };
  const std::string name = path.filename();
  if (path.native().contains('\0') || !is_plain_json_name(name) || is_link(path) ||
      (path_exists(path) && !is_file(path)))
    return refuse();
  const std::optional<Path> place = real_place(path);
  if (!place) return refuse();
  if (place->parent_path() != real_directory(Path(vault_path).parent_path()) &&
      place->parent_path() != real_directory(rules.data_directory()))
    return refuse();
  for (const Path& other : rules.files_of_others)
    if (real_place(other) == place) return fail("Vault path {} names a file of another part of Oxel", path.native());
  return {};
}

}  // namespace

void mount_vault_routes(Router& router, const VaultAreas& areas, VaultPathRules rules) {
  router.post("/api/vault/persist", MalformedBody::IsRefused, [areas, rules](const Request& request) {
    const auto path = request.body()["path"].text();
    // The system would refuse it too, but only after millions of components had been taken apart.
    if (path && path->size() >= PATH_MAX) return error_reply("Vault path is too long");
    if (path) {
      const std::string vault_path = areas.connection_config.lock()->vault_file_path;
      if (const Result<void> allowed = check_path(*path, vault_path, rules); !allowed)
        return error_reply(allowed.error());
    }
    const bool is_load = request.body()["op"].text() == "load";
    // A file beside the vault may be a project's own, such as its package.json.
    if (!is_load && path && path_exists(*path) && !is_vault_file(*path))
      return error_reply(fmt::format(
          "Vault path {} names a file that is not a vault of Oxel; it is not saved over. Choose a new name.", *path));
    return json_reply(is_load ? load_vault(areas, path) : save_vault(areas, path));
  });
}

}  // namespace oxel
