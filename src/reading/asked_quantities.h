#pragma once

/// What the question of a message asks for: each value, in the order asked, with the unit it is asked in.
///
/// "rechteck 7,5 x 4 m, fläche und umfang" asks for two values, "wie viel kwh und was kostet das bei 32 ct" for an
/// energy and a price, "dichte in g pro cm³" for a density in that unit, "jetzt 17:40, wann fertig" for a time of
/// day. A reply that names a result is checked against them: every value asked is there, in its quantity and in the
/// unit named for it, or the reply names none (`unanswered_quantities`, `unanswered_sentence`).

#include <string>
#include <string_view>
#include <vector>

#include "reading/text_span.h"
#include "reading/units.h"

namespace oxel {

/// One value asked for. `quantities` are the names of the unit table that answer it ("Fläche"; "Uhrzeit" for a time
/// of day); `unit`, where the question names one ("in gramm", "wie viel liter"), is the one it must be given in.
struct AskedQuantity {
  TextSpan span;
  std::string kind;
  Texts quantities;
  const ChatUnit* unit = nullptr;
  /// Symbols of other units that the unit's spelling is typed for as well: "m/s" for "ms".
  Texts also;
  /// The symbols that a result of it is written with: "V" for a volume.
  Texts symbols;
};

/// The values that `message` asks for, left to right. A word of a kind that has its value beside it ("fläche 20 m²",
/// "kostet 3 €") tells, not asks, unless a question word stands right before it ("was kosten 12"); a unit behind a
/// number, or after "pro", "je" or "/", is part of an amount or a rate. Two that a quantity joins ("wie schnell ...
/// in km/h") are one. Empty where nothing is asked that a unit could show, and where the message gives no number: a
/// result from none of its values answers nothing it asks.
std::vector<AskedQuantity> asked_quantities(std::string_view message);

/// A value that a reply gives as its result: the amount after the last "=" or "≈" of each bold part of its result
/// paragraphs (those that begin with "🧮"; else its first), or the bold part itself where it has no such sign
/// ("**2,40 €**"). A bare number has no quantity; `typed` is its unit as the reply writes it, `name` the symbol in
/// front of its sign ("V" of "V ≈ 150,8").
struct GivenQuantity {
  std::string quantity;
  std::string symbol;
  std::string typed;
  std::string name;
};
std::vector<GivenQuantity> results_of_reply(std::string_view reply);

/// The values of `asked` that `reply` does not give in their quantity and unit.
std::vector<AskedQuantity> unanswered_quantities(const std::vector<AskedQuantity>& asked, std::string_view reply);

/// One German sentence that names the values of `message` not answered and says that no result is given without them.
std::string unanswered_sentence(std::string_view message, const std::vector<AskedQuantity>& unanswered);

/// Where the values of the question stand in `message`, each with the words that belong to it up to the next one
/// ("wie viel kwh", "was kostet das bei 32 ct"), and what is told before the first. A message that asks for one value
/// or none has no parts.
struct AskedParts {
  TextSpan told;
  std::vector<TextSpan> parts;
  /// "wie viel kwh im jahr und was kostet das": the period of one part, which a part without one shares, and where
  /// in each part it would stand: right behind what is asked ("was kostet das | bei 0,35 €").
  std::vector<TextSpan> shared;
  std::vector<std::size_t> share_at;
  /// The clauses of what is told that give prices and nothing else: "1,79 € der liter".
  std::vector<TextSpan> prices;
};
AskedParts asked_parts(std::string_view message, const std::vector<AskedQuantity>& asked);

}  // namespace oxel
