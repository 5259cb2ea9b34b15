/// The formula engine. Fields: an equation, the symbol to solve for, then symbol, unit and measurement in turn.

#include "math_engine_v2/catalog_solver.h"
#include "math_engine_v2/dimensional_guard.h"
#include "math_engine_v2/measurement.h"
#include "math_engine_v2/numeric_solver.h"
#include "math_engine_v2/ocr_healing.h"
#include "target.h"

void oxel::fuzz::try_input(std::string_view input) {
  // The measurement parser gets the whole input, before any field is taken from it.
  if (const auto measured = parse_measurement(input))
    expect(std::isfinite(measured->nominal) && std::isfinite(measured->tolerance) && measured->tolerance >= 0);

  FormulaCatalogEntry formula{.symbolic_equation = std::string(take_field(input)),
                              .variable_si_units = {{"U", "V"}, {"R", "Ohm"}, {"I", "A"}, {"m", "kg"}}};
  const std::string target(input.empty() ? "x" : take_field(input));
  // With these presets Ohm's law gives I = 230 / 46 = 5 A, so a short input can already reach a
  // solution.
  SymbolTexts bindings{{"U", "230 V ± 5 %"}, {"R", "46 Ohm"}};
  // Each take removes at least one byte from a non-empty input, so the loop ends. Missing fields
  // come out empty, and a repeated symbol, even U or R, replaces its earlier unit and value.
  while (!input.empty()) {
    const std::string symbol(take_field(input));
    formula.variable_si_units[symbol] = take_field(input);
    bindings[symbol] = take_field(input);
  }

  check_dimensional_homogeneity(formula.symbolic_equation, formula.variable_si_units);
  heal_ocr_expression(formula.symbolic_equation, formula.variable_si_units);
  std::ignore = solve_catalog_formula(formula, target, bindings, NormCheck::On);
  // The numeric solver may give up, but must not return infinity or NaN.
  if (const auto equation = parse_formula_equation(formula.symbolic_equation))
    if (const auto solution = solve_numeric_for_variable(*equation, target, {{"a", 2}, {"b", -0.5}}))
      expect(std::isfinite(solution->value));
}
