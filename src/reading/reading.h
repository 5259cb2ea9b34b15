#pragma once

/// What a reader took of a message, so that no result is given that leaves a part of it aside.
///
/// Every reader of what people type (maths, units, puzzles, chess, pasted tables) reports the spans of the message it
/// used. `unread_parts` then lists what the message holds that the reader did not use: a number, spelled in digits or
/// words, with the word behind it. The turn gives no result while that list is not empty, and says instead, in
/// `unread_sentence`, which parts could not be used.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reading/number_words.h"
#include "reading/text_span.h"

namespace oxel {

/// What a reader made of a message: the spans it took its values, units and words from.
struct Reading {
  std::vector<TextSpan> used;

  void use(TextSpan span) { used.push_back(span); }
  bool has_used(const TextSpan& span) const;
};

/// A number that a message states: "1.250,5", "3.5", "-4", "neunzehn", "drei viertel".
struct NumberPart {
  TextSpan span;
  double value = 0;
  /// For a number in words, its exact value: a share such as 3/4 may be computed with as 3 and 4.
  std::optional<SpelledValue> spelled;
};

/// Every number in `message`, in digits (German or English decimals, German thousands) or in words, left to right.
/// A digit inside a word ("mp3", "A4") and a bare article ("ein Auto") are not numbers.
std::vector<NumberPart> numbers_in(std::string_view message);

/// `reading` with every number of `message` whose value is among `values` marked as used: for an engine that reports
/// the values it computed with rather than where they stood. By default the unit behind each is marked too, for a
/// reader that took the values of amounts with their units; a sum of bare numbers has not read them.
enum class UnitsTaken { WithTheirNumbers, No };
void use_numbers_of_value(Reading& reading, std::string_view message, std::span<const double> values);
void use_numbers_of_value(Reading& reading, std::string_view message, std::span<const double> values, UnitsTaken units);

/// The unit written right behind a number of a message: "cm" of "40 cm", "min" of "45min".
struct UnitBehind {
  TextSpan span;
  std::string symbol;
  std::string quantity;
};
std::optional<UnitBehind> unit_behind(std::string_view message, TextSpan number);

/// Marks `number` and the unit written behind it, for a reader that took the number in that unit.
void use_with_unit(Reading& reading, std::string_view message, TextSpan number);

/// The numbers of `message` that `reading` did not use; empty when all of it was read. A number's unit is part of it
/// where the message gives its kind of quantity in more than one unit ("2 m 40 cm"): a reading that took the number
/// but not its unit has not read it.
std::vector<TextSpan> unread_parts(std::string_view message, const Reading& reading);

/// The span with the word right behind it, if one stands there: "5 Fuß".
TextSpan with_next_word(std::string_view message, TextSpan span);

/// One German sentence that names the `unread` parts of `message`, each with the word behind it ("„5 Fuß“"), and
/// says that no result is given without them.
std::string unread_sentence(std::string_view message, const std::vector<TextSpan>& unread);

/// The parts quoted as they stand and listed: "„3 getränke“", "„2 m“, „40 cm“ und „75 cm“".
std::string quoted_parts(std::string_view message, const std::vector<TextSpan>& phrases);

/// The same sentence for parts that are named as they stand: "„l an siebter stelle“".
std::string unread_phrases_sentence(std::string_view message, const std::vector<TextSpan>& phrases);

}  // namespace oxel
