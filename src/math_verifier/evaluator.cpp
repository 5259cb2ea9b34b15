/*
 * Evaluates one side of an equation straight from its tokens, without building a tree. Each level
 * of precedence has its own method, which calls the next tighter one and combines the polynomials
 * it returns; brackets lead back to parse_sum. All of them share position_, which only moves
 * forward, and the first error is passed up unchanged to the caller.
 */
#include "math_verifier/evaluator.h"

#include <numbers>

#include "math_verifier/texts.h"
#include "math_verifier/tokenizer.h"

namespace oxel {
namespace {

using enum MathTokenKind;
using Value = Result<DimensionedPolynomial>;

// Each bracket adds several calls to the stack, so the depth is bounded: 64 open brackets are
// read, the 65th is an error.
constexpr int kMaxNesting = 64;

/// Checked after every operation: 1/ln(0) would otherwise come out as a harmless zero.
Value finite(Value value) {
  if (value && !value->is_finite()) return fail(kMathVerifierTexts.text("not_finite"));
  return value;
}

// Names arrive in lower case. Angles are in radians and "log" has base 10. ln(0) gives minus
// infinity here, which parse_power turns into an error through finite().
Result<BoundQuantity> apply_function(std::string_view name, const BoundQuantity& argument) {
  const double x = argument.value;
  if (name == "ln") return BoundQuantity{std::log(x)};
  if (name == "log") return BoundQuantity{std::log10(x)};
  if (name == "sin") return BoundQuantity{std::sin(x)};
  if (name == "cos") return BoundQuantity{std::cos(x)};
  if (name == "tan") return BoundQuantity{std::tan(x)};
  if (name == "abs") return BoundQuantity{std::abs(x), argument.dimension};
  // Every function name not handled above ends up here, so a new one needs its branch before this
  // line. The root halves the exponents of the dimension: sqrt(9 m²) is 3 m.
  if (x < 0) return fail("Wurzel aus negativer Zahl in R nicht definiert!");
  OXEL_ASSIGN(const SiDimension dimension, dimension_of_constant_power(argument.dimension, 0.5));
  return BoundQuantity{std::sqrt(x), dimension};
}

/// Recursive descent that computes as it reads.
class ExpressionReader {
 public:
  ExpressionReader(std::span<const MathToken> tokens, std::string_view target, const BoundQuantities& environment)
      : tokens_(tokens), target_(target), environment_(environment) {}

  Value parse_whole() {
    Value sum = parse_sum();
    // Catches what no rule could use: "1 + 2)" stops at token 3, counted from 0.
    if (sum && position_ < tokens_.size())
      return fail("Überzählige Tokens am Ende des Ausdrucks ab Position {}.", position_);
    return sum;
  }

 private:
  // Moves on only when the kind fits and answers false at the end of the tokens, so callers need
  // no bounds check.
  bool take(MathTokenKind kind) {
    const bool found = position_ < tokens_.size() && tokens_[position_].kind == kind;
    position_ += found;
    return found;
  }

  /// Whether they make a minus.
  bool take_signs() {
    for (bool negative = false;;) {
      if (take(Minus))
        negative = !negative;
      else if (!take(Plus))
        return negative;
    }
  }

  Value parse_sum() {
    OXEL_ASSIGN(DimensionedPolynomial sum, parse_product());
    // Folding from the left makes 10 - 4 - 3 come to 3. Minus is tried first, so `subtracts` is
    // already false when a plus is taken.
    for (bool subtracts; (subtracts = take(Minus)) || take(Plus);) {
      OXEL_ASSIGN(const DimensionedPolynomial term, parse_product());
      OXEL_ASSIGN(sum, finite(add_with_dimension_check(sum, subtracts ? negated(term) : term)));
    }
    return sum;
  }

  Value parse_product() {
    OXEL_ASSIGN(DimensionedPolynomial product, parse_power());
    for (bool divides; (divides = take(Slash)) || take(Star);) {
      OXEL_ASSIGN(const DimensionedPolynomial factor, parse_power());
      OXEL_ASSIGN(product,
                  finite(divides ? divide_polynomials(product, factor) : multiply_polynomials(product, factor)));
    }
    return product;
  }

  Value parse_power() {
    // The sign is read first but applied last, after the power. The exponent has signs of its own,
    // so 2^-1 is 0.5. Only one caret is taken; a second one is left over and ends the reading with
    // an error.
    const bool negative = take_signs();
    OXEL_ASSIGN(DimensionedPolynomial power, finite(parse_primary()));
    if (take(Caret)) {
      const bool negative_exponent = take_signs();
      OXEL_ASSIGN(const DimensionedPolynomial exponent, finite(parse_primary()));
      OXEL_ASSIGN(power, finite(raise_polynomial(power, negative_exponent ? negated(exponent) : exponent)));
    }
    return negative ? negated(power) : power;
  }

  Value parse_primary() {
    if (position_ == tokens_.size()) return fail("Unerwartetes Token im mathematischen Ausdruck: None");
    const MathToken& token = tokens_[position_++];
    switch (token.kind) {
      // Values are in SI from here on: with a scale of 1000, 5 km enters as 5000 m.
      case Number: return DimensionedPolynomial::constant({token.value * token.unit.scale_to_si, token.unit.dimension});
      // Function names are tested first, so a variable cannot bear one.
      case Ident: return is_math_function(token.name) ? parse_call(token.name) : look_up(token.name);
      case LParen: return parse_until_closed("Schließende Klammer ')' fehlt im Ausdruck.");
      default: return fail("Unerwartetes Token im mathematischen Ausdruck: Some({})", variant_name(token.kind));
    }
  }

  // Expects the opening bracket to be taken already. Plain brackets and function calls both pass
  // through here and so share one depth count. A failure leaves the count raised, which does no
  // harm because the reading ends with it.
  Value parse_until_closed(const std::string& unclosed_error) {
    if (++nesting_ > kMaxNesting)
      return fail("Der Ausdruck ist zu tief verschachtelt (höchstens {} Klammerebenen).", kMaxNesting);
    Value sum = parse_sum();
    --nesting_;
    if (sum && !take(RParen)) return fail(unclosed_error);
    return sum;
  }

  Value parse_call(const std::string& name) {
    if (!take(LParen)) return fail("Erwarte '(' nach Funktion '{}'", name);
    OXEL_ASSIGN(const DimensionedPolynomial argument,
                parse_until_closed(fmt::format("Erwarte ')' nach Funktionsargument von '{}'", name)));
    // A function of the unknown would not be a polynomial, so only a plain value goes on to
    // apply_function.
    if (!argument.is_constant()) return fail("Funktion '{}' enthält die gesuchte Variable im Argument.", name);
    OXEL_ASSIGN(const BoundQuantity result, apply_function(to_ascii_lower(name), argument.term(0)));
    return DimensionedPolynomial::constant(result);
  }

  Value look_up(const std::string& name) const {
    // The order lets a message reuse a constant's letter: with "c" as the target it is the
    // unknown, and a bound "g" replaces 9.81.
    if (name == target_) return DimensionedPolynomial::target_variable();
    if (environment_.contains(name)) return DimensionedPolynomial::constant(environment_.at(name));
    if (const auto constant = math_constant(name)) return DimensionedPolynomial::constant(*constant);
    return fail("Ungebundene Variable '{}' im Ausdruck (Zielvariable ist '{}').", name, target_);
  }

  std::span<const MathToken> tokens_;
  std::string_view target_;
  const BoundQuantities& environment_;
  std::size_t position_ = 0;
  int nesting_ = 0;
};

}  // namespace

Result<DimensionedPolynomial> evaluate_verifier_expression(std::string_view text, std::string_view target,
                                                           const BoundQuantities& environment) {
  // The reader only views these tokens, so they have to outlive it.
  OXEL_ASSIGN(const std::vector<MathToken> tokens, tokenize_math_expression(text));
  if (tokens.empty()) return fail("Leerer mathematischer Ausdruck.");
  return ExpressionReader(tokens, target, environment).parse_whole();
}

// Case counts: "pi" and "PI" are known, "Pi" is not.
std::optional<BoundQuantity> math_constant(std::string_view name) {
  if (name == "c") return BoundQuantity{299'792'458, {1, 0, -1, 0}};
  if (name == "g") return BoundQuantity{9.81, {1, 0, -2, 0}};
  if (name == "e") return BoundQuantity{std::numbers::e};
  if (is_one_of(name, {"pi", "PI", "π"})) return BoundQuantity{std::numbers::pi};
  return std::nullopt;
}

}  // namespace oxel
