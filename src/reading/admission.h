#pragma once

/// Entry prices by kind of person and the people who go, added up: "meine tochter (8) und ich im zoo, erwachsene 18,
/// kinder 9, parken 4", "2 erwachsene und kinder mit 4 und 7: erwachsene 6,50, kinder ab 6 jahren 3,50, jüngere frei",
/// "skipass 3 tage, 45 € pro tag für erwachsene, 28 für jugendliche von 14-17, ich, meine frau und unser sohn (15)".
/// An age sets the price where a kind names the ages it holds. The words are data in
/// assets/reading/admission_words.json.

#include <optional>
#include <string_view>

#include "reading/price_question.h"

namespace oxel {

/// The whole price in the verifier's notation: "(2 * 45 + 28) * 3", "18 + 9 + 4". Where a person's kind has no price
/// told, `missing` says so. Nothing unless the message tells a price for a kind of person (or one entry price) and
/// who goes, and every number of it is a price, an age, an age bound, a count of people or of days.
std::optional<PriceQuestion> admission_in(std::string_view message);

}  // namespace oxel
