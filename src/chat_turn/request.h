#pragma once

/// What goes into a chat turn.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "support/clock.h"
#include "support/json.h"

namespace oxel {

struct OxelAppInteractionRequest {
  std::string query;
  std::uint64_t turn_number = 1;
  std::uint64_t now_epoch_sec = kFixedClockEpochSec;
  /// Stands in for the language model, which is then not called.
  std::optional<std::string> draft_llm_output;

  static constexpr std::array kDefaulted{"turn_number", "now_epoch_sec", "draft_llm_output"};
};
BOOST_DESCRIBE_STRUCT(OxelAppInteractionRequest, (), (query, turn_number, now_epoch_sec, draft_llm_output))

}  // namespace oxel
