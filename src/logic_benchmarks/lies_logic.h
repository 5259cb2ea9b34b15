#pragma once

/// The logic of a web of lies, with people as numbers.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "logic_benchmarks/lies_parser.h"

namespace oxel::lies {

using Person = std::size_t;

/// For each person whether they tell the truth; nothing while that is open.
using TruthTable = std::vector<std::optional<bool>>;

/// A statement. The places that its kind does not need repeat the person before.
struct Constraint {
  StatementKind kind;
  std::array<Person, 3> people;
  bool truthful;
};

enum class Rule { Anchor, Forward, Backward, BothKnown, Conjunction, DeMorgan };

struct Deduction {
  Rule rule;
  Person person;
  bool value;
};

/// A value that the constraint forces on someone open. It never looks at whether the known values agree.
std::optional<Deduction> deduce(const Constraint& constraint, const TruthTable& table);

/// False when a constraint is violated whose people are all known.
bool evaluate_truth_statement(std::span<const Constraint> constraints, const TruthTable& table);

/// Completes truth tables. The work is exponential at worst, so all searches of one object share a budget.
class TruthSearch {
 public:
  TruthSearch(std::span<const Constraint> constraints, std::size_t people);

  /// The first consistent completion of `table`, taking people in order and trying true before false.
  std::optional<TruthTable> search_truth_assignment(TruthTable table);

  /// From now on no search finds anything.
  bool gave_up() const { return steps_left_ <= 0; }

 private:
  bool assume(Person person, bool value);
  void undo_to(std::size_t trail_size);

  std::span<const Constraint> constraints_;
  std::vector<std::vector<const Constraint*>> mentions_;
  std::int64_t steps_left_ = 1'000'000;
  TruthTable table_;
  /// Who was given a value, in that order.
  std::vector<Person> trail_;
};

}  // namespace oxel::lies
