#pragma once

/// An amount told for every day and other amounts for some days of the week, summed over the week: "jeden tag 30
/// minuten joggen, nur am samstag 60", "täglich 20 min, sonntags 45", "montag bis freitag je 40 minuten", "jeden tag
/// 15 minuten, am wochenende je 30". A day's own amount takes the place of the daily one, or comes on top of it where
/// the message says so ("zusätzlich"); days left out ("außer sonntags") count nothing. The words are data in
/// assets/reading/week_day_words.json.

#include <optional>
#include <string_view>

#include "reading/price_question.h"

namespace oxel {

/// Nothing unless the message names days of the week with an amount each, asks for the week, and every number takes
/// part. An amount for several days without "je" may be for each or for all of them: `missing` asks which.
std::optional<PriceQuestion> week_of_days_in(std::string_view message);

}  // namespace oxel
