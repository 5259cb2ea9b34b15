#pragma once

/// Words of a message typed with a slip and put right to the word of a lexicon that they stand for, before any reader
/// looks them up: "durchschnit", "zusamenrechnen", "litter", "wiviel", "gteilt". What the readers used is told back in
/// the places the person typed.

#include <string>
#include <string_view>
#include <vector>

#include "reading/text_span.h"

namespace oxel {

/// A message with some of its parts written anew, and where each part stood as typed.
struct RewrittenText {
  std::string text;
  struct Replaced {
    TextSpan written;
    TextSpan typed;
  };
  /// Left to right.
  std::vector<Replaced> replaced;

  /// A span of `text` as a span of the message typed.
  TextSpan typed_span(TextSpan written) const;
};

/// The lexicon word that the folded `word` was meant as, or `word` itself: a word that no lexicon holds and that is
/// close to exactly one word known to reading, with its first letter as typed. One slip is forgiven from six letters
/// on, two from ten: a key missing, added, doubled or hit beside the right one, or two keys swapped.
std::string meant_word(std::string_view word);

/// `message` with every word put right that `meant_word` puts right, in lower case where it was; a message of more
/// than 2000 bytes, a pasted document rather than a typed question, as it is.
RewrittenText with_typed_words_repaired(std::string_view message);

}  // namespace oxel
