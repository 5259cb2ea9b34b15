#pragma once

/// A percent of the people or things in a group, told as a story: "in einem dorf mit 1800 einwohnern sind 27 % über
/// 65, wie viele", "30 % der 240 mitarbeiter arbeiten in teilzeit, davon 25 % männer", "28 kinder, 25 % davon haben
/// ein haustier, wie viele ohne"; a share works as a percent does: "24 kinder, 5/12 davon mädchen, wie viele jungs". A
/// number that only says who belongs to the part ("über 65") is read as that.

#include <optional>
#include <string_view>

#include "reading/price_question.h"

namespace oxel {

/// Nothing unless the message names one group by its count, one or more percents of it in a row, and asks how many.
std::optional<PriceQuestion> percent_of_group_in(std::string_view message);

}  // namespace oxel
