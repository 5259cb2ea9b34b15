#pragma once

/// A cost on top of a price that the rest of the message works out with a rate: "sofa 1.299 € mit 20 % rabatt,
/// lieferung kostet 49 €, was zahl ich insgesamt" is the discounted price and 49 € more. The words are data in
/// assets/reading/extra_cost_words.json.

#include <optional>
#include <string>
#include <string_view>

#include "reading/text_span.h"

namespace oxel {

/// The cost on top and the words of its clause.
struct ExtraCost {
  /// In the sums' notation: "49".
  std::string amount;
  TextSpan clause;
};

/// Nothing unless the message asks for the whole, names a rate apart from the cost, and has one clause with a single
/// money amount that a word of a cost on top marks, and another money amount beside it.
std::optional<ExtraCost> extra_cost_in(std::string_view message);

}  // namespace oxel
