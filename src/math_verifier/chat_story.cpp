/*
 * Takes a story already read into an equation, has the verifier solve it and publishes the worded
 * answers. The single root must match the exact fraction the reader found before an answer is put
 * into words. Each answer is a line in x, per_x · x + offset, worked out once to check its sign
 * and again to write it down. Every refusal on the way ends in not_read, which publishes a
 * sentence in place of a solution.
 */
#include "math_verifier/chat_story.h"

#include "math_verifier/verifier.h"
#include "reading/amounts.h"
#include "support/assets.h"
#include "support/unicode.h"

namespace oxel {
namespace {

const TextCatalogue kStoryReplies("math_verifier/story_texts.txt");

MathReport not_read(MathDemoState& state, std::string_view message, const std::string& sentence) {
  return publish_math_report(state, {.action_performed = "read_message",
                                     .input_expression = std::string(message),
                                     .result_quantity_de = "Widerspruch / Undefiniert",
                                     .result_dimension_vector = "[Widerspruch]",
                                     .error_diagnosis_de = sentence,
                                     .compute_latency_us = 1,
                                     .controlled_verbalization_de = sentence});
}

// The first letter may take several bytes in UTF-8, as "ä" does, so the rest begins after
// first.size() and not after one byte.
std::string capitalized(const std::string& name) {
  const std::string_view first = first_chars(name, 1);
  return to_upper(first) + name.substr(first.size());
}

/// "12", "2,4", or "2/3 ≈ 0,6667" where the decimals have no end.
std::string exact_text(const Fraction& value) {
  // The leading "≈ " marks a rounded decimal; only then is the exact fraction put in front.
  const std::string amount = german_amount(value);
  return amount.starts_with("≈ ") ? value.fraction_text() + " " + amount : amount;
}

std::string shown(const std::string& equation) { return replace_all(equation, "*", "·"); }

/// "Tochter ist 12 Jahre alt.", "Ben: 24,00 €", "In 20 Jahren."
std::string answer_line(const StoryAnswer& answer, const Fraction& x) {
  // With per_x 2, offset 3 and x 12 this gives 27. Arithmetic that fails gives an empty line, but
  // work_out_story has tried the same sum before it asks for the text.
  const auto value = (answer.per_x * x).and_then([&](const Fraction& ax) { return ax + answer.offset; });
  if (!value) return {};
  const bool is_money = answer.unit.contains("money") || answer.unit.contains("price");
  std::string amount = is_money ? cents_text(*value) : german_amount(*value);
  std::string line = kStoryReplies.fill(answer.unit, capitalized(answer.who), amount,
                                        answer.suffix.empty() ? "" : " " + answer.suffix);
  // "2,4 h" is 2 h 24 min.
  const auto minutes = *value * *Fraction::of(60, 1);
  // Added only to broken hours that come to whole minutes: 2,4 h is 144 minutes, so 144 / 60 = 2
  // and 144 % 60 = 24, while 1/7 h gets no addition.
  if ((answer.unit.starts_with("hours") || answer.unit == "after_hours") && !value->is_whole() && minutes &&
      minutes->is_whole()) {
    const long total = static_cast<long>(minutes->numerator());
    line += total < 60 ? kStoryReplies.fill("in_minutes", total)
                       : kStoryReplies.fill("hours_and_minutes", total / 60, total % 60);
  }
  return line;
}

}  // namespace

MathReport work_out_story(MathDemoState& state, const StoryProblem& problem, std::string_view message) {
  if (!problem.missing.empty()) return not_read(state, message, problem.missing);
  MathReport report = run_math_verifier(state, problem.equation);
  // The engine's root and the exact one must agree, or the story was read into something the engine cannot confirm.
  const double exact = problem.solution.to_double();
  // The size is tested before front() is read. The tolerance grows with the root: 1e-9 up to 1,
  // but 1e-3 for a root of a million.
  if (!report.is_valid_and_consistent || report.solutions.size() != 1 ||
      std::abs(report.solutions.front() - exact) > 1e-9 * std::max(1.0, std::abs(exact)))
    return not_read(state, message, kStoryReplies.text("not_confirmed"));
  // A negative age, count or time answers no story: "vor wie vielen jahren" that lies in the future.
  for (const StoryAnswer& answer : problem.answers) {
    const auto value =
        (answer.per_x * problem.solution).and_then([&](const Fraction& ax) { return ax + answer.offset; });
    // Zero passes. One bad answer refuses the whole story, and the sentence then names x, not the
    // answer that failed.
    if (!value || value->numerator() < 0)
      return not_read(state, message, kStoryReplies.fill("negative", exact_text(problem.solution)));
  }
  Texts terms;
  for (const auto& [who, term] : problem.terms)
    terms.push_back(kStoryReplies.fill("term", capitalized(who), shown(term)));
  Texts answers;
  for (const StoryAnswer& answer : problem.answers)
    answers.push_back(kStoryReplies.fill("answer", capitalized(answer_line(answer, problem.solution))));
  std::string prose = kStoryReplies.fill("reply", shown(problem.equation), problem.unknown,
                                         terms.empty() ? "" : " (" + join(terms, ", ") + ")",
                                         exact_text(problem.solution), join(answers, ", "));
  // Only the wording is replaced; the other fields stay as the verifier filled them.
  report.controlled_verbalization_de = std::move(prose);
  return publish_math_report(state, std::move(report));
}

}  // namespace oxel
