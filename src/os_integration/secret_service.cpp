#include "os_integration/secret_service.h"

#include "edition_updater/profile.h"
#include "support/environment.h"
#include "support/process.h"

namespace oxel::secret_service {
namespace {

/// Long enough to type the password of a locked keyring.
constexpr Milliseconds kPatience = std::chrono::seconds(30);

/// Its standard output, if it succeeds.
std::optional<std::string> run_tool(Texts arguments, std::string_view key, std::string_view input = {}) {
  arguments.insert(arguments.begin(), "secret-tool");
  arguments.insert(arguments.end(), {"--", "service", product_app_id(), "key", std::string(key)});
  const auto output = run_process({.arguments = arguments, .input = std::string(input), .time_limit = kPatience});
  return output && output->succeeded() ? std::optional(output->out) : std::nullopt;
}

}  // namespace

bool available() {
  return env_var("DBUS_SESSION_BUS_ADDRESS") &&
         (path_exists("/usr/bin/secret-tool") || path_exists("/bin/secret-tool"));
}

bool store(std::string_view key, std::string_view secret) {
  return run_tool({"store", "--label=OXEL On-Device Companion Secret"}, key, secret).has_value();
}

std::optional<std::string> lookup(std::string_view key) {
  const std::string printed = to_valid_utf8(run_tool({"lookup"}, key).value_or(""));
  return is_blank(printed) ? std::nullopt : std::optional(std::string(trim(printed)));
}

// The tool also fails when there was nothing to clear.
bool clear(std::string_view key) { return run_tool({"clear"}, key) || !lookup(key); }

}  // namespace oxel::secret_service
