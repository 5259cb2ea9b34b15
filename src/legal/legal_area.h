#pragma once

#include <cstdint>

namespace oxel {

/// All that the legal tools remember: how often they ran. The routes count each run, also the fee calculator's inside a
/// guide.
struct LegalArea {
  std::uint64_t calls = 0;
};

}  // namespace oxel
