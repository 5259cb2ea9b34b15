#pragma once

/// The rule of three with two or more factors at once: "6 arbeiter brauchen für 4 wände 12 tage, wie lange brauchen 8
/// arbeiter für 6 wände", "5 hühner legen in 6 tagen 25 eier, wie viele legen 8 hühner in 9 tagen". What is done grows
/// with those who do it and with the time they take; the time shrinks as the workers grow. The words are data in
/// assets/reading/proportion_words.json.

#include <optional>
#include <string_view>

#include "reading/price_question.h"

namespace oxel {

/// Nothing unless every number of the message is one of pairs (the case told and the case asked) and one more, the
/// measure of the case told, whose kind is asked for the other.
std::optional<PriceQuestion> compound_proportion_in(std::string_view message);

}  // namespace oxel
