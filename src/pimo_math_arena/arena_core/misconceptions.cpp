/*
 * Holds a wrong answer against a list of traps and returns the explanation of the first one that
 * springs. `detect_misconception` builds a `TrapCheck`, which brings both answers into normal form
 * and picks the numbers out of the task once, and then lets it examine the traps in the order of
 * the asset. A trap first has to lie in the right place; then either its calculation decides, or
 * its patterns and after them its mistake. The result is a `Finding`: the values it carries fill
 * the placeholders of the explanation, and even an empty set of values means that the trap has
 * sprung. A hit is also counted in the learner graph.
 */
#include "pimo_math_arena/arena_core/misconceptions.h"

#include <cmath>
#include <numeric>

#include "pimo_math_arena/arena_catalogue/answers.h"
#include "support/assets.h"
#include "support/text.h"

namespace oxel {
namespace {

/// One way to fall into a trap. Every part that is given has to hold; `is` and `contains` are alternatives.
struct TrapPattern {
  Texts answer_is;
  Texts answer_contains;
  // Looked for in the normalized answer exactly as written here, unlike the lists, whose entries
  // are normalized first.
  std::optional<std::string> answer_lacks;
  Texts expected_is;
  Texts expected_contains;
  std::optional<std::string> module_is;
  std::optional<std::string> field_is;

  static constexpr bool kAllDefaulted = true;
};
BOOST_DESCRIBE_STRUCT(TrapPattern, (),
                      (answer_is, answer_contains, answer_lacks, expected_is, expected_contains, module_is, field_is))

enum class TrapCalculation { CommaMovedOnePlace, NotFullyReduced, OnlyDenominatorExpanded, ExpandedByAdding };
BOOST_DESCRIBE_ENUM(TrapCalculation, CommaMovedOnePlace, NotFullyReduced, OnlyDenominatorExpanded, ExpandedByAdding)

/// A typical error, by what it makes of the numbers of the task.
enum class TaskMistake {
  DigitsBehindComma,          // 3/4 as 0,34 or 34 %
  DenominatorsAdded,          // 1/3 + 1/4 as 2/7
  TaskNumberUnchanged,        // a value of the task given back unchanged
  UnconvertedInProduct,       // km/h used as if it were m/s, alone or times another value
  WeightForMass,              // the weight force in N for the mass in kg
  SumOfTwoTaskNumbers,        // two resistors in parallel added
  ComplementTo90,             // the angle to the mirror instead of to the normal
  DoubledInsteadOfSquared,    // twice the speed, twice the braking distance
  LinearInsteadOfPowerOfTen,  // pH steps counted instead of powers of ten
  ClockHourBehind,            // a Catalan quarter taken from the hour before
};
BOOST_DESCRIBE_ENUM(TaskMistake, DigitsBehindComma, DenominatorsAdded, TaskNumberUnchanged, UnconvertedInProduct,
                    WeightForMass, SumOfTwoTaskNumbers, ComplementTo90, DoubledInsteadOfSquared,
                    LinearInsteadOfPowerOfTen, ClockHourBehind)

/// Where it lies (everything left out means anywhere), and either the patterns or the calculation that spring it.
struct Trap {
  std::string code;
  std::string title_de;
  Texts modules;
  std::string module_prefix;
  std::string subtopic_contains;
  Texts fields;
  // One fitting pattern is enough.
  std::vector<TrapPattern> patterns;
  // Decides alone when it is given: `patterns` and `mistake` are then not looked at.
  std::optional<TrapCalculation> calculation;
  /// Springs the trap beside the patterns.
  std::optional<TaskMistake> mistake;
  /// May name the values of the calculation.
  std::string explanation_de;

  static constexpr std::array kDefaulted{"modules", "module_prefix", "subtopic_contains", "fields", "patterns"};
};
BOOST_DESCRIBE_STRUCT(Trap, (),
                      (code, title_de, modules, module_prefix, subtopic_contains, fields, patterns, calculation,
                       mistake, explanation_de))

/// The values for the explanation when the trap has sprung.
using Finding = std::optional<NamedValues>;

/// 32 bits wide, so that products of two fit the result's type.
std::optional<std::int64_t> small_integer(std::string_view text) { return parse_integer<std::int32_t>(text); }

// Keeps a fraction as it was typed. Equality compares both parts, so 2/4 and 1/2 differ, which
// `not_fully_reduced` relies on.
struct TypedFraction {
  std::int64_t numerator;
  std::int64_t denominator;

  bool operator==(const TypedFraction&) const = default;
  std::string text() const { return fmt::format("{}/{}", numerator, denominator); }
};

// A denominator of zero or less yields nothing, so that callers may multiply crosswise and take
// divisors without checking it again.
std::optional<TypedFraction> parse_fraction(std::string_view text) {
  const auto parts = split_once(text, "/");
  if (!parts) return std::nullopt;
  const auto numerator = small_integer(parts->first), denominator = small_integer(parts->second);
  if (!numerator || !denominator || *denominator <= 0) return std::nullopt;
  return TypedFraction{*numerator, *denominator};
}

// Without "/100" `find` returns `npos` and the whole text is parsed, so "75/100" and "75" both
// give 75.
std::optional<std::int64_t> parse_hundredths(std::string_view text) {
  return small_integer(text.substr(0, text.find("/100")));
}

// For 7.5 instead of 75, ten times the answer meets the expected value, and `decimal` becomes
// 0.75. The comparison is negated as a whole so that a NaN gives no finding.
Finding comma_moved_one_place(std::optional<double> given, std::optional<double> expected) {
  if (!given || !expected || !(std::abs(10 * *given - *expected) < 0.0001)) return std::nullopt;
  return NamedValues{{"given", *given}, {"expected", *expected}, {"decimal", *expected / 100}};
}

// For 6/8 instead of 3/4 the cross products are both 24, so the values agree, and the divisor to
// name is gcd(8, 6) = 2. It comes from the typed fraction alone. A numerator of 0 is taken as 1
// there, which makes the divisor 1.
Finding not_fully_reduced(std::optional<TypedFraction> given, std::optional<TypedFraction> expected) {
  if (!given || !expected || given == expected) return std::nullopt;
  if (given->numerator * expected->denominator != expected->numerator * given->denominator) return std::nullopt;
  const std::int64_t divisor = std::gcd(given->denominator, std::max<std::int64_t>(1, std::abs(given->numerator)));
  return NamedValues{{"given", given->text()}, {"expected", expected->text()}, {"divisor", divisor}};
}

// For 3/4 as hundredths, an answer of 3 where 75 is expected gives the factor 25. The test for 0
// has to stand before the remainder, which would divide by it. Answers above 24 and expected
// values below 20 are left out.
Finding only_denominator_expanded(std::optional<std::int64_t> given, std::optional<std::int64_t> expected) {
  if (!given || !expected || *given > 24 || *given == 0 || *expected < 20 || *expected % *given != 0)
    return std::nullopt;
  return NamedValues{{"given", *given}, {"expected", *expected}, {"factor", *expected / *given}};
}

// Accepts just the listed sums, and those only when they exceed the expected value: 78 for 75
// springs the trap, 79 does not. The finding carries no values, so the explanation cannot name
// any.
Finding expanded_by_adding(std::optional<std::int64_t> given, std::optional<std::int64_t> expected) {
  constexpr std::array kTypicalSums{78, 83, 87, 96};
  if (!given || !expected || *given <= *expected || std::ranges::count(kTypicalSums, *given) == 0) return std::nullopt;
  return NamedValues{};
}

/// The numbers of a task as it is written: "3/4 von 12,5 kg" has 3, 4 and 12.5, and the fraction 3/4.
struct TaskNumbers {
  // In the order of the text; the parts of a fraction stand here too, as single numbers.
  std::vector<double> values;
  std::vector<std::pair<std::int64_t, std::int64_t>> fractions;
};

// Scans for runs of ASCII digits. Signs are not read, and a point separates numbers: "-3" gives 3,
// and "3.5" gives 3 and 5.
TaskNumbers task_numbers(std::string_view task) {
  TaskNumbers numbers;
  for (std::size_t at = 0; at < task.size();) {
    if (!is_ascii_digit(task[at])) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < task.size() && is_ascii_digit(task[end])) ++end;
    const std::string_view whole = task.substr(at, end - at);
    std::string number(whole);
    // The comma counts as a decimal one only with a digit right behind it, so "3, 4" stays two
    // numbers while "3,4" becomes 3.4.
    if (end + 1 < task.size() && task[end] == ',' && is_ascii_digit(task[end + 1])) {
      std::size_t decimals = end + 1;
      while (decimals < task.size() && is_ascii_digit(task[decimals])) ++decimals;
      number += "." + std::string(task.substr(end + 1, decimals - end - 1));
      end = decimals;
    }
    if (const auto value = parse_real(number)) numbers.values.push_back(*value);
    std::size_t stroke = end;
    while (stroke < task.size() && task[stroke] == ' ') ++stroke;
    // `number == whole` holds only when no decimals were read: "2,5/4" gives no fraction.
    if (stroke < task.size() && task[stroke] == '/' && number == whole) {
      std::size_t begin = stroke + 1;
      while (begin < task.size() && task[begin] == ' ') ++begin;
      std::size_t denominator_end = begin;
      while (denominator_end < task.size() && is_ascii_digit(task[denominator_end])) ++denominator_end;
      const auto numerator = small_integer(whole);
      const auto denominator = small_integer(task.substr(begin, denominator_end - begin));
      if (numerator && denominator && *denominator > 0) numbers.fractions.emplace_back(*numerator, *denominator);
    }
    // Goes on behind the numerator, not behind the denominator, which is thus read again as a
    // value of its own. "1/2/3" therefore gives the fractions 1/2 and 2/3.
    at = end;
  }
  return numbers;
}

// Relative for large numbers and absolute below 1, so that rounding in a product or sum does not
// hide a match: 0.1 + 0.2 counts as 0.3.
bool near(double a, double b) { return std::abs(a - b) <= 1e-9 * std::max({1.0, std::abs(a), std::abs(b)}); }

/// Whether `given` is what `mistake` makes of the task's numbers.
bool makes(TaskMistake mistake, std::string_view given, std::string_view expected, const TaskNumbers& task,
           const PimoWrongAnswer& typed) {
  // Empty when the answer is no number, for instance a word; the numeric cases then fail.
  const std::optional<double> value = parse_real(given);
  const auto any_value = [&](auto&& test) { return value && std::ranges::any_of(task.values, test); };
  // Tries each pair of positions once, so `test` has to give the same result with its arguments
  // swapped. Unlike `any_value` it does not look at `value`, which callers have to check before a
  // test dereferences it.
  const auto any_pair = [&](auto&& test) {
    for (std::size_t i = 0; i < task.values.size(); ++i)
      for (std::size_t j = i + 1; j < task.values.size(); ++j)
        if (test(task.values[i], task.values[j])) return true;
    return false;
  };
  switch (mistake) {
    case TaskMistake::DigitsBehindComma:
      // For 3/4 these are "34", "0.34" and "3.4", compared as text.
      return std::ranges::any_of(task.fractions, [&](const auto& fraction) {
        const std::string digits = fmt::format("{}{}", fraction.first, fraction.second);
        return given == digits || given == "0." + digits ||
               given == fmt::format("{}.{}", fraction.first, fraction.second);
      });
    case TaskMistake::DenominatorsAdded:
      // Only neighbouring fractions are added, and the sum is not reduced: 1/4 and 1/4 make "2/8",
      // which is compared as text.
      for (std::size_t i = 0; i + 1 < task.fractions.size(); ++i) {
        const auto [a, b] = task.fractions[i];
        const auto [c, d] = task.fractions[i + 1];
        if (given == fmt::format("{}/{}", a + c, b + d)) return true;
      }
      return false;
    case TaskMistake::TaskNumberUnchanged: return any_value([&](double x) { return near(*value, x); });
    // With 72 km/h and 10 s in the task, both 72 and 720 spring the trap.
    case TaskMistake::UnconvertedInProduct:
      return any_value([&](double x) { return near(*value, x); }) ||
             (value && any_pair([&](double x, double y) { return near(*value, x * y); }));
    case TaskMistake::WeightForMass:
      // For a 5 in the task the answers 8.1, 50 and 49.05 count.
      return any_value(
          [&](double x) { return near(*value, x * 1.62) || near(*value, x * 10) || near(*value, x * 9.81); });
    case TaskMistake::SumOfTwoTaskNumbers:
      return value && any_pair([&](double x, double y) { return near(*value, x + y); });
    case TaskMistake::ComplementTo90:
      // With 30 in the task, 60 counts and so does 30 itself. Numbers from 90 upwards are passed
      // over, or a right angle named in the task would make 0 and 90 count.
      return any_value([&](double x) { return x < 90 && (near(*value, 90 - x) || near(*value, x)); });
    case TaskMistake::DoubledInsteadOfSquared:
      // The first alternative needs no number from the task, so it also works where the doubling
      // is told in words.
      return (value && expected == "4" && near(*value, 2)) || any_value([&](double x) { return near(*value, 2 * x); });
    case TaskMistake::LinearInsteadOfPowerOfTen:
      // With pH 3 and pH 6 there are 3 steps, and the answers 3, 30 and 6 count. Equal numbers and
      // differences of 14 or more are no steps.
      return value && any_pair([&](double x, double y) {
               const double steps = std::abs(x - y);
               return steps > 0 && steps < 14 &&
                      (near(*value, steps) || near(*value, 10 * steps) || near(*value, 2 * steps));
             });
    case TaskMistake::ClockHourBehind: {
      const auto clock = [](std::string_view text) -> std::optional<int> {
        const auto parts = split_once(text, text.contains(':') ? ":" : ".");
        if (!parts) return std::nullopt;
        const auto hours = small_integer(parts->first), minutes = small_integer(parts->second);
        if (!hours || !minutes) return std::nullopt;
        // Minutes on a twelve-hour dial, so 16:15 and 4:15 are the same and 12:30 is 30.
        return static_cast<int>((*hours % 12) * 60 + *minutes);
      };
      // As typed: "4,30" is half past four, while the normal form has dropped its zero.
      const auto as_typed = [](std::string_view text) { return replace_all(trim(text), ",", "."); };
      const auto given_minutes = clock(as_typed(typed.answer)), expected_minutes = clock(as_typed(typed.expected));
      // Holds when the answer lies one hour after the expected time: 5:15 for 4:15 is 315 = 255 +
      // 60. The remainder carries this past twelve: 11:30 is 690, and 750 % 720 = 30 is 12:30.
      return given_minutes && expected_minutes && *given_minutes == (*expected_minutes + 60) % 720;
    }
  }
  return false;
}

/// Holds one wrong answer against the traps.
class TrapCheck {
 public:
  // Keeps a reference to `wrong`, which in turn holds views, so the check must not outlive either
  // the answer or its texts.
  explicit TrapCheck(const PimoWrongAnswer& wrong)
      : wrong_(wrong),
        answer_(normalize_answer(wrong.answer)),
        expected_(normalize_answer(wrong.expected)),
        task_(task_numbers(wrong.task)) {}

  // Has to be asked before `examine`: a pattern that looks only at the expected value would fit an
  // empty answer too.
  bool has_anything_to_explain() const { return !answer_.empty() && answer_ != expected_; }

  Finding examine(const Trap& trap) const {
    if (!lies_here(trap)) return std::nullopt;
    if (trap.calculation) return calculate(*trap.calculation);
    for (const TrapPattern& pattern : trap.patterns)
      if (fits(pattern)) return NamedValues{};
    if (trap.mistake && makes(*trap.mistake, answer_, expected_, task_, wrong_)) return NamedValues{};
    return std::nullopt;
  }

 private:
  // Each condition has to hold. A prefix or subtopic left out needs no test of its own, because
  // every string starts with and contains the empty one.
  bool lies_here(const Trap& trap) const {
    return (trap.modules.empty() || is_one_of(wrong_.module_id, trap.modules)) &&
           (trap.fields.empty() || is_one_of(wrong_.field_id, trap.fields)) &&
           wrong_.module_id.starts_with(trap.module_prefix) && wrong_.subtopic.contains(trap.subtopic_contains);
  }

  // Two empty lists set no condition; otherwise one hit in either list is enough. The entries are
  // normalized like the answer, so that both sides are compared in the same form.
  static bool matches(std::string_view text, const Texts& wholes, const Texts& pieces) {
    return (wholes.empty() && pieces.empty()) ||
           std::ranges::any_of(wholes, [&](const auto& whole) { return text == normalize_answer(whole); }) ||
           std::ranges::any_of(pieces, [&](const auto& piece) { return text.contains(normalize_answer(piece)); });
  }

  bool fits(const TrapPattern& pattern) const {
    return matches(answer_, pattern.answer_is, pattern.answer_contains) &&
           matches(expected_, pattern.expected_is, pattern.expected_contains) &&
           !(pattern.answer_lacks && answer_.contains(*pattern.answer_lacks)) &&
           (!pattern.module_is || *pattern.module_is == wrong_.module_id) &&
           (!pattern.field_is || *pattern.field_is == wrong_.field_id);
  }

  Finding calculate(TrapCalculation calculation) const {
    switch (calculation) {
      case TrapCalculation::CommaMovedOnePlace:
        return comma_moved_one_place(parse_real(answer_), parse_real(expected_));
      // Here and for the hundredths the expected value is parsed as handed over, not in normal
      // form, so it must already be written plainly, like "3/4" or "75/100".
      case TrapCalculation::NotFullyReduced:
        return not_fully_reduced(parse_fraction(answer_), parse_fraction(wrong_.expected));
      case TrapCalculation::OnlyDenominatorExpanded:
        return only_denominator_expanded(parse_hundredths(answer_), parse_hundredths(wrong_.expected));
      case TrapCalculation::ExpandedByAdding:
        return expanded_by_adding(parse_hundredths(answer_), parse_hundredths(wrong_.expected));
    }
    return std::nullopt;
  }

  const PimoWrongAnswer& wrong_;
  std::string answer_;
  std::string expected_;
  TaskNumbers task_;
};

void record_misconception(PimoLearnerGraph& graph, std::string_view module_id, const Trap& trap,
                          const std::string& explanation) {
  // Counted even when the module has no node; none is created for it.
  ++graph.total_misconceptions_detected;
  PimoLearnerNode* node = graph.node(module_id);
  if (!node) return;
  // One entry for each code: a repeated error reopens it, counts up and takes over the latest
  // explanation, whose numbers may differ. A new entry starts at 0 and leaves with 1.
  auto entry = std::ranges::find(node->misconceptions, trap.code, &PimoMisconception::code);
  if (entry == node->misconceptions.end())
    entry = node->misconceptions.insert(entry, {.code = trap.code, .title_de = trap.title_de});
  entry->explanation_de = explanation;
  entry->resolved = false;
  ++entry->occurrences;
}

}  // namespace

std::optional<std::string> detect_misconception(PimoLearnerGraph& graph, const PimoWrongAnswer& wrong) {
  // Read at the first call and kept until the process ends, so a changed asset takes effect only
  // after a restart.
  static const auto traps = read_asset<std::vector<Trap>>("pimo_math_arena/misconception_traps.json");
  const TrapCheck check(wrong);
  if (!check.has_anything_to_explain()) return std::nullopt;
  // The order in the asset is the precedence: a narrow trap has to stand before a broad one that
  // would catch the same answer.
  for (const Trap& trap : traps) {
    if (const Finding finding = check.examine(trap)) {
      std::string explanation = fill_named(trap.explanation_de, *finding);
      record_misconception(graph, wrong.module_id, trap, explanation);
      return explanation;
    }
  }
  return std::nullopt;
}

}  // namespace oxel
