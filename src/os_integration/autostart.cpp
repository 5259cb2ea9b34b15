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

Result<void> write_entry(const Path& path, std::string_view program) {
  if (program.size() > kMaxProgramPathBytes) return fail("exec_path is too long");
  if (has_control_char(program)) return fail("exec_path must not contain control characters");
  if (const Result<void> created = ensure_directory(path.parent_path()); !created)
    return fail("create autostart dir: {}", created.error());

  const std::string entry =
      fill_named(asset("os_integration/autostart.desktop"), {{"name", edition_profile(Edition::Universal).display_name},
                                                             {"program", escape_for_exec(program)},
                                                             {"app_id", product_app_id()}});
  const Result<void> written = write_file_atomically(path, with_suffix(path, ".tmp"), entry, Mode::Shared);
  if (!written) return fail("write autostart file: {}", written.error());
  return {};
}

Result<void> remove_entry(const Path& path) {
  if (const Result<void> removed = remove_file(path); !removed)
    return fail("remove autostart file: {}", removed.error());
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

Result<void> set_autostart(bool enabled, const std::optional<std::string>& exec_path) {
  static std::mutex temporary_file_in_use;
  const std::scoped_lock lock(temporary_file_in_use);
  if (!enabled) return remove_entry(autostart_file_path());
  const Path running = executable_path().value_or("/usr/bin/oxel-client-app");
  return write_entry(autostart_file_path(), exec_path.value_or(to_valid_utf8(running.native())));
}

}  // namespace oxel
