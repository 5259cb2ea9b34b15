#pragma once

/// Ages told as a story, and what is asked of them: "mein vater ist 48, ich bin 19, wie alt ist er, wenn ich 30 bin",
/// "tom ist 7 jahre älter als lisa. lisa ist 15. wie alt ist tom", "meine oma ist 82 und ich bin 25,
/// altersunterschied", "wie alt war meine mutter bei meiner geburt, sie ist 56 und ich bin 29". The words are data in
/// assets/reading/age_words.json.

#include <optional>
#include <string_view>

#include "reading/price_question.h"

namespace oxel {

/// The age asked for, in years: "48 + (30 − 19)". Nothing unless the story names at most two people and every
/// number of it is an age, a difference of ages or the age at which another is asked.
std::optional<PriceQuestion> age_story_in(std::string_view message);

}  // namespace oxel
