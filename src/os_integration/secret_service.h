#pragma once

/// The desktop's keyring, reached through the program secret-tool.

#include <optional>
#include <string>
#include <string_view>

namespace oxel::secret_service {

/// The tool is installed and there is a session bus. Whether a keyring answers there shows only in use.
bool available();

[[nodiscard]] bool store(std::string_view key, std::string_view secret);
std::optional<std::string> lookup(std::string_view key);

/// False when the keyring still hands the secret out afterwards.
[[nodiscard]] bool clear(std::string_view key);

}  // namespace oxel::secret_service
