#pragma once

/// The words of a story told in numbers ("3 maschinen stellen in 5 stunden 450 teile her", "5000 € für 8 monate zu
/// 3 %"), each number with the word behind it, for readers that give every number its role by the words around it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reading/reading.h"
#include "reading/units.h"
#include "support/text.h"

namespace oxel {

/// A run of letters, a number (in digits or words) or a single sign, folded as `folded_for_reading` folds.
struct StoryWord {
  TextSpan span;
  std::string folded;
  std::optional<NumberPart> number;
};

struct StoryText {
  std::string_view message;
  std::vector<StoryWord> words;

  /// Whether the word at `index` begins with one of `stems`; a stem of two letters or fewer is a whole word.
  bool is(std::size_t index, const Texts& stems) const;
  /// Whether one of the words from `first` to `last` (inclusive, clipped) does.
  bool near(std::size_t first, std::size_t last, const Texts& stems) const;
  bool has(const Texts& stems) const { return near(0, words.size(), stems); }
  /// Whether the words from `index` on are `phrase`, word by word, each by its stem.
  bool phrase_at(std::size_t index, const Texts& phrase) const;
  /// Whether one of `phrases` (each of words split by blanks) stands anywhere.
  bool has_phrase(const Texts& phrases) const;
  /// The unit written right behind the number at `index` ("m³", "kg", "stunden"), or null.
  const ChatUnit* unit_behind(std::size_t index) const;
  /// The folded word right behind the number at `index`, when it is one of letters or a sign.
  std::string behind(std::size_t index) const;
  std::string before(std::size_t index) const;
  /// Whether one of `operators` ("mal", "geteilt", "*") stands between two numbers: "3 mal 4", not "rechne mal".
  bool joins_numbers(const Texts& operators) const;
  /// The indices of the words that are numbers.
  std::vector<std::size_t> numbers() const;
};

StoryText story_text_of(std::string_view message);

}  // namespace oxel
