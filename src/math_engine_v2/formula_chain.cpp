/*
 * Works forward from the given measurements, much as one would on paper: a formula that lacks a
 * single value yields it, and that value may complete the next formula. solve_formula_chain keeps
 * the known values as texts and lets try_hop test each formula against them. A solved value is
 * written back as text, so later formulas read it just like a typed measurement. As soon as the
 * target is solved, without_detours cuts the list down to what led there.
 */
#include "math_engine_v2/formula_chain.h"

#include <set>

#include "math_engine_v2/catalog_solver.h"
#include "math_engine_v2/texts.h"

namespace oxel {
namespace {

// A pass also uses what it derived a moment before, so six passes can give more than six hops.
// Only a formula listed before the one that feeds it has to wait for the next pass.
constexpr int kMaxPasses = 6;

/// From a tenth of a kilowatt-hour on, people think of energy in that unit.
void prefer_kilowatt_hours(UncertainResult& value) {
  constexpr double kJoulesPerKwh = 3'600'000;
  // 7,200,000 J becomes 2 kWh, while 300,000 J and all negative energies stay in joules.
  if (value.variable != "E" || value.unit_symbol != "J" || value.nominal < kJoulesPerKwh / 10) return;
  // These four share the unit symbol and must change together. The relative sigma is a ratio and
  // stays as it is.
  for (double* number : {&value.nominal, &value.std_dev_sigma, &value.min_worst_case, &value.max_worst_case})
    *number /= kJoulesPerKwh;
  value.unit_symbol = "kWh";
}

std::string as_measurement(const UncertainResult& value) {
  return fmt::format("{} {} ± {:.2f}%", format_number(value.nominal), value.unit_symbol, value.relative_sigma_pct);
}

/// Nothing unless the formula lacks exactly one variable and can be solved for it.
std::optional<ChainHop> try_hop(const FormulaCatalogEntry& formula, const SymbolTexts& known) {
  SymbolTexts inputs;
  Texts missing;
  // A missing g or kappa does not count, because look_up has a constant for each.
  for (const std::string& name : std::views::keys(formula.variables_description_de)) {
    if (known.contains(name))
      inputs[name] = known.at(name);
    else if (!is_one_of(name, {"g", "kappa"}))
      missing.push_back(name);
    if (missing.size() > 1) return std::nullopt;
  }
  // With nothing missing there is nothing to solve. This also keeps a formula from being used
  // again once its hop has made the last variable known.
  if (missing.empty()) return std::nullopt;

  auto solution = solve_catalog_formula(formula, missing.front(), inputs);
  if (!solution) return std::nullopt;
  prefer_kilowatt_hours(solution->result);
  return ChainHop{.formula_id = formula.formula_id,
                  .formula_title_de = formula.title_de,
                  .symbolic_equation = formula.symbolic_equation,
                  .rearranged_equation = solution->rearranged_equation,
                  .solved_variable = missing.front(),
                  .solved_value = solution->result,
                  .input_bindings_used = inputs,
                  .reverse_verification_delta = solution->reverse_verification_delta};
}

/// The hops that the last one depends on, numbered from 1.
std::vector<ChainHop> without_detours(std::vector<ChainHop> hops) {
  // One walk from the back is enough, since a hop's inputs can only come from hops before it.
  // `hops` must not be empty.
  std::set<std::string> needed{hops.back().solved_variable};
  for (const ChainHop& hop : std::views::reverse(hops))
    if (needed.contains(hop.solved_variable))
      for (const std::string& input : std::views::keys(hop.input_bindings_used)) needed.insert(input);
  std::erase_if(hops, [&](const ChainHop& hop) { return !needed.contains(hop.solved_variable); });
  // Numbered after the removal, so the indices have no gaps.
  for (std::uint64_t index = 0; ChainHop & hop : hops) hop.hop_index = ++index;
  return hops;
}

}  // namespace

Result<std::vector<ChainHop>> solve_formula_chain(const FormulaList& formulas, const SymbolTexts& given,
                                                  const std::string& target) {
  SymbolTexts known = given;
  std::vector<ChainHop> hops;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const std::size_t hops_before = hops.size();
    for (const FormulaCatalogEntry& formula : formulas) {
      auto hop = try_hop(formula, known);
      if (!hop) continue;
      known[hop->solved_variable] = as_measurement(hop->solved_value);
      hops.push_back(std::move(*hop));
      if (hops.back().solved_variable == target) return without_detours(std::move(hops));
    }
    // A pass without a new hop leaves `known` unchanged, so another would find nothing either.
    if (hops.size() == hops_before) break;
  }
  const auto names = std::views::keys(given);
  return fail(kMathEngineTexts.fill("no_chain", target, debug_list(Texts(names.begin(), names.end()))));
}

}  // namespace oxel
