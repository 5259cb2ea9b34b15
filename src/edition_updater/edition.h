#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "support/describe.h"

namespace oxel {

BOOST_DEFINE_ENUM_CLASS(Edition, Universal, Pimo, LegalDe, LegalCitizenDe, Code)
constexpr auto json_names(Edition) {
  return std::array{"oxel-universal", "pimo", "oxel-legal-de", "oxel-legal-citizen-de", "oxel-code"};
}

/// The edition that `slug` names, ignoring case and surrounding white space; none for a text that names none.
std::optional<Edition> find_edition(std::string_view slug);

/// As `find_edition`, but a text that names no edition means the universal one.
Edition parse_edition_slug(std::string_view slug);

/// The slugs that a person types, one for each edition, for messages that list them.
inline constexpr std::string_view kEditionSlugs = "oxel, pimo, legal-de, buerger-recht, code";

}  // namespace oxel
