#pragma once

#include <array>
#include <string_view>

#include "support/describe.h"

namespace oxel {

BOOST_DEFINE_ENUM_CLASS(Edition, Universal, Pimo, LegalDe, LegalCitizenDe, Code)
constexpr auto json_names(Edition) {
  return std::array{"oxel-universal", "pimo", "oxel-legal-de", "oxel-legal-citizen-de", "oxel-code"};
}

/// Ignores case and surrounding white space; a text that names no edition means the universal one.
Edition parse_edition_slug(std::string_view slug);

}  // namespace oxel
