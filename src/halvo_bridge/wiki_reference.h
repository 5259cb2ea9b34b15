#pragma once

#include <string>
#include <string_view>

namespace oxel {

inline constexpr std::string_view kEncyclopediaHost = "de.wikipedia.org";

/// The identifier under which the gateway's catalogue keeps an entity's chunks: the version 5 UUID of the address of
/// its encyclopedia article. The gateway forms it the same way.
std::string wiki_source_reference(std::string_view term);

}  // namespace oxel
