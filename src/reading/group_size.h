#pragma once

/// The size of a group that shares a cost, as people name it: "zu dritt", "wir sind sechs leute", "für uns vier",
/// "8 kollegen", and the words that ask what one of them pays: "pro kopf", "pro nase", "jeder". The words are data in
/// assets/reading/group_words.json.

#include <optional>
#include <string_view>
#include <vector>

#include "reading/text_span.h"

namespace oxel {

/// A group size written as a word of its own, which no number reader takes: "zu dritt" is 3, "zu zwanzigst" 20.
struct GroupWord {
  TextSpan span;
  int people = 0;
};
std::vector<GroupWord> group_words_in(std::string_view message);

/// How many share what the rest of a message costs, and how.
struct GroupShare {
  int people = 0;
  /// The words that name the group and those that ask for the share: what the cost itself is read without.
  std::vector<TextSpan> words;
  /// "12 euro pro person, wir sind zu fünft, was zahlen wir": the price is one share, and all of them are asked.
  bool price_is_per_head = false;
  /// Beside prices per head, the numbers that cost the whole group once: "saalmiete 800", "dazu 150 € für den dj".
  std::vector<TextSpan> fixed_costs;
  /// "ich leg noch 3 euro trinkgeld drauf": what one gives on top of their share, in euros, and the words that say so,
  /// which are among `words` too.
  std::optional<std::string> own_extra;
  TextSpan own_extra_words;
};

/// Nothing unless the message names a group of two or more and asks what one pays, or names a price per head and
/// asks what all pay.
std::optional<GroupShare> group_share_in(std::string_view message);

}  // namespace oxel
