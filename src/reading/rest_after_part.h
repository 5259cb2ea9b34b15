#pragma once

/// What is left of a whole once a part of it is paid or taken, or what it comes to once a share is taken off or put
/// on: "das haus hat 300.000 gekostet, 20 % eigenkapital, wie viel muss ich finanzieren", "50 € anzahlung, das handy
/// kostet 399, wie viel fehlt noch", "ich wiege 82 kilo und will 10 % abnehmen, was wiege ich dann". The words are
/// data in assets/reading/rest_after_part_words.json.

#include <optional>
#include <string_view>

#include "reading/price_question.h"

namespace oxel {

/// Nothing unless the message holds exactly two numbers, a whole and its part (a percent, or an amount of the whole's
/// kind that is smaller), and words that say the part is paid and the rest is asked, or that the part is taken off or
/// put on and either the outcome or the part itself is asked.
std::optional<PriceQuestion> rest_after_part_in(std::string_view message);

}  // namespace oxel
