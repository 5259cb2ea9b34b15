#pragma once

#include <string_view>

namespace oxel {

inline constexpr std::string_view kProgramVersion = "0.2.0";

}  // namespace oxel
