#pragma once

/// A message as its words, signs and numbers, for the readers that weigh the words around each number.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reading/reading.h"
#include "support/text.h"

namespace oxel {

/// A run of letters or a sign, folded by `folded_for_reading`, or a number as `numbers_in` reads it: "1.250,5" and
/// "drei viertel" are one token each.
struct NumberToken {
  TextSpan span;
  std::string folded;
  std::optional<NumberPart> number;
};

std::vector<NumberToken> number_tokens_in(std::string_view message);

/// Whether the folded `word` begins with one of `stems`; a stem of two letters or fewer must be the whole word, so
/// that "da" is not "dann".
bool is_stem_word(std::string_view word, const Texts& stems);

}  // namespace oxel
