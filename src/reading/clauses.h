#pragma once

/// The clauses of a message, for readers that take a story clause by clause: the
/// price of an area in one, the sizes in the others.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reading/text_span.h"

namespace oxel {

/// The parts of `message` between commas, stops, semicolons, question and exclamation marks; a comma or a stop between
/// two digits is a decimal one and parts nothing.
std::vector<TextSpan> clause_spans(std::string_view message);

/// Where the blanks at `at` end.
std::size_t past_blanks(std::string_view message, std::size_t at);

/// The end of the phrase of `phrases` (folded) that begins at `at`, as whole words; nothing where none does.
std::optional<std::size_t> phrase_at(std::string_view message, std::size_t at, const std::vector<std::string>& phrases);

/// `message` with every clause blanked that holds no digit or one of `taken`, each other clause where it stood, and
/// `asked` behind them: "wohnzimmer 5,20 m lang und 4,10 breit, wie viel m²" of a story of a floor and its price.
/// Nothing where a clause of `taken` holds another number too, or where no clause is left.
std::optional<std::string> other_clauses_asking(std::string_view message, const std::vector<TextSpan>& taken,
                                                std::string_view asked);

}  // namespace oxel
