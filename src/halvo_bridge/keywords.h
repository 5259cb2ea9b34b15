#pragma once

/// The words by which a question finds a cached fact. Both functions take lower-cased text and return views into it,
/// in order and with repetitions.

#include <string_view>
#include <vector>

namespace oxel {

/// The words of a question that carry meaning: longer than three characters, and no stop word.
std::vector<std::string_view> extract_keywords(std::string_view lower_text);

/// Every word of a label but those of the "Halvo Wissen (…)" around a synced fact.
std::vector<std::string_view> extract_label_words(std::string_view lower_label);

/// Every word of a text, as a question holds it: separated as `extract_keywords` separates them, untrimmed.
std::vector<std::string_view> extract_words(std::string_view lower_text);

}  // namespace oxel
