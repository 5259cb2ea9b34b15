#pragma once

#include <cstdint>

#include "support/json.h"

namespace oxel {

/// All that the developer tools remember: how many audits and diagnoses there have been. The routes count them.
struct CodeIntelArea {
  std::uint64_t calls = 0;
};

/// Describes the edition. Its knowledge containers are only named; none is loaded.
Json code_edition_overview(std::uint64_t calls);

}  // namespace oxel
