#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "support/describe.h"

namespace oxel {

/// One verified fact that an answer may rest on.
struct PayloadFactClaim {
  std::string claim_id;
  std::string entity;
  std::string attribute;
  std::string value;
};
BOOST_DESCRIBE_STRUCT(PayloadFactClaim, (), (claim_id, entity, attribute, value))

using PayloadFacts = std::vector<PayloadFactClaim>;

/// Two bytes of a prompt can make a fact of defaults that takes two hundred in an answer, so their number is bounded.
inline constexpr std::size_t kMaxPayloadFacts = 4096;

/// The "facts" array of the JSON object embedded in `text`; empty when there is none. A member that is missing or no
/// text takes a default.
PayloadFacts extract_payload_facts(std::string_view text);

}  // namespace oxel
