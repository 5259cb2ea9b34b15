#pragma once

/// Which number of a percent question is the whole and which the part, read from the German rather than from the order
/// the numbers stand in: "wir sind 25, 5 davon fehlen", "von 129 auf 99 reduziert", "60 statt 80", "wie viel prozent
/// mehr sind 60 als 50", margin against markup, percentage points against percent, a percent of a percent, a part and
/// its rate without the whole, shares that go one after another, a smaller round tin against a bigger one. The words
/// are data in assets/reading/percent_words.json.

#include <optional>
#include <string_view>

#include "reading/price_question.h"

namespace oxel {

/// "straße mit 12 % steigung, wie viele höhenmeter auf 2 km": the rise over a way at a gradient, in the unit asked for.
std::optional<PriceQuestion> gradient_rise_in(std::string_view message);

/// Whether the clause that begins at `asked_from` asks for the others of what the message told before it: "15 % sind
/// faul, wie viele sind gut", "35 % bestehen nicht, wie viele bestehen". Nothing where its words name a side that the
/// told part has none of ("15 % sagen ab, wie viele kommen").
std::optional<bool> asks_the_others(std::string_view message, std::size_t asked_from);

/// Nothing when the message asks none of these; the caller then reads it as a price question.
std::optional<PriceQuestion> percent_question_in(std::string_view message);

}  // namespace oxel
