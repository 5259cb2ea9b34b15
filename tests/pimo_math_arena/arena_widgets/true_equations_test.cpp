// Reads the grade widgets as a pupil would, and recalculates every equation between plain numbers.

#include <random>

#include "pimo_math_arena/arena_widgets/visual_widget.h"
#include "pimo_math_arena/picture_sweep.h"
#include "support/json.h"

namespace oxel::testing {
namespace {

// A character outside this set ends a term, so letters, "|" and "%" act as borders. The comma is
// absent because `readable_text` has turned decimal commas into points before.
constexpr std::string_view kArithmetic = "0123456789.+-*/() ";

/// Evaluates terms made of `kArithmetic`; anything incomplete gives NaN.
class Calculator {
 public:
  // A rest that is not blank means the term was not understood as a whole: "3 4" stops after the 3
  // and gives NaN.
  static double evaluate(std::string_view term) {
    Calculator calculator(term);
    const double value = calculator.sum();
    return is_blank(calculator.rest_) ? value : NAN;
  }

 private:
  explicit Calculator(std::string_view term) : rest_(term) {}

  // Blanks are skipped even when the sign does not match. `operand` relies on this, as its failed
  // `take('(')` leaves the number at the very front.
  bool take(char sign) {
    rest_ = trim_start(rest_);
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // Reading whole products first gives "2 + 3 * 4" = 14, and the loop works from the left, so "10
  // - 3 - 2" is 5.
  double sum() {
    for (double value = product();;) {
      if (take('+'))
        value += product();
      else if (take('-'))
        value -= product();
      else
        return value;
    }
  }

  double product() {
    for (double value = operand();;) {
      if (take('*'))
        value *= operand();
      else if (take('/'))
        value /= operand();
      else
        return value;
    }
  }

  double operand() {
    if (take('(')) {
      const double value = sum();
      return take(')') ? value : NAN;
    }
    // The search starts at index 1, so the first character is taken whatever it is. That is how
    // the minus of "-4" stays with its number, also behind another sign as in "3 * -6.67".
    const std::string_view number = rest_.substr(0, rest_.find_first_not_of("0123456789.", 1));
    rest_.remove_prefix(number.size());
    return parse_real(number).value_or(NAN);
  }

  // The part not yet read, a view into the caller's text.
  std::string_view rest_;
};

/// The picture's texts and its summary, in the calculator's signs and with "|" between them.
std::string readable_text(const PimoWidgetRender& render) {
  // The "|" keeps a term at the end of one text from running on into the next.
  std::string text = render.summary_de + " |";
  for (const std::string_view piece : split(render.svg, "</text>")) {
    const std::size_t start = piece.rfind("\">");
    if (start != std::string_view::npos) text += fmt::format(" {} |", piece.substr(start + 2));
  }
  // "21,50" becomes "21.50", while the list "1, 2" keeps its comma because a blank follows it.
  for (std::size_t i = 1; i + 1 < text.size(); ++i)
    if (text[i] == ',' && is_ascii_digit(text[i - 1]) && is_ascii_digit(text[i + 1])) text[i] = '.';
  // Dropping "°" and " €" leaves plain numbers. Gluing " (R" and " %" to the number does the
  // opposite: "236 (R 33)" becomes "236R 33)", which `first_term` refuses, so a division with
  // remainder is not compared.
  for (const auto& [from, to] : std::initializer_list<std::pair<std::string_view, std::string_view>>{{"·", "*"},
                                                                                                     {" von ", " * "},
                                                                                                     {" : ", " / "},
                                                                                                     {"°", ""},
                                                                                                     {" €", ""},
                                                                                                     {". ", " | "},
                                                                                                     {" (R", "R"},
                                                                                                     {" %", "%"},
                                                                                                     {"...", "…"}})
    text = replace_all(text, from, to);
  return text;
}

/// The term with which `text` ends, unless it is only the tail of one that has letters.
std::string_view last_term(std::string_view text) {
  // If every character is arithmetic, npos + 1 wraps to 0 and the whole text is the term.
  const std::string_view term = text.substr(text.find_last_not_of(kArithmetic) + 1);
  if (term.size() < text.size() && !term.starts_with(' ')) return {};
  if (term.contains(')') && parse_real(trim_any(term, U"() "))) return {};  // The value of a name: "γ (32°)".
  // In "Summe (3 + 4 " the bracket opens before the equation and closes after it, so the term is
  // "3 + 4 ".
  const bool opens_a_remark = std::ranges::count(term, '(') > std::ranges::count(term, ')');
  return opens_a_remark ? term.substr(term.find('(') + 1) : term;
}

std::string_view first_term(std::string_view text) {
  const std::string_view term = text.substr(0, text.find_first_not_of(kArithmetic));
  // Without a blank at its end the number is glued to something else, as in "75%", and the empty
  // result drops the equation.
  if (!term.ends_with(' ')) return {};
  const bool closes_a_remark = std::ranges::count(term, ')') > std::ranges::count(term, '(');
  return trim(closes_a_remark ? term.substr(0, term.rfind(')')) : term);
}

/// How many equations of `text` could be recalculated.
int expect_true_equations(std::string_view text) {
  int checked = 0;
  const auto sides = split(text, "=");
  // A middle side serves twice: "8 + 5 = 10 + 3 = 13" is checked as 8 + 5 against 10 + 3, then as
  // 10 + 3 against 13.
  for (std::size_t i = 1; i < sides.size(); ++i) {
    const std::string_view left = last_term(sides[i - 1]);
    const std::string_view right = first_term(sides[i]);
    const double difference = Calculator::evaluate(left) - Calculator::evaluate(right);
    // NaN on either side reaches the difference, so equations with names or units are skipped, not
    // failed.
    if (std::isnan(difference)) continue;
    // A lone decimal number may be rounded, as in 10 / 3 = 3.33; other right sides have to match
    // but for floating-point noise.
    const bool is_rounded_result = right.contains('.') && parse_real(right);
    EXPECT_LE(std::abs(difference), is_rounded_result ? 0.0101 : 1e-9) << left << " = " << right;
    ++checked;
  }
  return checked;
}

TEST(GradeWidgets, PrintOnlyTrueEquations) {
  // The fixed seed draws the same parameters on each run, so a failure can be repeated.
  std::mt19937 random(1);
  int checked = 0;
  for (const auto& [kind, parameters] : lower_math_widgets().tables().pictures) {
    std::vector<std::vector<double>> choices;
    for (const PictureParameter& parameter : parameters) choices.push_back(control_values(parameter));
    // A failure also ends the rounds of all later kinds, which keeps the report short.
    for (int round = 0; round < 60 && !HasFailure(); ++round) {
      PimoWidgetParams params;
      for (std::size_t i = 0; i < parameters.size(); ++i)
        params[parameters[i].key] = choices[i][random() % choices[i].size()];
      SCOPED_TRACE(kind + " " + to_json(params));
      checked += expect_true_equations(readable_text(render_visual_widget(kind, params)));
    }
  }
  // Unreadable terms are skipped silently, so without this bound the test could pass having
  // checked nothing.
  EXPECT_GT(checked, 10'000);
}

}  // namespace
}  // namespace oxel::testing
