#pragma once

/// The rule of three: a known pair of amounts of two kinds and an amount of one of them asked for the other. "250 g
/// nudeln für 2 leute, wie viel für 5", "für 5 liter farbe brauch ich 40 m², wie viel für 65 m²", "2 kg äpfel kosten
/// 5,98, was kosten 750 g". Which of the pair the asked amount matches (by its unit's kind, or as a count) decides the
/// direction; amounts of one kind in different units are converted. The words are data in
/// assets/reading/rule_of_three_words.json.

#include <optional>
#include <string_view>

#include "reading/price_question.h"

namespace oxel {

/// Nothing unless the message holds exactly three numbers: a pair of two kinds, then, behind a question or a need, one
/// amount that matches exactly one of the pair. A result that is a time is left to readers that know whether more
/// hands make it shorter.
std::optional<PriceQuestion> rule_of_three_in(std::string_view message);

}  // namespace oxel
