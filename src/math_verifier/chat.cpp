#include "math_verifier/chat.h"

#include <limits>
#include <set>

#include "math_verifier/chat_extraction.h"
#include "math_verifier/chat_vocabulary.h"
#include "math_verifier/evaluator.h"
#include "math_verifier/examples.h"
#include "math_verifier/german_notation.h"
#include "math_verifier/texts.h"
#include "math_verifier/tokenizer.h"
#include "math_verifier/verifier.h"

namespace oxel {
namespace {

MathReport reworded(MathDemoState& state, MathReport report, std::string prose) {
  report.controlled_verbalization_de = std::move(prose);
  return publish_math_report(state, std::move(report));
}

/// "200 + 19 %" means 19 % of the 200, as on a pocket calculator.
std::string with_percent_of_base(const std::string& sum) {
  const std::size_t sign = sum.find_last_of("+-");
  if (sign == std::string::npos || !sum.ends_with('%')) return sum;
  const std::string_view base = trim(std::string_view(sum).substr(0, sign));
  const std::string_view rate = trim_any(std::string_view(sum).substr(sign + 1), U" %");
  return parse_real(base) && parse_real(rate) ? fmt::format("{} * (1 {} {} %)", base, sum[sign], rate) : sum;
}

/// Adding and multiplying decimals gives a decimal of known length, so whatever `value` has beyond it is an artefact of
/// binary arithmetic: 0.1 + 0.2 - 0.3 is 0. The value of any other `sum` is returned as it is.
double without_binary_noise(double value, std::string_view sum) {
  if (!trim_any(sum, U"0123456789.+-*·×() ").empty()) return value;
  const bool multiplies = contains_any(sum, {"*", "·", "×", "("});
  std::size_t decimals = 0;
  for (const std::string_view number : split_words(sum, [](char32_t c) { return !is_ascii_digit(c) && c != '.'; }))
    if (const auto parts = split_once(number, "."))
      decimals = multiplies ? decimals + parts->second.size() : std::max(decimals, parts->second.size());
  if (decimals > std::numeric_limits<double>::digits10) return value;
  const double rounded = parse_real(fixed_number(value, static_cast<int>(decimals))).value_or(value);
  return rounded == 0 ? 0 : rounded;  // Not -0.
}

/// Wants no derivation, but more digits than one shows: "17 * 23 = 391", "1 / 3 ≈ 0,333333333333".
MathReport work_out_sum(MathDemoState& state, const std::string& sum) {
  constexpr double kLargestExactWhole = 0x1p53;
  MathReport report = run_math_verifier(state, with_percent_of_base(sum));
  if (!report.is_valid_and_consistent) return report;

  const double value = without_binary_noise(report.solutions.front(), report.input_expression);
  const bool is_in_range = std::abs(value) < kLargestExactWhole;
  const double shown = is_in_range && value == std::round(value) ? value : *parse_real(scientific_number(value, 11));
  const bool is_exact = is_in_range && std::abs(shown - value) <= 1e-14 * std::abs(value);
  std::string result = is_in_range ? plain_number(shown) : json_number(shown);
  if (!report.result_unit_symbol.empty()) result += " " + report.result_unit_symbol;
  const std::string line = kMathVerifierTexts.fill("sum", report.input_expression, is_exact ? "=" : "≈", result);
  return reworded(state, std::move(report), replace_all(line, ".", ","));
}

/// What the tokens of an equation or a chain tell about it.
struct EquationOutline {
  bool is_readable = true;
  bool computes = false;
  bool mentions_c = false;
  std::set<std::string> unknowns;

  /// Where nothing else is unknown, c is the side of a triangle rather than the speed of light.
  std::string target() const {
    if (unknowns.empty() && mentions_c) return "c";
    return unknowns.size() == 1 && has_only_letters_for_unknowns() ? *unknowns.begin() : "x";
  }

  bool has_only_letters_for_unknowns() const {
    return std::ranges::all_of(unknowns, [](const std::string& name) { return char_count(name) == 1; });
  }
};

EquationOutline outline_of(std::string_view equation) {
  EquationOutline outline;
  for (const auto side : split_words(equation, [](char32_t c) { return c == '=' || c == '>' || c == ';'; })) {
    const auto tokens = tokenize_math_expression(side);
    outline.is_readable &= tokens.has_value();
    if (!tokens) continue;
    outline.mentions_c |= std::ranges::count(*tokens, "c", &MathToken::name) > 0;
    outline.computes |= tokens->size() > 2;
    for (const MathToken& token : *tokens)
      if (token.kind == MathTokenKind::Ident && !is_math_function(token.name) && !math_constant(token.name))
        outline.unknowns.insert(token.name);
  }
  return outline;
}

std::optional<std::string> example_for(const MathWords& words) {
  for (const auto& [id, keywords] : math_chat_vocabulary().examples)
    if (words.have_any(keywords)) return id;
  return std::nullopt;
}

/// People also write "=" for "means", and programs are full of it.
bool is_meant_as_equation(std::string_view message, std::string_view equation) {
  const MathChatVocabulary& vocabulary = math_chat_vocabulary();
  const MathWords words(message);
  if (words.have_any(vocabulary.equation_topics) || example_for(words)) return true;
  if (contains_any(message, vocabulary.code_marks) || !has_ascii_digit(equation)) return false;
  const EquationOutline outline = outline_of(equation);
  return words.have_any(vocabulary.equation_verbs) ||
         (outline.is_readable && outline.computes && outline.has_only_letters_for_unknowns());
}

/// Whether an equation without an unknown is true, which the verifier would report as "no end of solutions".
bool is_true_statement(std::string_view left_text, std::string_view right_text) {
  const auto left = evaluate_verifier_expression(left_text, ""), right = evaluate_verifier_expression(right_text, "");
  if (!left || !right || left->term(0).dimension != right->term(0).dimension) return false;
  const double value = without_binary_noise(left->c(), left_text);
  return std::abs(value - without_binary_noise(right->c(), right_text)) <= 1e-14 * std::abs(value);
}

MathReport verify_own_equation(MathDemoState& state, const std::string& equation) {
  if (const auto [left, right] = split_once(equation, "=").value(); is_true_statement(left, right))
    return reworded(state, run_math_verifier(state, left), kMathVerifierTexts.fill("statement_holds", equation));
  return run_math_verifier(state, equation, outline_of(equation).target());
}

MathReport show_example(MathDemoState& state, std::string_view id, std::string_view message) {
  const MathReport report = load_math_example(state, id).value();
  if (!has_ascii_digit(message)) return report;
  return reworded(state, report,
                  kMathVerifierTexts.text("fixed_example") + "\n\n" + report.controlled_verbalization_de);
}

/// A long text is a document rather than a question, unless it starts out as an equation to solve.
std::optional<MathReport> refuse_overlong_equation(MathDemoState& state, std::string_view message) {
  if (!message.contains('=') || !has_math_keyword(first_chars(message, 80), math_chat_vocabulary().equation_topics))
    return std::nullopt;
  return run_math_verifier(state, message);
}

}  // namespace

std::optional<MathReport> answer_math_message(MathDemoState& state, std::string_view message) {
  message = trim(message);
  if (!check_math_input_length(message)) return refuse_overlong_equation(state, message);
  const std::string text = to_verifier_notation(message);
  if (const auto sum = sum_from_chat_text(text)) return work_out_sum(state, *sum);
  if (const auto equation = equation_from_chat_text(text); equation && is_meant_as_equation(text, *equation))
    return verify_own_equation(state, *equation);
  if (const auto id = example_for(MathWords(message))) return show_example(state, *id, message);
  return std::nullopt;
}

}  // namespace oxel
