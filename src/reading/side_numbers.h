#pragma once

/// Numbers that only tell the story around a sum: an age ("mein sohn ist 14 und hat 35 € und 48 € gespart"), a day
/// ("am 24. dezember backen wir 3 bleche"), a year ("seit 2019 fahr ich ..."), a number that names something ("im
/// zimmer 204", "rezept auf seite 112", "die 9b"), a time of day that sets the scene ("um 14 uhr waren es 18 grad") and
/// a size that names a product ("der 55 zoll fernseher", "der 5-liter-eimer"). The readers compute with the other
/// numbers and the reply says which were read as such.
///
/// A number counts as one of these only where the words around it mark it so, and never where the message asks about
/// its kind: an age where it asks "wie alt", a day where it asks "wie viele tage" or "wann", a time of day where it
/// asks for a time, a size where it asks for an amount in that size's kind of unit. Two times of day or more make a
/// span and are none of these. The words are data in assets/reading/side_number_words.json.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reading/text_span.h"

namespace oxel {

struct SideNumber {
  /// What is taken out of the message for the readers, with the words that mark it: "am 24. dezember", "zimmer 204".
  TextSpan span;
  /// As the reply quotes it: "24. dezember", "204".
  TextSpan shown;
  /// "age", "date", "ordinal", "year", "label", "clock" or "size".
  std::string kind;
};

/// The side numbers of `message`, left to right.
std::vector<SideNumber> side_numbers_in(std::string_view message);

/// `message` with each of `side` blanked out, of the same length, so that a span stands alike in both.
std::string without_side_numbers(std::string_view message, std::span<const SideNumber> side);

/// One German sentence that says which numbers were read as what and left out of the sum: "„14“ habe ich als Alter
/// gelesen und nicht eingerechnet." Empty where `side` is.
std::string side_numbers_sentence(std::string_view message, std::span<const SideNumber> side);

}  // namespace oxel
