#pragma once

/// A discount and VAT named together, in the order the words give them: "netto 1428 € minus 15 % rabatt, was ist
/// brutto", "brutto 178,50 inkl. 19 %, 15 % rabatt, was zahl ich netto", "netto 420 euro, 19 % mwst drauf und dann
/// 20 euro rabatt vom bruttopreis". Each step applies to the price the words have reached, net or gross; the result is
/// the price asked (net, gross, or the VAT in it), else the one after the last step. The words are data in
/// assets/reading/discount_vat_words.json.

#include <optional>
#include <string_view>

#include "reading/price_question.h"

namespace oxel {

/// Nothing unless the message names one price, a discount and VAT (a rate, or net and gross), and every number in it
/// is one of them.
std::optional<PriceQuestion> discount_with_vat_in(std::string_view message);

}  // namespace oxel
