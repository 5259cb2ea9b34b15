#pragma once

/// Numbers as people spell them in German: "neunzehn", "dreihundertvierundzwanzig", "zweieinhalb", "drei viertel",
/// "zwei komma fünf", "eine million". The parts they are glued from are data in assets/reading/number_words.json.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reading/words.h"

namespace oxel {

/// An exact value, as a fraction in lowest terms with a positive denominator.
struct SpelledValue {
  std::int64_t numerator = 0;
  std::int64_t denominator = 1;
  /// Named as a share ("drei Viertel", "die Hälfte"), not as a decimal ("zweieinhalb", "zwei komma fünf").
  bool is_share = false;

  double to_double() const { return static_cast<double>(numerator) / static_cast<double>(denominator); }
  /// "340", "2,5", or for a share and where the decimals have no end, "3/4" and "1/3".
  std::string german_text() const;
  friend bool operator==(const SpelledValue&, const SpelledValue&) = default;
};

/// The value of one word, or of several written together, folded by `folded_for_reading`:
/// "neunzehnhundertvierundachtzig", "dreiviertel", "anderthalb", "fuenftel" (a fifth). Nothing for a word that is not a
/// number.
std::optional<SpelledValue> spelled_number(std::string_view folded_word);

/// A number that a message spells out in one or more words.
struct NumberInWords {
  TextSpan span;
  SpelledValue value;
};

/// Every number spelled out in `message`, left to right. An article on its own ("ein Auto") is no number, but "eine
/// Million", "ein Drittel", "eine halbe Meile" and "eins" are.
std::vector<NumberInWords> numbers_in_words(std::string_view message);

/// `message` with every number of `numbers_in_words` written in digits the German way: "zwei komma fünf mal vier" is
/// "2,5 mal 4", "drei viertel von 60" is "3/4 von 60", "zweieinhalb" is "2,5".
std::string with_digits(std::string_view message);

}  // namespace oxel
