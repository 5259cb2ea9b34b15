/*
 * Handles a whole request to the verifier, from raw text to published report. The problem is the
 * shared state: it starts with the echoed texts and the matching formula, and binding adds the
 * quantities that the solvers read. A chain goes to the step checker, a single equation with
 * tolerances to the formula engine, any other to the polynomial solver with inversion as its
 * fallback. Errors travel back as results and become reports at the end, so refused input is
 * published too.
 */
#include "math_verifier/verifier.h"

#include "math_engine_v2/measurement.h"
#include "math_verifier/si_units.h"
#include "math_verifier/single_equation.h"
#include "math_verifier/step_chain.h"
#include "math_verifier/texts.h"
#include "math_verifier/tokenizer.h"
#include "support/assets.h"

namespace oxel {
namespace {

constexpr std::size_t kMaxBindings = 64;

// An id that the registry does not know is no error; the search by equation takes over. The entry
// is copied, so the problem does not hang on the registry's storage.
std::optional<FormulaCatalogEntry> match_formula(const FormulaRegistry& registry, std::string_view expression,
                                                 const std::optional<std::string>& formula_id) {
  const FormulaCatalogEntry* formula = formula_id ? registry.find(*formula_id) : nullptr;
  if (!formula) formula = registry.find_equation(expression);
  return formula ? std::optional(*formula) : std::nullopt;
}

Result<void> check_size(std::string_view expression, std::string_view target, const SymbolTexts& bindings) {
  OXEL_TRY(check_math_input_length(expression));
  OXEL_TRY(check_math_input_length(target));
  if (bindings.size() > kMaxBindings) return fail("Höchstens {} Größen können gebunden werden.", kMaxBindings);
  // Name and value are measured together: a name of 10 bytes leaves 3990 for the value.
  for (const auto& [name, value] : bindings) OXEL_TRY(check_math_input_length(name + value));
  return {};
}

/// Input that is refused for its length is not echoed in full.
std::string echo_of(std::string_view input) {
  return check_math_input_length(input) ? std::string(input) : std::string(first_chars(input, 80)) + "…";
}

bool has_tolerance(const SymbolTexts& bindings) {
  return std::ranges::any_of(std::views::values(bindings), states_tolerance);
}

/// Bindings see neither the target nor each other.
Result<void> bind_quantities(MathProblem& problem, const SymbolTexts& bindings) {
  for (const auto& [name, text] : bindings) {
    // Reached by chains only, since `solve` sends a single equation with a tolerance to the
    // formula engine before anything is bound.
    if (states_tolerance(text)) return fail(kMathVerifierTexts.fill("binding_with_tolerance", name, text));
    OXEL_ASSIGN(const DimensionedPolynomial value, evaluate_verifier_expression(text, "__none__"));
    // Must come before the constant term is read as the value, because a remaining variable would
    // otherwise be lost without notice.
    if (!value.is_constant()) return fail(kMathVerifierTexts.fill("binding_not_constant", name, text));

    // Value and dimension are kept in SI units, so "72 km/h" is bound as 20 m/s. The binding line
    // shows the text as written next to the converted number.
    const BoundQuantity& quantity = problem.environment[name] = value.term(0);
    const auto [unit, quantity_de] = si_dimension_labels(quantity.dimension);
    const std::string number = format_number(quantity.value);
    problem.binding_lines.push_back(
        unit.empty() ? fmt::format("`{} = {}`", name, number)
                     : kMathVerifierTexts.fill("binding_with_unit", name, trim(text), number, unit, quantity_de));
  }
  return {};
}

/// The SI units of a formula's symbols: the catalogue's, else those of the well-known formula that is written so.
SymbolTexts units_of_symbols(const MathProblem& problem) {
  // Read on the first call and then kept for as long as the program runs.
  static const auto known = read_asset<std::map<std::string, SymbolTexts>>("math_verifier/formula_units.json");
  if (problem.formula && !problem.formula->variable_si_units.empty()) return problem.formula->variable_si_units;
  // Only blanks are ignored: "v=s/t" finds "v = s / t", but a rearranged "s = v * t" is another
  // equation.
  const std::string wanted = replace_all(problem.expression, " ", "");
  for (const auto& [equation, units] : known)
    if (replace_all(equation, " ", "") == wanted) return units;
  return {};
}

/// A value that carries a unit must carry one of the dimension that the formula gives its symbol: `s = 100 kg` does
/// not fit `v = s / t`. A plain number is taken to be in the symbol's unit.
Result<void> check_binding_dimensions(const MathProblem& problem, const SymbolTexts& bindings) {
  const SymbolTexts units = units_of_symbols(problem);
  for (const auto& [name, text] : bindings) {
    const auto unit = units.find(name);
    const auto bound = problem.environment.find(name);
    // Passes over names without a known unit, names that are not bound and plain numbers.
    if (unit == units.end() || bound == problem.environment.end() || bound->second.dimension == SiDimension{}) continue;
    const std::optional<ParsedUnitSpec> expected = parse_unit_spec(unit->second);
    // A listed unit that the parser does not know gives nothing to compare with, so the binding is
    // let through.
    if (!expected) continue;
    const SiDimension& wanted = expected->dimension;
    if (bound->second.dimension == wanted) continue;
    const DimensionName given = si_dimension_labels(bound->second.dimension);
    const DimensionName needed = si_dimension_labels(wanted);
    return fail(kMathVerifierTexts.fill("binding_wrong_dimension", name, trim(text), given.quantity_de,
                                        given.unit_symbol, problem.expression, name, needed.quantity_de,
                                        needed.unit_symbol));
  }
  return {};
}

// The order counts. Tolerances are looked for first, because `bind_quantities` refuses them, and
// the dimension check comes after binding, because it reads the bound environment.
Result<MathReport> solve(MathProblem& problem, const SymbolTexts& bindings) {
  const bool is_chain = contains_any(problem.expression, {"=>", ";"});
  if (!is_chain && has_tolerance(bindings)) return solve_with_tolerances(problem, bindings);
  OXEL_TRY(bind_quantities(problem, bindings));
  OXEL_TRY(check_binding_dimensions(problem, bindings));

  if (const Texts steps = split_chain_steps(problem.expression); steps.size() >= 2) {
    // A step that cannot be solved is turned into a report here, under the chain's own action; the
    // caller would file it under "verify_or_solve".
    const auto report = verify_step_chain(problem, steps);
    return report ? *report : build_failure_report(problem, "verify_step_chain", report.error());
  }
  auto report = solve_single_equation(problem);
  // Inversion is tried only after the polynomial way has failed. If it has nothing to offer
  // either, the first error is returned.
  if (!report)
    if (const auto inverted = solve_by_inversion(problem, bindings)) return *inverted;
  return report;
}

}  // namespace

MathReport run_math_verifier(MathDemoState& state, std::string_view expression, std::string_view target_variable,
                             const SymbolTexts& bindings, const std::optional<std::string>& formula_id) {
  expression = trim(expression);
  target_variable = is_blank(target_variable) ? "x" : trim(target_variable);
  // For input of permitted length the echo is the whole text. Longer input is cut, but the size
  // check below keeps it from reaching `solve`.
  MathProblem problem{.expression = echo_of(expression), .target = echo_of(target_variable)};
  problem.formula = match_formula(state.registry, problem.expression, formula_id);

  const auto size = check_size(expression, target_variable, bindings);
  auto report = size ? solve(problem, bindings) : fail(size.error());
  // From here on `report` holds a value, so it can be dereferenced below.
  if (!report) report = build_failure_report(problem, "verify_or_solve", report.error());
  return publish_math_report(state, std::move(*report));
}

}  // namespace oxel
