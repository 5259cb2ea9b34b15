#pragma once

/// Numbers asked about for an opinion, a custom or a reason, not for a result: "15 oder 20 prozent trinkgeld, was ist
/// üblich", "sollte ich 5 oder 10 euro geben", "warum 19 % auf süßigkeiten und 7 auf brot". The words are data in
/// assets/reading/operation_words.json and assets/reading/opinion_words.json.

#include <string_view>

namespace oxel {

/// Whether the message weighs numbers against each other ("15 oder 20") and asks what is usual, right or better.
bool asks_opinion_on_numbers(std::string_view message);

}  // namespace oxel
