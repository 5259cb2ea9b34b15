#pragma once

/// A figure of numbers that a person lists in a sentence, not in a pasted table: "durchschnitt von 3, 7, 8 und 12",
/// "median von 12 5 9 20 7", "spannweite", the largest and the smallest, "summe von 2, 5 und 7", a mean of grades in
/// which one counts double or by a share in percent, and the value needed next to reach a mean. The words are data in
/// assets/reading/statistics_words.json.

#include <optional>
#include <string>
#include <vector>

#include "reading/reading.h"
#include "support/fraction.h"

namespace oxel {

enum class ListFigure { Mean, Median, Range, Largest, Smallest, Sum };

struct ListQuestion {
  /// In the order they are asked.
  std::vector<ListFigure> figures;
  std::vector<Fraction> values;
  /// One for each value, 1 unless the message weights it: "zählt doppelt", "schriftlich 60 %".
  std::vector<Fraction> weights;
  bool is_weighted = false;
  /// "welche note brauche ich für einen schnitt von 2,5": the mean that one more value is to reach.
  std::optional<Fraction> mean_to_reach;
  /// The unit the values share, as shown: "km"; empty for plain numbers.
  std::string unit;
  /// Why no figure can be given, in one German sentence; empty when it can.
  std::string missing;
  Reading reading;
};

/// Nothing unless the message asks for a figure of at least two numbers it lists and holds no sum, price or clock
/// time that another reader works out.
std::optional<ListQuestion> list_question_in(std::string_view message);

}  // namespace oxel
