#pragma once

/// The words of a message with where they stand, folded for the lexicons of this layer.

#include <string>
#include <string_view>
#include <vector>

#include "reading/text_span.h"

namespace oxel {

struct Word {
  TextSpan span;
  /// See `folded_for_reading`.
  std::string folded;
};

/// The runs of letters and digits: "5kg" is one word, "7:45" two.
std::vector<Word> words_in(std::string_view message);

/// The runs of letters, the runs of digits and every other sign but blanks, each on its own: "5kg" is "5" and "kg",
/// "7:45" is "7", ":" and "45".
std::vector<Word> tokens_in(std::string_view message);

/// Whether the folded `word` begins with `stem`, or, for a stem of six letters or more, with it typed with one letter
/// wrong, missing, added or two swapped after the first: "rabat" and "prozet" for "rabatt" and "prozent", but "teuer"
/// is no "steuer".
bool begins_with_stem(std::string_view word, std::string_view stem);

/// The spans of the phrases of `phrases` that stand among `words`, each of whole words.
std::vector<TextSpan> phrases_among(const std::vector<Word>& words, const std::vector<std::string>& phrases);

/// Whether the folded `word` is one of `words` as a whole.
bool is_one_of(std::string_view word, const std::vector<std::string>& words);

/// Whether the folded `word` begins with one of `stems`, exactly as written.
bool begins_with_any(std::string_view word, const std::vector<std::string>& stems);

/// In lower case, with "ae", "oe", "ue" and "ss" for "ä", "ö", "ü" and "ß", as the lexicons of this layer are kept.
std::string folded_for_reading(std::string_view text);

/// Whether two folded words name the same thing, one maybe its plural: "fahrt" and "fahrten", "buch" and "buecher";
/// not "brot" and "broetchen".
bool names_same_thing(std::string_view a, std::string_view b);

}  // namespace oxel
