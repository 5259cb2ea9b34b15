#pragma once

/// Everyday stories of several quantities and the rates between them: "3 katzen, jede frisst 2 dosen am tag, eine dose
/// kostet 0,89, was im monat mit 30 tagen", "2 zimmer je 78 € pro nacht, frühstück 12 € pro person und nacht, wir sind
/// 4, 3 nächte", "12 lampen à 9 watt, 5 stunden am tag, wie viele kwh pro tag". Each quantity is a value times a
/// product of units, among them the things a story counts (cats, tins, nights, people) and the periods of the
/// calendar; a rate divides by what it is per. The value asked is the one product of the quantities, or the sum of
/// such products where several prices or amounts each reach it, that has the unit asked for. The words are data in
/// assets/reading/rate_story_words.json.

#include <optional>
#include <string_view>

#include "reading/price_question.h"

namespace oxel {

/// The sum of the story, in the verifier's notation. Nothing unless every number of the message is one of its
/// quantities, one of them is a rate and exactly one way of putting them together gives the unit asked. Where the
/// story needs a value it does not tell (a price per night, the days of a month), `missing` asks for it.
std::optional<PriceQuestion> rate_story_in(std::string_view message);

}  // namespace oxel
