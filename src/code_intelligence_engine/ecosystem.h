#pragma once

#include <string_view>

#include "support/describe.h"

namespace oxel {

BOOST_DEFINE_ENUM_CLASS(CodeEcosystem, Drupal, Python, Rust)
constexpr auto json_spelling(CodeEcosystem) { return Spelling::Snake; }

/// The ecosystem that `hint` names; for any other hint, the one whose markers are in the text, Python having none.
CodeEcosystem detect_code_ecosystem(std::string_view text, std::string_view hint);

}  // namespace oxel
