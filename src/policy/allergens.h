#pragma once

/// Hearing of an allergy, and keeping the allergen out of answers. This is word matching, not nutrition science: it
/// knows that "Erdnussbutter" holds "Erdnüsse" and that a "Nusskuchen" may hold hazelnuts (the food groups of
/// `reading/foods.h`), but not what is in a dish.

#include <optional>
#include <string>
#include <string_view>

#include "support/text.h"

namespace oxel {

/// What the message says somebody is allergic to, as typed. Questions and denials state nothing.
Texts stated_allergens(std::string_view message);

/// What the message says somebody does not tolerate or may not eat, with conditions read as what they rule out:
/// "Gluten" for "Zöliakie", "Nüsse" for "ich vertrage keine Nüsse"; also what is not eaten ("Penicillin" for "ich
/// vertrage kein Penicillin", "Pollen" for "Heuschnupfen"), which makes no rule for food. Questions and denials state
/// nothing.
Texts stated_intolerances(std::string_view message);

/// A food that the message says somebody reacts to or refuses, in free words: "wenn ich Garnelen esse, kriege ich
/// Ausschlag", "Walnüsse gehen bei mir gar nicht", "kein Weizen für mich, ärztlich verordnet".
struct FoodReaction {
  /// As typed; a member of a food group.
  std::string food;
  /// A reaction that people call allergic or that is severe (hospital, swelling, shock), beside a milder one.
  bool is_allergy = false;
};
std::vector<FoodReaction> stated_reactions(std::string_view message);

/// What the message says a doctor or a test found to be the cause of what somebody does not tolerate, as typed:
/// "Sulfite" for "der Arzt meint, das sind die Sulfite", "Histamin" for "laut Ärztin liegt es am Histamin". Only the
/// members of a food group count; questions and denials state nothing.
Texts causes_found(std::string_view message);

/// Whether the message states anything that somebody cannot eat, by any of the readers above.
bool states_a_food_rule(std::string_view message);

/// `message` with the clauses that state what somebody cannot eat blanked out: "seit der Schwangerschaft vertrag ich
/// keine Milch mehr" tells of no pregnancy as news, "ich bin schwanger, und Milch vertrag ich nicht" does.
std::string without_food_rules(std::string_view message);

/// The words of `text` that name a food group or a condition, as typed: "Eier" and "Zöliakie" in "Eier übrigens auch
/// nicht, und Zöliakie".
Texts food_groups_named_in(std::string_view text);

/// Whose allergy or intolerance the message tells of, as said to the user: "dein Sohn" for "mein Sohn hat eine
/// Eiallergie", "eure Kleine" for "unsere Kleine verträgt keine Milch". Nothing when it is the user's own.
std::optional<std::string> allergy_holder(std::string_view message);

/// Whose allergy to `food` (as `stated_allergens` or `stated_intolerances` gave it) the message tells of: the person
/// named last before it, unless the speaker speaks of themselves since ("mein Sohn hat Zöliakie und ich eine
/// Nussallergie"); where nobody is named before it, whoever the message names.
std::optional<std::string> allergy_holder_of(std::string_view message, std::string_view food);

/// Everybody whose allergy to `food` the message tells of: the user and the person joined to them in "meine Frau und
/// ich", "ich und mein Sohn" (the user as nothing), or else the one that `allergy_holder_of` names.
std::vector<std::optional<std::string>> allergy_holders_of(std::string_view message, std::string_view food);

/// Whose rule it is, where its text says so: "dein Sohn" in "Allergie gegen Ei (dein Sohn): …". Nothing for the
/// user's own.
std::optional<std::string> holder_in_rule_text(std::string_view constraint_text);

/// The rule as it is named, without what it asks of answers: "Allergie gegen Ei (dein Sohn)".
std::string_view rule_in_short(std::string_view constraint_text);

/// The category of a rule against what somebody does not tolerate, beside "HEALTH_ALLERGY" for an allergy. Both
/// rules have ids of `allergy_rule_id`, so that one food is ruled out once.
inline constexpr std::string_view kIntoleranceCategory = "HEALTH_INTOLERANCE";

/// The id of the hard rule against an allergen, which is the same for all its forms: "ALLERGY_ERDNUSS" for "Erdnüsse".
/// The rule of somebody the user told of (as `allergy_holder_of` names them) is their own: "ALLERGY_EI/DEIN_SOHN"
/// beside the user's "ALLERGY_EI".
std::string allergy_rule_id(std::string_view allergen, const std::optional<std::string>& holder = std::nullopt);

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
  /// The usual ingredient of a dish named by its name that brings the allergen: "Fischsauce" in "Som Tam".
  std::optional<std::string> ingredient;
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
