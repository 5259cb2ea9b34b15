#pragma once

/// Money in whole cents, so that sums are exact and an amount is rounded only where a rule says so.

#include <compare>
#include <cstdint>
#include <optional>

namespace oxel {

/// An exact factor: 1.3 is {13, 10}; the 19 % of value-added tax on top is {119, 100}.
struct Ratio {
  std::int64_t numerator = 1;
  /// Positive.
  std::int64_t denominator = 1;
};

/// How a value between two cents becomes one of them.
enum class ToCent {
  HalfAwayFromZero,
  /// To the next cent above: what counts whole steps, so that a started step is a step.
  Up,
};

/// An amount in whole cents. Sums and differences are exact; a product with a `Ratio` is rounded once.
///
/// Beyond about 92 quadrillion euros either way an amount is out of range and keeps its sign through every sum, as an
/// infinite double would; the difference of two such amounts of one sign is undefined. Neither has a value in cents,
/// and both are written to JSON as null.
class Money {
 public:
  constexpr Money() = default;
  static Money cents(std::int64_t cents);
  static Money euros(std::int64_t euros);

  /// `value` times `factor`, in euros, rounded once. `value` is taken as the shortest decimal that reads back as it,
  /// which is the number as a JSON text wrote it: 2000.01 is 2000 euros and one cent, not a trace less. A value that
  /// is not finite is out of range.
  static Money of(double value, Ratio factor = {}, ToCent rounding = ToCent::HalfAwayFromZero);

  /// Rounded half away from zero.
  Money times(Ratio factor) const;
  Money operator+(Money other) const;
  Money operator-(Money other) const;

  std::partial_ordering operator<=>(const Money& other) const;
  bool operator==(const Money& other) const { return *this <=> other == 0; }

  /// Nothing when out of range.
  std::optional<std::int64_t> in_cents() const;
  /// The double nearest to the amount, which prints with at most two decimals; infinite or NaN when out of range.
  double in_euros() const;

 private:
  explicit constexpr Money(std::int64_t cents) : cents_(cents) {}

  std::int64_t cents_ = 0;
};

class JsonSink;
/// As a number of euros, such as 4108.48.
void emit_json(JsonSink& sink, Money money);

}  // namespace oxel
