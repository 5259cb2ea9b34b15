#pragma once

/// Word problems told as a story, whose answer is an unknown set up from the words:
///
/// - ages and amounts compared: "tom ist 3 mal so alt wie seine tochter, zusammen sind sie 48", "anna hat 8 € mehr
///   als ben", "in 5 jahren ist sie doppelt so alt wie er", "in wie vielen jahren ...";
/// - consecutive numbers, and two numbers by their sum and difference;
/// - a number thought of and what is done to it: "verdopple sie, zieh 7 ab, kommt 25 raus";
/// - two who work together, or a pipe that fills and one that drains;
/// - two who move towards each other, or one who sets off later and catches up;
/// - two kinds of animals by heads and legs, of coins, notes or tickets by count and value;
/// - shares taken from a whole or from what is left, back to the whole;
/// - mixtures by price or by share, and water added to thin one.
///
/// The story is read into one linear equation in one unknown `x`, by substitution as at school, for the equation
/// engine to solve; the reply shows that equation. A story that does not determine its answer is told which part is
/// missing, and no number is given. The words are data in assets/reading/story_words.json.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reading/reading.h"
#include "support/fraction.h"

namespace oxel {

/// A value that the question asks for, as `per_x · x + offset`.
struct StoryAnswer {
  /// Whom or what it is about, as the message names it: "tochter", "ben", "ich"; empty for the unknown itself.
  std::string who;
  Fraction per_x;
  Fraction offset;
  /// How the answer is worded: "age", "money", "count", "hours", "whole" and the like.
  std::string unit;
  /// The unit behind the value where the wording has none of its own: "€", "m", "Seiten".
  std::string suffix = {};
};

struct StoryProblem {
  /// In the verifier's notation, in `x`: "3*x + x = 48", "x/6 + x/4 = 1", "(x + 5)*4 = 60".
  std::string equation;
  /// What `x` stands for, in German: "das Alter von Tochter", "die gedachte Zahl".
  std::string unknown;
  /// What each name stands for in `x`, for the reply: "Tom = 3·x".
  std::vector<std::pair<std::string, std::string>> terms;
  /// The root of `equation`, computed exactly here, for the engine's root to be checked against.
  Fraction solution;
  std::vector<StoryAnswer> answers;
  /// Where the story does not determine its answer: one German sentence that says which part was not understood, and
  /// no equation.
  std::string missing;
  Reading reading;
};

/// Nothing unless the message tells a story of one of these kinds and asks about it.
std::optional<StoryProblem> story_problem_in(std::string_view message);

}  // namespace oxel
