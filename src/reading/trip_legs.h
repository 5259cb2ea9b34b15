#pragma once

/// A trip in legs, each a way and its time, a way and its speed, or a time and its speed, and the average speed over
/// all of them: "erst 100 km mit 50 km/h, dann 100 km mit 100 km/h, durchschnitt".

#include <optional>
#include <string_view>

#include "reading/price_question.h"

namespace oxel {

/// The whole way over the whole time, in km/h. Nothing unless the message asks for an average and every amount of it
/// pairs into legs.
std::optional<PriceQuestion> average_speed_of_legs(std::string_view message);

}  // namespace oxel
