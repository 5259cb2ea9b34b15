#pragma once

#include "math_verifier/math_state.h"
#include "reading/offer_comparison.h"

namespace oxel {

/// The price of each offer per kilogram, litre, metre or piece, exactly, shown to the cent (to a tenth of a cent where
/// two would look alike), and which offer is cheaper; offers of different quantities are said not to compare.
MathReport work_out_offers(MathDemoState& state, const OfferComparison& comparison);

}  // namespace oxel
