#include "logic_benchmarks/zebra_solver.h"

#include "logic_benchmarks/texts.h"
#include "logic_benchmarks/zebra_propagation.h"

namespace oxel {
namespace {

using zebra::Domains;
using zebra::Houses;

/// Tries the undecided value with the fewest houses first, from left to right.
std::optional<Domains> zebra_csp_backtrack(const ZebraPuzzle& puzzle, Domains domains, std::uint64_t& nodes) {
  if (!zebra_csp_propagate(puzzle, domains, zebra::Tracing::Off).consistent) return std::nullopt;
  Houses* chosen = nullptr;
  for (auto& [entity, houses] : domains)
    if (std::popcount(houses) > 1 && (!chosen || std::popcount(houses) < std::popcount(*chosen))) chosen = &houses;
  if (!chosen) return domains;

  for (Houses untried = *chosen; untried != 0; untried &= untried - 1) {
    ++nodes;
    *chosen = untried & -untried;
    if (std::optional<Domains> solution = zebra_csp_backtrack(puzzle, domains, nodes)) return solution;
  }
  return std::nullopt;
}

void read_houses(ZebraCspReport& report, const Domains& domains) {
  for (std::uint64_t position = 1; position <= report.num_positions; ++position)
    report.solved_houses.push_back({position});
  for (const auto& [entity, houses] : domains) {
    if (std::has_single_bit(houses))
      report.solved_houses[zebra::house_number(houses) - 1].attributes[entity.attribute] = entity.value;
    else
      report.uniquely_solved = false;
  }
}

void answer_question(ZebraCspReport& report, const ZebraPuzzle& puzzle) {
  for (const auto& [position, attributes] : report.solved_houses) {
    const auto target = attributes.find(puzzle.target.attribute);
    const auto answer = attributes.find(puzzle.answer_attribute);
    if (target == attributes.end() || answer == attributes.end() ||
        !equals_ignoring_ascii_case(target->second, puzzle.target.value))
      continue;
    report.target_answer = answer->second;
    report.deduction_steps.push_back(kLogicTexts.fill("zebra.target", position, puzzle.target.attribute,
                                                      puzzle.target.value, puzzle.answer_attribute, answer->second));
  }
  report.livebench_formatted_answer = bold_answer(report.target_answer);
}

std::string describe_house(const ZebraHouse& house, const Texts& categories) {
  Texts entries;
  for (const std::string& category : categories) {
    const auto value = house.attributes.find(category);
    entries.push_back(fmt::format("{}: {}", category, value == house.attributes.end() ? "?" : value->second));
  }
  return fmt::format("  - **Haus #{}:** {}", house.position_1based, join(entries, " | "));
}

}  // namespace

ZebraCspReport run_zebra_csp(const ZebraPuzzle& puzzle) {
  ZebraCspReport report{
      .num_positions = puzzle.houses, .clues_applied = puzzle.clues.size(), .target_question = puzzle.question};
  Domains domains;
  for (const auto& [name, values] : puzzle.attributes) {
    report.categories.push_back(name);
    for (const std::string& value : values) domains[{name, value}] = zebra::all_houses(puzzle.houses);
  }
  zebra::Propagation propagation = zebra_csp_propagate(puzzle, domains, zebra::Tracing::On);
  report.ac3_propagation_rounds = propagation.rounds;
  report.deduction_steps = std::move(propagation.trace);
  read_houses(report, zebra_csp_backtrack(puzzle, domains, report.backtrack_nodes_visited).value_or(domains));
  answer_question(report, puzzle);
  return report;
}

std::string zebra_csp_verbalization(const ZebraCspReport& report) {
  constexpr std::size_t kStepsShown = 8;
  Texts lines{kLogicTexts.fill("zebra.header", report.num_positions, report.categories.size(), report.clues_applied,
                               report.ac3_propagation_rounds, report.backtrack_nodes_visited)};
  append_steps(lines, std::span(report.deduction_steps).first(std::min(kStepsShown, report.deduction_steps.size())));
  lines.push_back(kLogicTexts.text("zebra.houses"));
  for (const ZebraHouse& house : report.solved_houses) lines.push_back(describe_house(house, report.categories));
  lines.push_back(fmt::format("- **Zielfrage:** {} → {}", report.target_question, report.livebench_formatted_answer));
  return join(lines, "\n");
}

}  // namespace oxel
