#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace oxel {

/// 32 hexadecimal digits over `data`, `seconds` and the setting `OXEL_VAULT_TAG_KEY`. The vault file and the gateway's
/// sync report carry one. It shows that something changed; it is no signature and would not stop a forger.
std::string vault_integrity_tag(std::string_view data, std::uint64_t seconds);

}  // namespace oxel
