#pragma once

/// Values that a story needs and does not tell, asked for instead of a result made without them: the power of a
/// device that runs for a time at a price per kilowatt hour ("strom 0,32 pro kwh, waschmaschine läuft 2 stunden, was
/// kostet ein waschgang"), and a price named by what it is per but given no number ("das hotel kostet pro nacht, wie
/// viel zahlt jeder für 3 nächte"). The words are data in assets/reading/untold_value_words.json.

#include <optional>
#include <string_view>

#include "reading/price_question.h"

namespace oxel {

/// A question whose `missing` asks for the value, with every number of the message used; nothing where the message
/// tells the value or is no such story.
std::optional<PriceQuestion> untold_value_in(std::string_view message);

}  // namespace oxel
