#include <algorithm>
#include <cstdlib>
#include <span>

#include "app_shell/command_line.h"
#include "app_shell/run_mode.h"
#include "support/descriptor.h"
#include "support/environment.h"

namespace oxel {
namespace {

constexpr int kExitUsage = 2;

/// Every local user can read our arguments for as long as we run.
void hide_from_process_list(std::span<char*> arguments, const std::string& secret) {
  for (char* argument : arguments)
    if (const std::string_view text = argument; text == secret || text.ends_with("=" + secret))
      std::fill_n(argument + text.size() - secret.size(), secret.size(), '*');
}

}  // namespace
}  // namespace oxel

int main(int argc, char** argv) {
  oxel::ignore_broken_pipes();
  oxel::tune_allocator();
  const auto options = oxel::parse_command_line(oxel::Texts(argv, argv + argc), oxel::env_setting("OXEL_EDITION"));
  if (options && options->api_key) oxel::hide_from_process_list({argv + 1, argv + argc}, *options->api_key);
  if (options) return oxel::run_mode(*options);
  oxel::warn(options.error() + " „oxel --help“ zeigt alle Optionen.");
  return oxel::kExitUsage;
}
