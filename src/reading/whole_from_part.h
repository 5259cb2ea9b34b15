#pragma once

/// A part of a whole given as a percent and as its amount, in either order: "die anzahlung sind 15 %, das sind 3600
/// €, was kostet es insgesamt" is 3600 / 15 %, and "wie viel fehlt noch" is the rest, 3600 / 15 % − 3600. The words
/// are data in assets/reading/whole_from_part_words.json.

#include <optional>
#include <string_view>

#include "reading/price_question.h"

namespace oxel {

/// Nothing unless the message holds just the percent and its amount, tied by a few words, and asks for the whole or
/// for what is left of it.
std::optional<PriceQuestion> whole_from_part_in(std::string_view message);

}  // namespace oxel
