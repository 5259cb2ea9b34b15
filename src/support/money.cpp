#include "support/money.h"

#include <cmath>
#include <limits>

#include "support/json.h"
#include "support/numbers.h"

namespace oxel {
namespace {

__extension__ using Wide = unsigned __int128;

constexpr std::int64_t kAbove = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kBelow = -kAbove;
constexpr std::int64_t kUndefined = std::numeric_limits<std::int64_t>::min();

bool is_finite(std::int64_t cents) { return cents != kAbove && cents != kBelow && cents != kUndefined; }

Wide magnitude(std::int64_t value) { return value < 0 ? Wide(0) - Wide(value) : Wide(value); }

std::int64_t signed_cents(Wide cents, bool negative) {
  if (cents >= Wide(kAbove)) return negative ? kBelow : kAbove;
  return negative ? -static_cast<std::int64_t>(cents) : static_cast<std::int64_t>(cents);
}

/// `amount` / (`divisor` · 10^`tens`), a whole number by `rounding`, with the sign given apart. Twice the quotient is
/// found first, so that no intermediate product grows.
std::int64_t divide(Wide amount, Wide divisor, int tens, bool negative, ToCent rounding) {
  if (amount > std::numeric_limits<Wide>::max() / 2) return negative ? kBelow : kAbove;
  Wide twice = 2 * amount / divisor;
  bool is_exact = 2 * amount % divisor == 0;
  for (; tens > 0 && twice != 0; --tens) {
    is_exact = is_exact && twice % 10 == 0;
    twice /= 10;
  }
  const bool is_whole = is_exact && twice % 2 == 0;
  Wide quotient = 0;
  if (rounding == ToCent::HalfAwayFromZero)
    quotient = (twice + 1) / 2;
  else
    quotient = twice / 2 + (!negative && !is_whole ? 1 : 0);
  return signed_cents(quotient, negative);
}

/// A finite double as the shortest decimal that reads back as it: significand · 10^exponent.
struct Decimal {
  std::int64_t significand = 0;
  int exponent = 0;
};

Decimal shortest_exact_decimal(double value) {
  const DecimalDigits shortest = shortest_decimal(value);
  return {.significand = parse_integer<std::int64_t>(shortest.digits).value_or(0),
          .exponent = shortest.exponent - static_cast<int>(shortest.digits.size()) + 1};
}

bool multiply_by_tens(Wide& amount, int tens) {
  for (; tens > 0 && amount != 0; --tens) {
    if (amount > std::numeric_limits<Wide>::max() / 10) return false;
    amount *= 10;
  }
  return true;
}

}  // namespace

Money Money::cents(std::int64_t cents) { return Money(signed_cents(magnitude(cents), cents < 0)); }

Money Money::euros(std::int64_t euros) { return cents(euros).times({100}); }

Money Money::of(double value, Ratio factor, ToCent rounding) {
  const bool negative = (value < 0) != (factor.numerator < 0);
  if (std::isnan(value) || (std::isinf(value) && factor.numerator == 0)) return Money(kUndefined);
  if (std::isinf(value)) return Money(negative ? kBelow : kAbove);
  const Decimal decimal = shortest_exact_decimal(value);
  Wide cents = magnitude(decimal.significand) * 100 * magnitude(factor.numerator);
  if (!multiply_by_tens(cents, decimal.exponent)) return Money(negative ? kBelow : kAbove);
  return Money(divide(cents, magnitude(factor.denominator), -decimal.exponent, negative && cents != 0, rounding));
}

Money Money::times(Ratio factor) const {
  const bool negative = (cents_ < 0) != (factor.numerator < 0);
  if (cents_ == kUndefined || (!is_finite(cents_) && factor.numerator == 0)) return Money(kUndefined);
  if (!is_finite(cents_)) return Money(negative ? kBelow : kAbove);
  const Wide product = magnitude(cents_) * magnitude(factor.numerator);
  return Money(divide(product, magnitude(factor.denominator), 0, negative && product != 0, ToCent::HalfAwayFromZero));
}

Money Money::operator+(Money other) const {
  if (cents_ == kUndefined || other.cents_ == kUndefined) return Money(kUndefined);
  if (!is_finite(cents_) && !is_finite(other.cents_) && cents_ != other.cents_) return Money(kUndefined);
  if (!is_finite(cents_)) return *this;
  if (!is_finite(other.cents_)) return other;
  __extension__ const __int128 sum = static_cast<__int128>(cents_) + other.cents_;
  return Money(signed_cents(sum < 0 ? Wide(-sum) : Wide(sum), sum < 0));
}

Money Money::operator-(Money other) const {
  return *this + Money(other.cents_ == kUndefined ? kUndefined : -other.cents_);
}

std::partial_ordering Money::operator<=>(const Money& other) const {
  if (cents_ == kUndefined || other.cents_ == kUndefined) return std::partial_ordering::unordered;
  return cents_ <=> other.cents_;
}

std::optional<std::int64_t> Money::in_cents() const {
  if (!is_finite(cents_)) return std::nullopt;
  return cents_;
}

double Money::in_euros() const {
  if (cents_ == kUndefined) return std::numeric_limits<double>::quiet_NaN();
  if (!is_finite(cents_)) return cents_ < 0 ? -HUGE_VAL : HUGE_VAL;
  return static_cast<double>(cents_) / 100;
}

void emit_json(JsonSink& sink, Money money) { sink.real(money.in_euros()); }

}  // namespace oxel
