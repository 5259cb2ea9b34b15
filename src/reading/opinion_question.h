#pragma once

/// Numbers asked about for an opinion or a custom, not for a result: "15 oder 20 prozent trinkgeld, was ist üblich",
/// "sollte ich 5 oder 10 euro geben". The words are data in assets/reading/operation_words.json.

#include <string_view>

namespace oxel {

/// Whether the message weighs numbers against each other ("15 oder 20") and asks what is usual, right or better.
bool asks_opinion_on_numbers(std::string_view message);

}  // namespace oxel
