#pragma once

/// A message that goes on from the question before it: "und 18 %?", "und in metern?", "und der umfang?", "was kosten
/// dann 3,5 kg", "komme um 13:05 an, wie lange war ich unterwegs?", or the value alone that the reply before asked for
/// ("4 cm", "radius 4"). Read alone, such a message answers nothing, or something else than meant; read with the
/// question before, it changes one of its values, its unit or what it asks, or tells the rest of its story.
///
/// The words are data in assets/reading/follow_up_words.json.

#include <string>
#include <string_view>
#include <vector>

#include "reading/text_span.h"
#include "support/text.h"

namespace oxel {

/// Whether `message` says by its words that it goes on from what was said before: it opens with "und", "dann", "was
/// ist mit", or names what it refers to ("dann", "davon", "damit").
bool opens_as_follow_up(std::string_view message);

/// Whether `message` may go on from what was said before: it opens as a follow-up, or tells values without asking
/// anything ("4 cm", "komme um 13:05 an").
bool reads_as_follow_up(std::string_view message);

/// One way of reading a follow-up together with the question before it: the question as it then reads, and the parts
/// of the question before (spans in it) that it keeps.
struct JoinedQuestion {
  std::string text;
  std::vector<TextSpan> carried;
  /// For a bare value read as a value that the reply before asked for: the value as typed, and that value's name.
  std::string value_told;
  std::string taken_as;
};

/// What the question before was, as far as it matters for reading a follow-up of it.
struct QuestionBefore {
  std::string_view text;
  /// A result was given for it, and it asked for one: "und 18 %?" then asks the same question with another value.
  bool answered = false;
  /// The names of the values that the reply to it asked for ("Radius", "Höhe"), which a bare value may be.
  Texts asked_values;
};

/// The questions that `message` may stand for after `before`, the likeliest first: the question before with the
/// values, the unit asked or the quantity asked that `message` names in place of its own; the two told as one story;
/// the bare value of `message` as each value that the reply before asked for. Each keeps every number of `message`,
/// so that a reading of it that uses all of its numbers has used all of the message.
std::vector<JoinedQuestion> questions_joined(const QuestionBefore& before, std::string_view message);

/// Whether `message` asks for something: a question mark, or a word that asks ("wie viel", "was", "wann").
bool asks_anything(std::string_view message);

}  // namespace oxel
