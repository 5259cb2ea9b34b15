#pragma once

/// Hearing of an allergy, and keeping the allergen out of answers. This is word matching, not nutrition science: it
/// knows that "Erdnussbutter" holds "Erdnüsse", but not what is in a dish.

#include <optional>
#include <string>
#include <string_view>

#include "support/text.h"

namespace oxel {

/// What the message says somebody is allergic to, as typed. Questions and denials state nothing.
Texts stated_allergens(std::string_view message);

/// The id of the hard rule against an allergen, which is the same for all its forms: "ALLERGY_ERDNUSS" for "Erdnüsse".
std::string allergy_rule_id(std::string_view allergen);

/// `draft` without the sentences that name the rule's allergen other than to warn of it. Nothing when there are
/// none, or the rule is not about an allergy.
std::optional<std::string> without_allergen(std::string_view draft, std::string_view rule_id);

}  // namespace oxel
