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

/// Where it lies (everything left out means anywhere), and either the patterns or the calculation that spring it.
struct Trap {
  std::string code;
  std::string title_de;
  Texts modules;
  std::string module_prefix;
  std::string subtopic_contains;
  Texts fields;
  std::vector<TrapPattern> patterns;
  std::optional<TrapCalculation> calculation;
  /// May name the values of the calculation.
  std::string explanation_de;

  static constexpr std::array kDefaulted{"modules", "module_prefix", "subtopic_contains", "fields", "patterns"};
};
BOOST_DESCRIBE_STRUCT(Trap, (),
                      (code, title_de, modules, module_prefix, subtopic_contains, fields, patterns, calculation,
                       explanation_de))

/// The values for the explanation when the trap has sprung.
using Finding = std::optional<NamedValues>;

/// 32 bits wide, so that products of two fit the result's type.
std::optional<std::int64_t> small_integer(std::string_view text) { return parse_integer<std::int32_t>(text); }

struct TypedFraction {
  std::int64_t numerator;
  std::int64_t denominator;

  bool operator==(const TypedFraction&) const = default;
  std::string text() const { return fmt::format("{}/{}", numerator, denominator); }
};

std::optional<TypedFraction> parse_fraction(std::string_view text) {
  const auto parts = split_once(text, "/");
  if (!parts) return std::nullopt;
  const auto numerator = small_integer(parts->first), denominator = small_integer(parts->second);
  if (!numerator || !denominator || *denominator <= 0) return std::nullopt;
  return TypedFraction{*numerator, *denominator};
}

std::optional<std::int64_t> parse_hundredths(std::string_view text) {
  return small_integer(text.substr(0, text.find("/100")));
}

Finding comma_moved_one_place(std::optional<double> given, std::optional<double> expected) {
  if (!given || !expected || !(std::abs(10 * *given - *expected) < 0.0001)) return std::nullopt;
  return NamedValues{{"given", *given}, {"expected", *expected}, {"decimal", *expected / 100}};
}

Finding not_fully_reduced(std::optional<TypedFraction> given, std::optional<TypedFraction> expected) {
  if (!given || !expected || given == expected) return std::nullopt;
  if (given->numerator * expected->denominator != expected->numerator * given->denominator) return std::nullopt;
  const std::int64_t divisor = std::gcd(given->denominator, std::max<std::int64_t>(1, std::abs(given->numerator)));
  return NamedValues{{"given", given->text()}, {"expected", expected->text()}, {"divisor", divisor}};
}

Finding only_denominator_expanded(std::optional<std::int64_t> given, std::optional<std::int64_t> expected) {
  if (!given || !expected || *given > 24 || *given == 0 || *expected < 20 || *expected % *given != 0)
    return std::nullopt;
  return NamedValues{{"given", *given}, {"expected", *expected}, {"factor", *expected / *given}};
}

Finding expanded_by_adding(std::optional<std::int64_t> given, std::optional<std::int64_t> expected) {
  constexpr std::array kTypicalSums{78, 83, 87, 96};
  if (!given || !expected || *given <= *expected || std::ranges::count(kTypicalSums, *given) == 0) return std::nullopt;
  return NamedValues{};
}

/// Holds one wrong answer against the traps.
class TrapCheck {
 public:
  explicit TrapCheck(const PimoWrongAnswer& wrong)
      : wrong_(wrong), answer_(normalize_answer(wrong.answer)), expected_(normalize_answer(wrong.expected)) {}

  bool has_anything_to_explain() const { return !answer_.empty() && answer_ != expected_; }

  Finding examine(const Trap& trap) const {
    if (!lies_here(trap)) return std::nullopt;
    if (trap.calculation) return calculate(*trap.calculation);
    for (const TrapPattern& pattern : trap.patterns)
      if (fits(pattern)) return NamedValues{};
    return std::nullopt;
  }

 private:
  bool lies_here(const Trap& trap) const {
    return (trap.modules.empty() || is_one_of(wrong_.module_id, trap.modules)) &&
           (trap.fields.empty() || is_one_of(wrong_.field_id, trap.fields)) &&
           wrong_.module_id.starts_with(trap.module_prefix) && wrong_.subtopic.contains(trap.subtopic_contains);
  }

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
};

void record_misconception(PimoLearnerGraph& graph, std::string_view module_id, const Trap& trap,
                          const std::string& explanation) {
  ++graph.total_misconceptions_detected;
  PimoLearnerNode* node = graph.node(module_id);
  if (!node) return;
  auto entry = std::ranges::find(node->misconceptions, trap.code, &PimoMisconception::code);
  if (entry == node->misconceptions.end())
    entry = node->misconceptions.insert(entry, {.code = trap.code, .title_de = trap.title_de});
  entry->explanation_de = explanation;
  entry->resolved = false;
  ++entry->occurrences;
}

}  // namespace

std::optional<std::string> detect_misconception(PimoLearnerGraph& graph, const PimoWrongAnswer& wrong) {
  static const auto traps = read_asset<std::vector<Trap>>("pimo_math_arena/misconception_traps.json");
  const TrapCheck check(wrong);
  if (!check.has_anything_to_explain()) return std::nullopt;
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
