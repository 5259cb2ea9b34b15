#pragma once

/// Hearing of an allergy, and keeping the allergen out of answers. This is word matching, not nutrition science: it
/// knows that "Erdnussbutter" holds "Erdnüsse" and that a "Nusskuchen" may hold hazelnuts
/// (`assets/policy/allergen_kin.json` lists such kin), but not what is in a dish.

#include <optional>
#include <string>
#include <string_view>

#include "support/text.h"

namespace oxel {

/// What the message says somebody is allergic to, as typed. Questions and denials state nothing.
Texts stated_allergens(std::string_view message);

/// The id of the hard rule against an allergen, which is the same for all its forms: "ALLERGY_ERDNUSS" for "Erdnüsse".
std::string allergy_rule_id(std::string_view allergen);

/// How a word is related to an allergen.
enum class AllergenKinship {
  /// "Haselnussbrot" holds the word "Haselnuss".
  Itself,
  /// "Nusskuchen" or "Nougat" may hold hazelnuts; "Tofu" is made of soy.
  Kin,
};

struct AllergenMention {
  /// As typed.
  std::string word;
  AllergenKinship kinship = AllergenKinship::Itself;
};

/// The first word of `text` that names the rule's allergen or a food that may hold it, other than to leave it out
/// ("ohne Nüsse", "nussfrei"). Nothing when there is none, or the rule is not about an allergy.
std::optional<AllergenMention> allergen_asked_for(std::string_view text, std::string_view rule_id);

/// The allergen of a rule as a word to show: "Haselnuss" for "ALLERGY_HASELNUSS".
std::string allergen_of_rule(std::string_view rule_id);

/// `draft` without the sentences that name the rule's allergen other than to warn of it. Nothing when there are
/// none, or the rule is not about an allergy.
std::optional<std::string> without_allergen(std::string_view draft, std::string_view rule_id);

}  // namespace oxel
