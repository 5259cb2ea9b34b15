/*
 * Names the program's version, operating system and architecture as compile-time strings.
 */
#pragma once

#include <string_view>

namespace oxel {

inline constexpr std::string_view kProgramVersion = "0.2.0";
inline constexpr std::string_view kProgramOs = "linux";
inline constexpr std::string_view kProgramArch = "x86_64";

}  // namespace oxel
