#pragma once

/// Whether what a child typed counts as the expected answer.

#include <span>
#include <string>
#include <string_view>

#include "pimo_math_arena/arena_catalogue/grade_module.h"

namespace oxel {

/// Letter case is kept only where it carries the meaning, as in the genotypes "Aa" and "aa".
enum class LetterCase { Ignored, Kept };

/// Forgives the habits of typing: blanks, a closing ".", "!" or "?", capitals, the units %, €, Euro, °, cm, cm² and
/// cm³, a decimal comma, and zeros at the end of a decimal. " 12,50 Euro!" becomes "12.5". A point is always a decimal
/// point.
std::string normalize_answer(std::string_view answer, LetterCase letter_case = LetterCase::Ignored);

/// Whether the answer equals the expected value or one of its equivalents once all are normalised; there is no
/// arithmetic, and an empty answer is never right. An equivalent that is the expected whole number with thousands
/// points ("20.000") would read as a decimal, and so matches only an answer typed exactly like it.
bool answers_equivalent(std::string_view answer, std::string_view expected, std::span<const std::string> equivalents,
                        LetterCase letter_case = LetterCase::Ignored);

/// The same for a guiding question, except that an empty answer is right where an empty one is expected.
bool answers_challenge(std::string_view answer, const PimoSocraticChallenge& challenge);

}  // namespace oxel
