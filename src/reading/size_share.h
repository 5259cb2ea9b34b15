#pragma once

/// A share of a size that the message asks for: a pool "zu 90 % gefüllt", a tub "zu 2/3 voll", a tank "halb voll", a
/// garden of which "2/3 davon" is lawn. The size is read from the rest of the message; the share is taken of it. Where
/// the message asks what the share leaves ("wie viel ist noch frei"), there is none. The words are data in
/// assets/reading/size_share_words.json.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reading/text_span.h"

namespace oxel {

struct SizeShare {
  /// The share as a sum: "90 / 100", "2 / 3".
  std::string factor;
  /// The words of the share, its number among them.
  std::vector<TextSpan> words;
  /// As the reply names it: "90 %", "2/3".
  std::string shown;
};

std::optional<SizeShare> size_share_asked(std::string_view message);

}  // namespace oxel
