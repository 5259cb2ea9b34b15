#pragma once

/// What a car, a device, a shower or a heating uses, and what that costs: amounts, rates ("6,5 l/100 km", "0,32 €
/// pro kWh", "12 liter pro minute", "8 h am tag"), counts ("5 mal die woche"), trips there and back, and an old and a
/// new device compared, multiplied and divided to the one quantity asked for. The words are data in
/// assets/reading/consumption_words.json.

#include <optional>
#include <string_view>

#include "reading/price_question.h"

namespace oxel {

/// "fernseher 100 watt, 4 stunden am tag, 30 tage, strom 0,32 €/kwh, kosten", "tank 50 liter, 6,25 l auf 100 km, wie
/// weit", "18 km zur arbeit hin und zurueck 5 mal die woche, 6 l auf 100 km, wieviel liter pro woche": the quantity
/// asked, worked out from every amount of the message. Nothing unless each number takes part, the message names at
/// least one rate, and only one way of putting them together gives what is asked.
std::optional<PriceQuestion> consumption_question_in(std::string_view message);

}  // namespace oxel
