#pragma once

/// Bytes as printable text.

#include <optional>
#include <string>
#include <string_view>

namespace oxel {

/// The standard alphabet, with padding.
std::string base64_encode(std::string_view bytes);

/// Two lower-case digits a byte.
std::string hex_encode(std::string_view bytes);
std::optional<std::string> hex_decode(std::string_view digits);

/// Leaves only ASCII letters, digits and "-._~" as they are, which makes the result safe anywhere in a URL.
std::string percent_encode(std::string_view bytes);

}  // namespace oxel
