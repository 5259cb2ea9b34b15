#pragma once

/// Prices asked that no sum can give: where a price will stand ("wie teuer wird benzin nächste woche, grad 1,79"),
/// which rate of VAT holds ("wieviel mwst muss ich zahlen, 19 oder 7 %?"), and a net price whose rate the person says
/// they do not know ("45 euro bezahlt, weiß nicht welcher satz, was ist netto"), net pay from gross whose deductions
/// are not told ("was ist netto von 3.500 brutto im monat"), and the price of a thing that the message does not price
/// ("7 äpfel kosten 3,50, was kostet eine birne"). The words are data in assets/reading/unknowable_price_words.json.

#include <optional>
#include <string_view>

#include "reading/price_question.h"

namespace oxel {

/// Always `missing`, saying in one German sentence which value is not there, with every number of the message read;
/// nothing where the message gives the change, the rate or a period it recurs in.
std::optional<PriceQuestion> unknowable_price_in(std::string_view message);

}  // namespace oxel
