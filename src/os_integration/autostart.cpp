#include "os_integration/autostart.h"

#include <mutex>

#include "edition_updater/profile.h"
#include "support/assets.h"
#include "support/environment.h"

namespace oxel {
namespace {

/// The system runs no longer path.
constexpr std::size_t kMaxProgramPathBytes = 4096;

/// An Exec value is unescaped twice, first as a string and then as a quoted argument.
std::string escape_for_exec(std::string_view program) {
  std::string escaped;
  for (const char c : program) {
    if (c == '"' || c == '`' || c == '$') escaped += R"(\\)";
    if (c == '\\') escaped += R"(\\\)";
    if (c == '%') escaped += '%';
    escaped += c;
  }
  return escaped;
}

/// Each option as a quoted argument of the Exec line, with the space before it.
Result<std::string> exec_options(const Texts& options) {
  std::string line;
  for (const std::string& option : options) {
    if (option.size() > kMaxProgramPathBytes || has_control_char(option))
      return fail("autostart option „{}“ cannot be written", option);
    line += fmt::format(R"( "{}")", escape_for_exec(option));
  }
  return line;
}

Result<void> write_icon() {
  const std::optional<Path> icon = autostart_icon_path();
  if (!icon) return fail("write autostart icon: no home directory");
  if (const Result<void> created = ensure_directory(icon->parent_path()); !created)
    return fail("write autostart icon: {}", created.error());
  if (const Result<void> written =
          write_file_atomically(*icon, with_suffix(*icon, ".tmp"), asset("os_integration/icon.svg"), Mode::Shared);
      !written)
    return fail("write autostart icon: {}", written.error());
  return {};
}

Result<void> write_entry(const Path& path, std::string_view program, const Texts& options) {
  if (program.size() > kMaxProgramPathBytes) return fail("exec_path is too long");
  if (has_control_char(program)) return fail("exec_path must not contain control characters");
  OXEL_ASSIGN(const std::string option_text, exec_options(options));
  if (const Result<void> created = ensure_directory(path.parent_path()); !created)
    return fail("create autostart dir: {}", created.error());
  OXEL_TRY(write_icon());

  const std::string entry =
      fill_named(asset("os_integration/autostart.desktop"), {{"name", edition_profile(Edition::Universal).display_name},
                                                             {"program", escape_for_exec(program)},
                                                             {"options", option_text},
                                                             {"app_id", product_app_id()}});
  const Result<void> written = write_file_atomically(path, with_suffix(path, ".tmp"), entry, Mode::Shared);
  if (!written) return fail("write autostart file: {}", written.error());
  return {};
}

Result<void> remove_entry(const Path& path) {
  if (const Result<void> removed = remove_file(path); !removed)
    return fail("remove autostart file: {}", removed.error());
  if (const std::optional<Path> icon = autostart_icon_path(); icon && path_exists(*icon))
    std::ignore = remove_file(*icon);
  return {};
}

}  // namespace

Path autostart_file_path() {
  if (const auto chosen = env_unless_blank("OXEL_AUTOSTART_PATH")) return *chosen;
  const std::string name = product_app_id() + ".desktop";
  if (const auto config_home = env_unless_blank("XDG_CONFIG_HOME")) return *config_home + "/autostart/" + name;
  if (const auto home = env_var("HOME")) return *home + "/.config/autostart/" + name;
  return "/tmp/" + name;
}

std::optional<Path> autostart_icon_path() {
  const std::string name = "/icons/hicolor/scalable/apps/" + product_app_id() + ".svg";
  if (const auto data_home = env_unless_blank("XDG_DATA_HOME")) return *data_home + name;
  if (const auto home = env_unless_blank("HOME")) return *home + "/.local/share" + name;
  return std::nullopt;
}

Result<void> set_autostart(bool enabled, const std::optional<std::string>& exec_path, const Texts& options) {
  static std::mutex temporary_file_in_use;
  const std::scoped_lock lock(temporary_file_in_use);
  if (!enabled) return remove_entry(autostart_file_path());
  const Path running = executable_path().value_or("/usr/bin/oxel-client-app");
  return write_entry(autostart_file_path(), exec_path.value_or(to_valid_utf8(running.native())), options);
}

}  // namespace oxel
