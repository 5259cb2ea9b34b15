#pragma once

/// A formula asked for with its values: "Berechne die Fläche eines Kreises mit r = 3 cm", "P = U * I mit U = 230 V und
/// I = 2 A", "Masse 5 kg, Beschleunigung 3 m/s^2 – welche Kraft?". The formula is evaluated with the values given;
/// a given value is never what is solved for.

#include <optional>
#include <string>
#include <string_view>

#include "math_engine_v2/formula_catalogue.h"
#include "reading/typed_words.h"
#include "support/text.h"

namespace oxel {

struct FormulaRequest {
  /// The formula, as the verifier reads it.
  std::string equation;
  std::string target;
  /// The quantity that the target stands for ("Energie" for E), where the formulas know it.
  std::string quantity;
  /// By symbol, as typed: "3 cm".
  SymbolTexts bindings;
  /// Where each value stood in the message, as typed: "radius 15 cm".
  Texts sources;
  /// What the reply says of how the values were read: "Das „Pfund“ habe ich als englisches Pfund gerechnet".
  Texts notes;
  /// What could not be read, in one German sentence; then the other members are empty.
  std::optional<std::string> diagnosis;
};

/// Expects the message in the verifier's notation. Nothing when it names no value to put into a formula, or asks for
/// nothing.
/// "Garten 12 m lang und 7,5 breit": the message with a size typed without its unit in the one unit of its lengths.
std::string with_lengths_completed(std::string message);

std::optional<FormulaRequest> formula_request_from_chat_text(std::string_view message);

/// "Wie groß ist die kinetische Energie meines Autos?": a formula that the message names by its cue, without a value
/// for it. The sentence that asks for the values, naming each; nothing when the message gives a value or names none.
std::optional<std::string> values_asked_for(std::string_view message);

/// "Wie hoch ist die Frequenz bei 0,02 s": how a sentence names a quantity of school physics that the message asks
/// with its values and that no formula here gives; nothing when it names none or gives no number.
std::optional<std::string> quantity_without_formula(std::string_view message);

/// Whether `message` names a shape that the formulas know: "dreieck", "zylinder", "regentonne".
bool names_formula_shape(std::string_view message);

/// Whether `message` names a formula that is taken only where it is named: "wandfläche", "freier fall".
bool names_named_only_formula(std::string_view message);

/// "u=12v", "i = 0,5a", "m=3kg", "v = 20m/s": each value given to a symbol with its number and unit apart and the
/// symbol as the formulas write it, where the unit says which quantity the symbol stands for (u with volts is U, the
/// a of "i = 0,5a" the amperes of the current, not a name). Every other part stays as typed.
RewrittenText with_symbol_values_spelled(std::string_view message);

}  // namespace oxel
