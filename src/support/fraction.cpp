/*
 * Calculates exactly with fractions of 128-bit integers and evaluates typed sums with them.
 * Building a fraction reduces it and makes its denominator positive, and the arithmetic relies on
 * that form. An operator that would overflow, a zero divisor or unreadable text gives an empty
 * optional, which passes up to the caller. The reader consumes its text from the front, each level
 * of precedence calling the next tighter one, and brackets start again at the loosest.
 */
#include "support/fraction.h"

#include <algorithm>

#include "support/text.h"

namespace oxel {
namespace {

using Integer = Fraction::Integer;

Integer magnitude(Integer value) { return value < 0 ? -value : value; }

Integer greatest_common_divisor(Integer a, Integer b) {
  // Euclid's steps: 12 and 18 go to 18 and 12, to 12 and 6, then to 6 and 0. With one argument 0
  // the result is the other's magnitude, so 0/5 is reduced to 0/1.
  a = magnitude(a), b = magnitude(b);
  while (b != 0) a = std::exchange(b, a % b);
  return a;
}

std::optional<Integer> times(Integer a, Integer b) {
  Integer product;
  if (__builtin_mul_overflow(a, b, &product)) return std::nullopt;
  return product;
}

std::optional<Integer> plus(Integer a, Integer b) {
  Integer sum;
  if (__builtin_add_overflow(a, b, &sum)) return std::nullopt;
  return sum;
}

std::string digits_of(Integer value) {
  if (value == 0) return "0";
  std::string digits;
  for (Integer rest = magnitude(value); rest > 0; rest /= 10) digits += static_cast<char>('0' + rest % 10);
  if (value < 0) digits += '-';
  std::ranges::reverse(digits);
  return digits;
}

/// A recursive reader over the sum, one level per precedence.
class SumReader {
 public:
  explicit SumReader(std::string_view text) : rest_(text) {}

  std::optional<Fraction> whole() {
    auto value = sum();
    skip_blanks();
    return rest_.empty() ? value : std::nullopt;
  }

 private:
  static constexpr int kMaxDepth = 64;

  void skip_blanks() {
    rest_ = trim_start(rest_, [](char32_t c) { return c == ' '; });
  }

  /// Takes `symbol` if it comes next.
  bool take(std::string_view symbol) {
    // Blanks go even when the symbol does not follow. The symbol is a string because "×" and "÷"
    // take several bytes.
    skip_blanks();
    if (!rest_.starts_with(symbol)) return false;
    rest_.remove_prefix(symbol.size());
    return true;
  }

  std::optional<Fraction> sum() {
    auto value = product();
    // Looping instead of recursing groups from the left: 7-2-1 is 4, not 6. An empty value ends
    // the loop at once.
    while (value) {
      if (take("+"))
        value = and_then(value, product(), [](auto a, auto b) { return a + b; });
      else if (take("-"))
        value = and_then(value, product(), [](auto a, auto b) { return a - b; });
      else
        break;
    }
    return value;
  }

  std::optional<Fraction> product() {
    auto value = signed_power();
    while (value) {
      if (take("*") || take("·") || take("×"))
        value = and_then(value, signed_power(), [](auto a, auto b) { return a * b; });
      else if (take("/") || take(":") || take("÷"))
        value = and_then(value, signed_power(), [](auto a, auto b) { return a / b; });
      else
        break;
    }
    return value;
  }

  // The sign binds more loosely than the power, so "-2^2" is -4. As exponents are read here too,
  // "2^-1" is 1/2.
  std::optional<Fraction> signed_power() {
    if (take("-")) {
      const auto value = signed_power();
      return value ? Fraction() - *value : std::nullopt;
    }
    return raised();
  }

  /// "2^3^2" is 2^9, as on paper.
  std::optional<Fraction> raised() {
    const auto base = percentage();
    if (!base || !take("^")) return base;
    const auto exponent = signed_power();
    // `power` multiplies once per step, and powers of 0, 1 and -1 never overflow, so for them this
    // limit is what bounds its loop.
    if (!exponent || !exponent->is_whole() || magnitude(exponent->numerator()) > 4096) return std::nullopt;
    return power(*base, static_cast<long>(exponent->numerator()));
  }

  std::optional<Fraction> percentage() {
    auto value = operand();
    // A percentage is a plain division by 100, whatever stands before it: "200+10%" is 200.1.
    if (value && take("%")) value = *value / *Fraction::of(100, 1);
    return value;
  }

  std::optional<Fraction> operand() {
    if (++depth_ > kMaxDepth) return std::nullopt;
    skip_blanks();
    if (take("(")) {
      auto inner = sum();
      return inner && take(")") ? inner : std::nullopt;
    }
    const std::size_t length = rest_.find_first_not_of("0123456789.");
    // `length` is `npos` when the digits reach the end, and `substr` then takes the rest. A
    // missing operand, as in "2+", gives an empty number, which `from_decimal` refuses.
    const std::string_view number = rest_.substr(0, length);
    rest_.remove_prefix(number.size());
    return Fraction::from_decimal(number);
  }

  static std::optional<Fraction> and_then(const std::optional<Fraction>& a, const std::optional<Fraction>& b,
                                          auto operation) {
    return a && b ? operation(*a, *b) : std::nullopt;
  }

  std::string_view rest_;
  int depth_ = 0;
};

}  // namespace

std::optional<Fraction> Fraction::of(Integer numerator, Integer denominator) {
  if (denominator == 0) return std::nullopt;
  // One form per value is what lets `==` compare the members: 3/-6 becomes -3/6 and then -1/2.
  if (denominator < 0) numerator = -numerator, denominator = -denominator;
  const Integer divisor = greatest_common_divisor(numerator, denominator);
  Fraction fraction;
  fraction.numerator_ = divisor > 1 ? numerator / divisor : numerator;
  fraction.denominator_ = divisor > 1 ? denominator / divisor : denominator;
  return fraction;
}

std::optional<Fraction> Fraction::from_decimal(std::string_view text) {
  constexpr std::size_t kMaxDigits = 36;
  const auto [whole, decimals] = split_once(text, ".").value_or(std::pair{text, std::string_view()});
  // With at most 36 digits, numerator and denominator stay within 10^36, below the limit of about
  // 1.7 * 10^38, so the loops below need no overflow checks. "79.90" gives 7990/100, reduced to
  // 799/10.
  if ((whole.empty() && decimals.empty()) || whole.size() + decimals.size() > kMaxDigits || decimals.contains('.'))
    return std::nullopt;
  Integer numerator = 0, denominator = 1;
  for (const char digit : std::string(whole) + std::string(decimals)) {
    if (!is_ascii_digit(digit)) return std::nullopt;
    numerator = numerator * 10 + (digit - '0');
  }
  for (std::size_t place = 0; place < decimals.size(); ++place) denominator *= 10;
  return of(numerator, denominator);
}

double Fraction::to_double() const { return static_cast<double>(numerator_) / static_cast<double>(denominator_); }

std::optional<std::string> Fraction::decimal_text() const {
  // In lowest terms, decimals end only if the denominator has no prime factor but 2 and 5; the
  // larger count is the number of places. 1/8 has three twos, so 1000 / 8 gives the digits 125.
  Integer rest = denominator_;
  int twos = 0, fives = 0;
  for (; rest % 2 == 0; rest /= 2) ++twos;
  for (; rest % 5 == 0; rest /= 5) ++fives;
  if (rest != 1) return std::nullopt;
  const int places = std::max(twos, fives);
  Integer scaled = numerator_;
  for (int place = 0; place < places; ++place) {
    const auto next = times(scaled, 10);
    if (!next) return std::nullopt;
    scaled = *next;
  }
  scaled /= denominator_;
  std::string digits = digits_of(magnitude(scaled));
  if (places > 0) {
    if (digits.size() <= static_cast<std::size_t>(places))
      digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(places), ".");
  }
  return (numerator_ < 0 ? "-" : "") + digits;
}

std::string Fraction::fraction_text() const {
  return is_whole() ? digits_of(numerator_) : digits_of(numerator_) + "/" + digits_of(denominator_);
}

std::optional<Fraction> operator+(const Fraction& a, const Fraction& b) {
  const auto left = times(a.numerator_, b.denominator_), right = times(b.numerator_, a.denominator_);
  const auto denominator = times(a.denominator_, b.denominator_);
  if (!left || !right || !denominator) return std::nullopt;
  const auto numerator = plus(*left, *right);
  return numerator ? Fraction::of(*numerator, *denominator) : std::nullopt;
}

std::optional<Fraction> operator-(const Fraction& a, const Fraction& b) {
  Fraction negated = b;
  negated.numerator_ = -b.numerator_;
  return a + negated;
}

std::optional<Fraction> operator*(const Fraction& a, const Fraction& b) {
  // Cancelling across first keeps the intermediate products small. Neither divisor is 0, as a denominator never is.
  const Integer first = greatest_common_divisor(a.numerator_, b.denominator_);
  const Integer second = greatest_common_divisor(b.numerator_, a.denominator_);
  // 4/9 * 3/8 cancels by 4 and by 3 to 1/3 * 1/2, giving 1/6.
  const auto numerator = times(a.numerator_ / first, b.numerator_ / second);
  const auto denominator = times(a.denominator_ / second, b.denominator_ / first);
  return numerator && denominator ? Fraction::of(*numerator, *denominator) : std::nullopt;
}

std::optional<Fraction> operator/(const Fraction& a, const Fraction& b) {
  if (b.numerator_ == 0) return std::nullopt;
  const auto inverse = Fraction::of(b.denominator_, b.numerator_);
  return a * *inverse;
}

std::optional<Fraction> power(const Fraction& base, long exponent) {
  if (exponent < 0) {
    const auto inverse = Fraction::of(1, 1).value() / base;
    return inverse ? power(*inverse, -exponent) : std::nullopt;
  }
  std::optional<Fraction> result = Fraction::of(1, 1);
  // Exponent 0 gives 1 for every base. 2^126 still fits; for 2^127 the last step overflows and the
  // result is empty.
  for (long step = 0; result && step < exponent; ++step) result = *result * base;
  return result;
}

std::optional<Fraction> rounded_to(const Fraction& value, int places) {
  const auto scale = power(*Fraction::of(10, 1), places);
  const auto scaled = scale ? value * *scale : std::nullopt;
  if (!scaled) return std::nullopt;
  Integer whole = scaled->numerator() / scaled->denominator();
  const Integer rest = scaled->numerator() % scaled->denominator();
  // Division cuts towards zero and the rest has the sign of the numerator, so that sign picks the
  // direction of the step. 67.915 to two places is 13583/2: 6791, rest 1, and 2 * 1 >= 2 makes it
  // 6792. -2.5 to none goes from -2 to -3.
  if (2 * magnitude(rest) >= scaled->denominator()) whole += scaled->numerator() < 0 ? -1 : 1;
  const auto rounded = Fraction::of(whole, 1);
  return rounded ? *rounded / *scale : std::nullopt;
}

std::optional<Fraction> exact_value_of(std::string_view sum) { return SumReader(sum).whole(); }

// Brackets keep the fraction one operand: "6/(1/3)" is 18, while "6/1/3" would be 2.
std::string sum_text(const Fraction& value) { return value.decimal_text().value_or("(" + value.fraction_text() + ")"); }

}  // namespace oxel
