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
/// cm³, a decimal comma, and zeros at the end of a decimal. " 12,50 Euro!" becomes "12.5". The traps of typical errors
/// name their answers in this form; judging an answer goes by `judge_answer`.
std::string normalize_answer(std::string_view answer, LetterCase letter_case = LetterCase::Ignored);

/// What one answer field wants.
struct AnswerKey {
  std::string_view expected;
  std::span<const std::string> equivalents;
  /// The unit the field shows after the input; empty when there is none, and then the expected value may name it.
  std::string_view unit;
  LetterCase letter_case = LetterCase::Ignored;
  /// The task asks for a fraction in lowest terms, so that 2/8 is not 1/4 here.
  bool reduced_fraction = false;
  /// The task asks for a decimal, so that a fraction of the same value is not the answer.
  bool decimal_asked = false;
  /// The unit that the task's wording asks for (`unit_asked_in`), due where neither the field nor the expected value
  /// names one.
  std::string_view asked_unit;
};

struct AnswerVerdict {
  bool right = false;
  /// For a right answer in another unit that converts exactly: "700.000 cm = 7 km".
  std::string conversion_de;
};

/// Numbers are compared by their value in every written form (`read_answer_form`): German thousands, decimal comma,
/// number words, fractions of equal value where no reduced one is asked for, mixed numbers, "keine" for 0, and "ca.",
/// "rund" or "=" before the number. A decimal that is due may be given as a fraction in lowest terms or a mixed number
/// ("2 1/2" for 2,5) unless the task asks for a decimal; a whole number that is due is never given by a fraction
/// ("48/16" is a division not yet done). A number
/// without unit counts as it stands; one with a unit is right only when it is the unit due or one that converts to it
/// exactly, and a wrong unit makes it wrong. An equivalent that is the due value in another unit ("6,0" beside 6000
/// mL/min) counts only with that unit. Words are compared once blanks, closing marks and (unless kept) letter case are
/// forgiven. An empty answer is never right.
AnswerVerdict judge_answer(std::string_view answer, const AnswerKey& key);

/// `judge_answer` for a field without a unit of its own.
bool answers_equivalent(std::string_view answer, std::string_view expected, std::span<const std::string> equivalents,
                        LetterCase letter_case = LetterCase::Ignored);

/// Whether a task's wording asks for a fraction in lowest terms ("gekürzt", "Grundform").
bool asks_for_reduced_fraction(std::string_view wording);

/// Whether a task's wording asks for a decimal ("Dezimalzahl", "Kommazahl").
bool asks_for_decimal(std::string_view wording);

/// The same for a guiding question, except that an empty answer is right where an empty one is expected.
AnswerVerdict judge_challenge(std::string_view answer, const PimoSocraticChallenge& challenge);

}  // namespace oxel
