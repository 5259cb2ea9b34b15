#pragma once

/// What a reader took of a message, so that no result is given that leaves a part of it aside.
///
/// Every reader of what people type (maths, units, puzzles, chess, pasted tables) reports the spans of the message it
/// used. `unread_parts` then lists what the message holds that the reader did not use: a number, spelled in digits or
/// words, with the word behind it. The turn gives no result while that list is not empty, and says instead, in
/// `unread_sentence`, which parts could not be used.
///
/// The same holds for the words that say what the numbers are for (`role_words_in`: "noch frei", "pro person", "hin
/// und zurück", "im Verhältnis", "ohne"): a reader that took one into account marks its span with `Reading::use`, all
/// of a kind with `use_role_words`, or those its own lexicon names with `use_role_words_of_lexicon`. While one stands
/// unused, `unread_role_words` lists it and the turn says so in `unread_role_sentence`.

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reading/number_words.h"
#include "reading/text_span.h"

namespace oxel {

/// What a reader made of a message: the spans it took its values, units and words from. A reader marks a word that
/// changes what is asked (see `role_words_in`) with `use` where it took that word into account.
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

/// A word that changes what is asked of the numbers around it: "noch", "übrig", "pro person", "hin und zurück",
/// "im Verhältnis", "ohne". Its `role` names the kind of change ("rest", "difference", "each", "there_and_back",
/// "ratio", "inclusion", "range", "before", "multiple"), as the lexicon of role words keeps them.
struct RoleWord {
  TextSpan span;
  std::string role;
};

/// Every role word of `message`, left to right; a phrase ("pro kopf") is one role word, and a word stands in one.
std::vector<RoleWord> role_words_in(std::string_view message);

/// Marks every role word of `message` with one of `roles` used: for a reader that modelled that kind of change
/// wherever the message names it ("bleibt" and "übrig" of a rest).
void use_role_words(Reading& reading, std::string_view message, std::initializer_list<std::string_view> roles);

/// Marks the role words that stand within `region` used: for a reader whose pattern took that phrase as a whole
/// ("zu drei vierteln gefüllt, wie viel geht noch rein").
void use_role_words_within(Reading& reading, std::string_view message, TextSpan region);

/// Marks the role words of `message` that the reader's own lexicon, the JSON asset `lexicon`, names: a reader that
/// knows "bleibt" or "hin und zurück" has taken it into account where it answers. Lists of words that stop the reader
/// ("blockers", "declines", "not_…") name nothing it models. A word of a role phrase counts as
/// named where the lexicon holds it or a stem of four letters or more that begins it.
void use_role_words_of_lexicon(Reading& reading, std::string_view message, std::string_view lexicon);

/// The clause that asks, from its last question word ("wie viel", "was", "welche", "wann") to the end; empty at the end
/// of a message without one. A word of a rest or a difference there says what the result is.
TextSpan asking_clause(std::string_view message);

/// `reading` with the role words of `roles` in the clause that asks no longer marked used: for a reader whose lexicon
/// holds such a word in another sense ("und noch 2 cola" joins a bill) and whose result does not answer what the word
/// asks there ("wie viel hab ich noch" asks for a rest, which a sum is not).
Reading without_asked_roles(Reading reading, std::string_view message, std::initializer_list<std::string_view> roles);

/// The role words of `message` that `reading` did not use.
std::vector<TextSpan> unread_role_words(std::string_view message, const Reading& reading);

/// The words between the numbers of `message` that say how they are put together ("mit je", "zu", "plus", "dazu") and
/// that `expression`, a result computed from those numbers, leaves aside: it has no sign of that kind, or it chains the
/// numbers in the order typed with another sign between the two. "3 tüten mit je 12, ... 5" as "3 - 12 - 5" leaves
/// "je" aside. Nothing where the result is not made of the numbers typed.
std::vector<TextSpan> unsaid_operations(std::string_view message, std::string_view expression);

/// The days typed in `message` ("12.06.2025") where `expression`, a sum of bare numbers, computes with a value that no
/// other number of the message has: the day was taken for a number. Empty where the sum names no such value.
std::vector<TextSpan> dates_taken_as_numbers(std::string_view message, std::string_view expression);

/// One German sentence that names the `unread` role words of `message` and says that no result is given without them.
std::string unread_role_sentence(std::string_view message, const std::vector<TextSpan>& unread);

}  // namespace oxel
