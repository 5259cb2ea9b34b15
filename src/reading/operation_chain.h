#pragma once

/// Arithmetic told in words as a chain of steps on one running result: "nimm 48, teil durch 6 und dann mal 5", "rechne
/// 3 hoch 5 und zieh 100 ab", "minus 15 plus 42 mal 2", "summe aus 5, 10 und 20", "sechzehn zweien miteinander
/// malnehmen", and the number asked for by what it gives: "welche zahl hoch drei ergibt 343". The words are data in
/// assets/reading/operation_words.json.

#include <optional>
#include <string>
#include <string_view>

#include "reading/reading.h"

namespace oxel {

struct OperationChain {
  /// In the verifier's notation: "(48 / 6) * 5", or for a number asked for an equation in x: "x^3 = 343".
  std::string sum;
  bool is_equation = false;
  /// How many fractions the message names, typed with a slash or in words: "2/3 plus 3/4", "die hälfte von einem
  /// drittel".
  int fractions = 0;
  Reading reading;
};

/// Nothing unless every word of the message belongs to the chain and it has at least one step in words: a sum typed in
/// signs alone ("2 + 3 * 4") is left to the readers of sums.
std::optional<OperationChain> operation_chain_in(std::string_view message);

}  // namespace oxel
