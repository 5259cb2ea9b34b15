#pragma once

/// Working time in a person's own words: overtime against a contract ("vertrag 38,5 h, diese woche 42 h 15 min
/// gearbeitet", "4 tage à 9,5 stunden, vertrag 35"), part time as a share of full time ("teilzeit 75 % von 40 h",
/// "20 stunden bei 40 stunden vollzeit, wie viel prozent"). The words are data in
/// assets/reading/working_hours_words.json.

#include <optional>
#include <string_view>

#include "reading/price_question.h"

namespace oxel {

/// The hours asked for as a sum in hours (unit "h"), or a share in percent. Nothing unless the message speaks of
/// overtime or part time and every span of time in it takes part.
std::optional<PriceQuestion> working_hours_in(std::string_view message);

}  // namespace oxel
