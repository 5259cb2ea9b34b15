#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "edition_updater/edition.h"
#include "support/result.h"
#include "support/text.h"

namespace oxel {

/// Of several modes on one command line, the one listed first here runs.
enum class RunMode { Help, Version, EditionInfo, CheckUpdate, SyncKaac, SelfTest, Interact, Ipc, Serve };

struct BindAddress {
  std::string host = "127.0.0.1";
  /// 0 means any free port.
  std::uint16_t port = 7878;
};

struct Options {
  RunMode mode = RunMode::Serve;
  /// The text for `Interact`; method, path and perhaps a body for `Ipc`.
  Texts mode_arguments;
  Edition edition = Edition::Universal;
  BindAddress address;
  bool open_window = false;
  /// Names under which the server answers besides localhost and this machine's addresses.
  Texts allowed_hosts;
  std::optional<std::string> vault_path;
  std::optional<std::string> gateway_url;
  std::optional<std::string> api_key;
};

/// `arguments` begins with the program's name, which chooses the edition when neither "--edition" nor
/// `edition_variable` does; an edition that either names but that does not exist is refused. Of an option given
/// twice the first counts.
Result<Options> parse_command_line(std::span<const std::string> arguments,
                                   const std::optional<std::string>& edition_variable);

std::string_view usage_text();

}  // namespace oxel
