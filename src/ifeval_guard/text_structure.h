#pragma once

/// What the guard sees in a text: words, sentences, paragraphs, a title, embedded JSON. Checks and repairs share these
/// notions, so that a repair builds what its check counts. Views point into the argument.

#include <optional>
#include <string_view>
#include <vector>

#include "support/json.h"
#include "support/text.h"

namespace oxel::ifeval {

using Pieces = std::vector<std::string_view>;

inline constexpr std::string_view kAsteriskDivider = "* * *";
inline constexpr std::string_view kBlankLine = "\n\n";
inline constexpr std::string_view kResponseDivider = "******";

constexpr std::string_view paragraph_divider(bool asterisks) { return asterisks ? kAsteriskDivider : kBlankLine; }

/// The first run of characters that are not white space; empty when there is none.
std::string_view first_word_token(std::string_view text);

/// Without the punctuation around it: "**Latenz**:" gives "Latenz".
std::string_view word_core(std::string_view token);

/// The maximal runs of letters and digits.
Pieces alphanumeric_runs(std::string_view text);

/// What stands between the dividers, trimmed; empty pieces are dropped.
Pieces paragraphs_of(std::string_view text, std::string_view divider);

/// What stands between full stops, trimmed; empty pieces are dropped. A point between two digits is no full stop.
Pieces split_at_full_stops(std::string_view text);

/// The pieces between full stops, "!" and "?" that hold a letter, trimmed and without their terminator.
Pieces split_sentences(std::string_view text);

/// The pieces between full stops, without the bullet marks they begin with.
Pieces split_bullet_items(std::string_view text);

/// The array or object that the text is, or else the object from its first "{" to its last "}".
std::optional<Json> parse_embedded_json(std::string_view text);

/// What stands between the first "<<" and the next ">>", untrimmed.
std::optional<std::string_view> extract_double_angle_title(std::string_view text);

}  // namespace oxel::ifeval
