#pragma once

/// Cuts the mathematics out of a sentence. Both functions expect a message of at most `kMaxMathInputLength` bytes.

#include <optional>
#include <string>
#include <string_view>

namespace oxel {

/// The first segment in backticks that holds an "=", or else everything from the first "=" to the last together with
/// the terms on either side. Only prose is cut off: a word next to an operator stays, so that a term which cannot be
/// read ends in a diagnosis instead of the proof of another equation. Nothing for a message without "=".
std::optional<std::string> equation_from_chat_text(std::string_view message);

/// The calculation that the message asks for, as in "Was ist 17 * 23?". Nothing when it holds an unknown or further
/// numbers, or when it may as well be a time, a date, a range or a score.
std::optional<std::string> sum_from_chat_text(std::string_view message);

}  // namespace oxel
