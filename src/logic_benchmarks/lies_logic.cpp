/*
 * Works out who tells the truth, by forced deductions first and by guessing where those run dry.
 * `deduce` yields one forced value at a time, and `is_violated` judges a constraint once its
 * people are known. `TruthSearch` joins them: `assume` sets a value and spreads its consequences,
 * and `undo_to` takes them back along the trail. It keeps pointers to the constraints, so these
 * must outlive it and stay in place.
 */
#include "logic_benchmarks/lies_logic.h"

namespace oxel::lies {
namespace {

std::optional<Deduction> deduce_from_both(const Constraint& constraint, const TruthTable& table) {
  const auto [speaker, first, second] = constraint.people;
  const bool claimed = constraint.truthful;
  if (!table[speaker]) {
    if (!table[first] || !table[second]) return std::nullopt;
    return Deduction{Rule::BothKnown, speaker, table[first] == claimed && table[second] == claimed};
  }
  for (const auto& [person, other] : {std::pair(first, second), std::pair(second, first)}) {
    if (table[person]) continue;
    if (*table[speaker]) return Deduction{Rule::Conjunction, person, claimed};
    // A lying speaker means that at least one of the two differs from the claim. If Ada lies in
    // "both Ben and Cy lie" and Ben does lie, then Cy must tell the truth. While the other is open
    // too, nothing follows.
    if (table[other] == claimed) return Deduction{Rule::DeMorgan, person, !claimed};
  }
  return std::nullopt;
}

bool is_violated(const Constraint& constraint, const TruthTable& table) {
  const auto [speaker, first, second] = constraint.people;
  if (!table[speaker] || !table[first] || !table[second]) return false;
  const bool claim_holds = table[first] == constraint.truthful && table[second] == constraint.truthful;
  // Nobody utters a direct statement, so it must simply hold. Otherwise the speaker is truthful
  // exactly when the claim holds.
  return constraint.kind == StatementKind::Direct ? !claim_holds : *table[speaker] != claim_holds;
}

}  // namespace

std::optional<Deduction> deduce(const Constraint& constraint, const TruthTable& table) {
  const Person speaker = constraint.people[0];
  const Person target = constraint.people[1];
  switch (constraint.kind) {
    case StatementKind::Direct:
      if (!table[speaker]) return Deduction{Rule::Anchor, speaker, constraint.truthful};
      break;
    case StatementKind::Says:
      // Ada lies and says that Ben lies: false == false, so Ben tells the truth. The same equation
      // read backwards gives the speaker.
      if (table[speaker] && !table[target])
        return Deduction{Rule::Forward, target, table[speaker] == constraint.truthful};
      if (!table[speaker] && table[target])
        return Deduction{Rule::Backward, speaker, table[target] == constraint.truthful};
      break;
    case StatementKind::SaysBoth: return deduce_from_both(constraint, table);
  }
  return std::nullopt;
}

bool evaluate_truth_statement(std::span<const Constraint> constraints, const TruthTable& table) {
  return std::ranges::none_of(constraints, [&](const Constraint& each) { return is_violated(each, table); });
}

TruthSearch::TruthSearch(std::span<const Constraint> constraints, std::size_t people)
    : constraints_(constraints), mentions_(people) {
  // Repeated places name the same person within one constraint, so comparing with the last entry
  // is enough to list it once.
  for (const Constraint& constraint : constraints)
    for (const Person person : constraint.people)
      if (auto& mentions = mentions_[person]; mentions.empty() || mentions.back() != &constraint)
        mentions.push_back(&constraint);
}

std::optional<TruthTable> TruthSearch::search_truth_assignment(TruthTable table) {
  steps_left_ -= std::ssize(constraints_);
  if (gave_up() || !evaluate_truth_statement(constraints_, table)) return std::nullopt;
  table_ = std::move(table);
  trail_.clear();

  // Where in the trail those stand who were assumed to tell the truth and may yet lie.
  std::vector<std::size_t> guesses;
  // Everyone before `person` is known. When a guess fails, the loop returns to the latest one and
  // tries false, which is no longer a guess and so is not flipped again. With "0 says 1 lies" and
  // "0 lies", guessing 0 true fails, then 0 false forces 1 true.
  for (Person person = 0; person < table_.size(); ++person) {
    --steps_left_;
    if (table_[person]) continue;
    guesses.push_back(trail_.size());
    for (bool value = true; !assume(person, value); value = false) {
      // Without a guess left the table has no completion. An empty result proves that only while
      // `gave_up()` is false.
      if (guesses.empty() || gave_up()) return std::nullopt;
      person = trail_[guesses.back()];
      undo_to(guesses.back());
      guesses.pop_back();
    }
  }
  return std::move(table_);
}

/// Sets the value and all that follows from it; false on a contradiction.
bool TruthSearch::assume(Person person, bool value) {
  const auto set = [this](Person who, bool truthful) {
    table_[who] = truthful;
    trail_.push_back(who);
  };
  set(person, value);
  // The trail doubles as the queue: values set inside the loop lengthen it and get their turn.
  for (std::size_t next = trail_.size() - 1; next < trail_.size(); ++next)
    for (const Constraint* constraint : mentions_[trail_[next]]) {
      --steps_left_;
      while (const std::optional<Deduction> forced = deduce(*constraint, table_)) set(forced->person, forced->value);
      // `deduce` passes over conflicts between known values, so they must be caught here. The
      // values set so far stay until the caller undoes them.
      if (is_violated(*constraint, table_)) return false;
    }
  return true;
}

void TruthSearch::undo_to(std::size_t trail_size) {
  for (; trail_.size() > trail_size; trail_.pop_back()) table_[trail_.back()].reset();
}

}  // namespace oxel::lies
