#pragma once

/// A saving target in a person's own words: how many months until it is reached from what is there and a monthly
/// rate ("habe 1200 gespart, spare 150 im monat, wann habe ich 3000"), or how much is still missing ("brauche 450,
/// habe 180, wie viel fehlt noch"). The words are data in assets/reading/saving_words.json.

#include <optional>
#include <string_view>

#include "reading/price_question.h"

namespace oxel {

/// Nothing unless the message names a target and asks for the months to it or for what is missing.
std::optional<PriceQuestion> saving_target_in(std::string_view message);

}  // namespace oxel
