#pragma once

/// A whole split in a ratio: "900 euro im verhältnis 5 zu 3 aufteilen", "erbe von 60.000 im verhältnis 2:3:5". Each
/// part is the whole times its number over the sum of the numbers. A cost shared by the part of a whole that one has
/// ("hausmeister 2.400 im jahr, wir haben 90 qm von 600 qm, was ist unser anteil") is the cost times the part over the
/// whole. The words are data in assets/reading/ratio_words.json.

#include <optional>
#include <string_view>

#include "reading/price_question.h"

namespace oxel {

/// Nothing unless the message names a ratio and asks for it to be shared out; where the whole or the ratio is missing,
/// the question says which, and holds no sum.
std::optional<PriceQuestion> ratio_split_in(std::string_view message);

/// "marmelade 2:1 früchte zu zucker, 2,4 kg erdbeeren, wie viel zucker", "zement und sand im verhältnis 1 zu 3, 12 kg
/// sand, wie viel zement": a ratio of two parts named in its order, one amount of one part, and the other part asked;
/// "2.4 * 1 / 2". Nothing unless those are all the numbers of the message and the part asked is one of the two named.
std::optional<PriceQuestion> ratio_part_in(std::string_view message);

}  // namespace oxel
