#pragma once

/// The units a person names in a chat message, in words or symbols, for converting between them. The verifier keeps
/// its own, smaller table: here a unit is only ever read right behind a number or as the unit asked for.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/describe.h"
#include "support/fraction.h"
#include "support/text.h"

namespace oxel {

struct ChatUnit {
  /// As shown in a reply.
  std::string symbol;
  std::string quantity;
  /// A sum: a value in this unit is value × scale + offset in the SI unit of its quantity.
  std::string scale;
  std::string offset = "0";
  /// The symbol for exactly one of it, where that differs: "Woche".
  std::string one;
  /// In lower case; words of several parts stand for the whole phrase.
  Texts spellings;
  /// Said beside every answer in this unit or from it, where its name alone leaves open which of two it is: the
  /// German pound of 500 g, a megabyte of 1000 kilobytes.
  std::string note;
  static constexpr std::array kDefaulted{"note"};
};
BOOST_DESCRIBE_STRUCT(ChatUnit, (), (symbol, quantity, scale, offset, one, spellings, note))

struct ChatQuantity {
  std::string name;
  std::string si;
  /// Where the verifier has no unit of its own for the quantity, its dimension as the verifier writes it: "[kg·s^-2]".
  std::string dimension;
  static constexpr std::array kDefaulted{"dimension"};
};
BOOST_DESCRIBE_STRUCT(ChatQuantity, (), (name, si, dimension))

/// A length raised to a power, named by a word in front of the length's name or a mark behind its symbol:
/// "Quadratfuß", "ft²", "Kubikzoll".
struct ChatUnitPower {
  /// In front of the length's name: "quadrat", "sq ".
  Texts prefixes;
  int power = 2;
  std::string quantity;
  /// The first is the one shown: "²".
  Texts marks;
};
BOOST_DESCRIBE_STRUCT(ChatUnitPower, (), (prefixes, power, quantity, marks))

/// A unit whose name stands for another one where the system is named beside it: "britische Gallonen".
struct ChatUnitVariant {
  /// The symbol of the unit as read alone.
  std::string of;
  /// Stems of the words that name the system.
  Texts systems;
  /// The symbol of the unit it is then.
  std::string is;
};
BOOST_DESCRIBE_STRUCT(ChatUnitVariant, (), (of, systems, is))

struct ChatUnitTable {
  std::vector<ChatQuantity> quantities;
  std::vector<ChatUnit> units;
  std::vector<std::pair<std::string, std::string>> number_words;
  /// Between an amount and the unit it is to be given in: "90 km/h in m/s".
  Texts conversion_words;
  /// In front of the unit asked for: "wie viele Minuten hat eine Woche".
  Texts asking_words;
  /// Stems that ask for a conversion, so that a unit nobody knows is worth saying so.
  Texts conversion_cues;
  /// Stems that name the side a length belongs to: "3 m lang", "Breite 2 m".
  Texts sides;
  /// Quantities that do not scale with the amount of a thing: a power, a speed, a temperature.
  Texts intensive_quantities;
  /// Stems beside which a "Pfund" is the imperial pound, not half a kilogram.
  Texts imperial_cues;
  /// Units whose amount in a message makes a "Pfund" beside it the imperial pound: "5 fuß 9 und 180 pfund".
  Texts imperial_units;
  /// Words between a number and its unit that name the system of the unit: "7 englische Pfund".
  Texts unit_systems;
  /// Stems beside which "kN" is a kilonewton, not a knot.
  Texts force_cues;
  /// Stems of shapes whose size is not the product of their sides, which the formulas work out.
  Texts shapes_with_formulas;
  /// Stems that ask for the area or volume of those sides.
  Texts size_questions;
  /// Stems that ask for the speed of a distance in a time.
  Texts speed_questions;
  /// Stems that ask for the time one kilometre of a run takes: "pace".
  Texts pace_questions;
  /// Stems that ask how long a distance takes, or how far one gets, at a speed.
  Texts duration_questions;
  Texts distance_questions;
  /// Stems that ask for a third amount in the ratio of two others.
  Texts proportion_questions;
  /// Between a count of things and the amount of each: "25 Runden à 90 s".
  Texts each_words;
  /// Stems that ask for the way round two sides: "Zaun rundherum", "Umfang".
  Texts perimeter_questions;
  /// Phrases in which a unit's word names no unit: "zu Fuß".
  Texts idioms;
  /// Words that make a message a question where no question mark stands: "das dauert 2 wochen" asks nothing.
  Texts question_words;
  /// Names of units whose size differs from region to region, which are not converted: "Morgen".
  Texts regional_units;
  /// Areas and volumes of every length, added to `units` when the table is read.
  std::vector<ChatUnitPower> powers;
  std::vector<ChatUnitVariant> variants;
  /// A whole amount in the first unit, followed by a bare number, goes on in the second: "1 m 80" is 1 m 80 cm,
  /// "5 fuß 9" 5 ft 9 in.
  std::vector<std::pair<std::string, std::string>> parts_behind;
};
BOOST_DESCRIBE_STRUCT(ChatUnitTable, (),
                      (quantities, units, number_words, conversion_words, asking_words, conversion_cues, sides,
                       intensive_quantities, imperial_cues, imperial_units, unit_systems, force_cues,
                       shapes_with_formulas, size_questions, speed_questions, pace_questions, duration_questions,
                       distance_questions, proportion_questions, each_words, perimeter_questions, idioms,
                       question_words, regional_units, powers, variants, parts_behind))

/// With every spelling and word list folded as `folded_for_units` folds a message.
const ChatUnitTable& chat_unit_table();

/// The unit `unit` is where `system` names its system beside it ("britische" beside "Gallonen"), or null.
const ChatUnit* unit_variant(const ChatUnit& unit, std::string_view system);

/// The unit of that folded spelling, or null.
const ChatUnit* unit_spelled(std::string_view phrase);

/// In lower case, with "ae", "oe", "ue" and "ss" for "ä", "ö", "ü" and "ß", as people type without a German keyboard.
std::string folded_for_units(std::string_view text);

/// The exact scale and offset of `unit`.
Fraction unit_scale(const ChatUnit& unit);
Fraction unit_offset(const ChatUnit& unit);

/// The SI unit of the quantity, in the table.
const ChatUnit* si_unit_of(std::string_view quantity);

/// The SI unit of the quantity of that dimension label, for a quantity that the verifier has no unit for.
const ChatUnit* si_unit_of_dimension(std::string_view dimension);

/// The unit of `quantity` whose scale is `scale`, with no offset: the square metre for the metre squared.
const ChatUnit* unit_with_scale(std::string_view quantity, const Fraction& scale);

}  // namespace oxel
