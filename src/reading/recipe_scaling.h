#pragma once

/// A recipe asked for another number of people, portions or pieces: "rezept für 4 personen: 200 g mehl, 3 eier,
/// 250 ml milch, ich brauch es für 6", "ich brauch das doppelte", "800 g lasagne für 4 portionen, pro portion?". The
/// words are data in assets/reading/recipe_words.json.

#include <optional>
#include <string>
#include <vector>

#include "reading/reading.h"
#include "support/fraction.h"

namespace oxel {

struct RecipeAmount {
  Fraction value;
  /// As a reply shows it: "g", "EL", "Eier".
  std::string unit;
  /// For exactly one: "Ei" beside "Eier".
  std::string unit_for_one;
  /// The ingredient as typed, where it stands behind the unit: "mehl"; may be empty.
  std::string name;
};

struct RecipeQuestion {
  /// The amounts asked for are the recipe's times `factor`: the new count by the recipe's.
  Fraction factor;
  /// "4 Personen → 6 Personen", or "das Doppelte", for the reply.
  std::string scaling;
  std::vector<RecipeAmount> amounts;
  /// Times and temperatures, which stay as they are: "30 min", "180 °C".
  std::vector<std::string> kept;
  Reading reading;
};

/// Nothing unless the message names a recipe's count and the count or factor wanted, with at least one amount in a
/// kitchen unit, and holds no price.
std::optional<RecipeQuestion> recipe_question_in(std::string_view message);

}  // namespace oxel
