#pragma once

/// Exact rational arithmetic for what a person types into a calculator: decimals, fractions and whole numbers far
/// beyond what a double holds exactly. Every operation says when it would overflow instead of rounding.

#include <optional>
#include <string>
#include <string_view>

namespace oxel {

/// Always in lowest terms with a positive denominator.
class Fraction {
 public:
  using Integer = __int128;

  Fraction() = default;
  static std::optional<Fraction> of(Integer numerator, Integer denominator);
  /// "3", "79.90", ".5" (points only); nothing for anything else or too many digits.
  static std::optional<Fraction> from_decimal(std::string_view text);

  Integer numerator() const { return numerator_; }
  Integer denominator() const { return denominator_; }
  bool is_whole() const { return denominator_ == 1; }
  double to_double() const;

  /// The decimal digits, if they end: "9999999800000001", "-0.125". Nothing for 1/3.
  std::optional<std::string> decimal_text() const;
  /// "7/12", or the whole number.
  std::string fraction_text() const;

  friend std::optional<Fraction> operator+(const Fraction& a, const Fraction& b);
  friend std::optional<Fraction> operator-(const Fraction& a, const Fraction& b);
  friend std::optional<Fraction> operator*(const Fraction& a, const Fraction& b);
  /// Nothing for a zero divisor.
  friend std::optional<Fraction> operator/(const Fraction& a, const Fraction& b);
  friend std::optional<Fraction> power(const Fraction& base, long exponent);

  /// To `places` decimals, half away from zero: 67.915 is 67.92 to two.
  std::optional<Fraction> rounded_to(const Fraction& value, int places);
  friend bool operator==(const Fraction&, const Fraction&) = default;

 private:
  Integer numerator_ = 0;
  Integer denominator_ = 1;
};

std::optional<Fraction> power(const Fraction& base, long exponent);

/// To `places` decimals, half away from zero: 67.915 is 67.92 to two. Fewer than none round to tens, hundreds and so
/// on: 48765 is 49000 to -3.
std::optional<Fraction> rounded_to(const Fraction& value, int places);

/// The exact value of a sum in the verifier's notation made of decimal numbers, + - * / : ^ (whole exponents), %,
/// brackets and a leading sign. Nothing when it holds anything else, divides by zero or grows too large.
std::optional<Fraction> exact_value_of(std::string_view sum);

/// A value as it stands in such a sum: "2.5", or "(1/3)" where no decimal ends it.
std::string sum_text(const Fraction& value);

}  // namespace oxel
