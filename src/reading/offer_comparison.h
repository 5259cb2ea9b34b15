#pragma once

/// Offers compared by their price in one message: "500 g für 2,49 € oder 1 kg für 4,29 €", "6 eier 1,89, 10 eier
/// 2,99 – billiger pro ei?", "Angebot A: 750g Kaffee 8,99€, Angebot B: 1000 g 11,49 €", and the base price of one
/// pack ("grundpreis pro kg bei 250 g butter für 2,29"). The words are data in assets/reading/offer_words.json.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reading/reading.h"
#include "reading/units.h"
#include "support/fraction.h"

namespace oxel {

/// One offer: how much of a thing for which price.
struct Offer {
  /// "A" of "Angebot A", when the message names the offers so.
  std::string label;
  /// The size as typed: "500 g", "6 eier", "1,5 liter".
  std::string size_text;
  /// The price in euros.
  Fraction price;
  /// The size in the unit compared by: kilograms, litres, metres, or pieces.
  Fraction size;
  /// "Masse", "Volumen", "Länge", or empty for a count of pieces.
  std::string quantity;
};

struct OfferComparison {
  std::vector<Offer> offers;
  /// The unit each price is given for: "kg", "l", "m", "100 g", or the piece as the message names it ("Ei", "Rolle").
  std::string per;
  /// How many of the compared unit `per` stands for: 0,1 for "pro 100 g" of kilograms.
  Fraction per_size = *Fraction::of(1, 1);
  /// All offers are of one quantity, so their unit prices compare.
  bool comparable = true;
  Reading reading;
};

/// The base price of every unit symbol that offers are compared by: "kg" for any mass, "l" for any volume.
std::string compared_unit_of(std::string_view quantity);

/// Nothing unless the message names at least two offers and asks which is cheaper or what each costs per unit, or
/// names one offer of a weight or volume and asks for its base price.
std::optional<OfferComparison> offer_comparison_in(std::string_view message);

}  // namespace oxel
