#pragma once

/// Parts of amounts: an amount as a part of one unit of its kind ("45 minuten sind welcher bruchteil von einer
/// stunde", "welcher teil eines kilos sind 250 g"), and a share of an amount, in its unit or another of its kind ("zwei
/// drittel von 1,5 kg in gramm"). The words are data in assets/reading/operation_words.json.

#include <optional>
#include <string>
#include <string_view>

#include "reading/price_question.h"
#include "reading/reading.h"

namespace oxel {

struct PartOfUnit {
  /// In the verifier's notation, the amount over one unit in the amount's unit: "45 / 60".
  std::string sum;
  Reading reading;
};

/// Nothing unless the message asks which part the one amount it holds is of one unit of the same kind.
std::optional<PartOfUnit> part_of_unit_in(std::string_view message);

/// "kuchen hat 12 stücke, ich ess 3, meine frau 2, welcher bruchteil ist noch da": a whole of pieces, the pieces taken,
/// and which part of the whole is left, or where the message asks for no rest, which part was taken: "(12 - 3 - 2) /
/// 12". Nothing unless the message names the whole by its pieces and asks for a part.
std::optional<PartOfUnit> share_left_in(std::string_view message);

/// "zwei drittel von 1,5 kg in gramm", "die hälfte von 1,5 stunden in minuten", "ein viertel von 80 euro": the share
/// times the amount, in the unit asked or the amount's own. Nothing unless the message is that and nothing more.
std::optional<PriceQuestion> share_of_amount_in(std::string_view message);

}  // namespace oxel
