#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/text.h"

namespace oxel {

/// A message, or a piece of one, with the means to ask what it is about.
///
/// What to listen for is data: `assets/chat_turn/cues/<topic>.json` maps names to cues, and "chess.opening" is the cue
/// "opening" of the file "chess.json". A cue holds, all in lower case and each optional:
///
///     "any"     texts of which one must occur anywhere, also inside a word
///     "words"   ... or as whole words
///     "starts"  ... or as the first words
///     "whole"   ... or as the whole message, marks aside
///     "either"  ... or one of these cues must hold
///     "all"     ... or every one of these cues must hold
///     "unless"  texts that rule the cue out wherever they occur
///     "drawn_out"  true where the cue's texts are also heard with letters drawn out ("moooin")
///
/// A text with an umlaut or "ß" is also heard as typed without them: "schön" as "schoen", "groß" as "gross".
class Message {
 public:
  explicit Message(std::string_view text) : text_(text), lower_(to_lower(text)) {}

  const std::string& text() const { return text_; }
  const std::string& lower() const { return lower_; }

  bool mentions(std::string_view cue) const;
  /// How many of the cue's own "any" and "words" occur.
  std::size_t count(std::string_view cue) const;

 private:
  std::string text_;
  std::string lower_;
};

/// Runs of letters and digits, in their original case.
std::vector<std::string_view> words_of(std::string_view text);

/// Cuts behind line breaks, and behind ".", "!", "?", an emoji and " //" where a blank follows. The pieces add up to
/// `text`.
std::vector<std::string_view> sentences_of(std::string_view text);

}  // namespace oxel
