#pragma once

#include <cstdint>

namespace oxel {

/// All that the legal tools remember. Every tool is handed the counter and adds its own call to it.
struct LegalArea {
  std::uint64_t calls = 0;
};

}  // namespace oxel
