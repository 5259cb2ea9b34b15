#pragma once

/// Posts, plants or lamps set along a line at a spacing: "zaun 20 m lang, alle 2 m ein pfosten, an beiden enden auch
/// einer", "30 m hecke, alle 1,5 m eine pflanze, anfang und ende mit". A line of 20 m at 2 m has ten gaps: with a
/// post at both ends that is eleven posts, without the ends nine, and around a closed line as many posts as gaps.

#include <optional>
#include <string_view>

#include "reading/price_question.h"

namespace oxel {

/// Nothing unless the message gives a length, a spacing of the same kind, says where the ends stand (or that the line
/// goes all round), and asks how many.
std::optional<PriceQuestion> posts_along_in(std::string_view message);

}  // namespace oxel
