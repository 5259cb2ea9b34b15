/*
 * Turns the JSON bodies of the maths endpoints into calls of the verifier, the examples and the
 * formula ingestion. The action named in the body picks a handler from a table, and the endpoint
 * supplies the action when the body names none. Handlers read their input first and then work on
 * the state, which stays locked while they run.
 */
#include "math_verifier/routes.h"

#include "math_engine_v2/scenarios.h"
#include "math_verifier/examples.h"
#include "math_verifier/formula_ingest.h"
#include "math_verifier/verifier.h"
#include "reading/german_notation.h"
#include "routing/action_table.h"

namespace oxel {
namespace {

/// Replaces `texts` with the member of that name, if there is one.
Result<void> read_symbol_texts(JsonView body, std::string_view member, SymbolTexts& texts) {
  // An absent member keeps what the caller put in `texts`, which is how defaults survive.
  if (!body[member].present()) return {};
  const Json& object = body[member].json();
  // A single value that is not text refuses the whole object: {"m": 5} fails, {"m": "5"} passes.
  if (!object.is_object() || !std::ranges::all_of(object, &Json::is_string))
    return fail("'{}' muss ein Objekt sein, dessen Werte Texte sind.", member);
  // Replaces the whole map and does not merge, so an empty object clears the defaults.
  texts = object.get<SymbolTexts>();
  return {};
}

/// People type "13,9 kg" on a page as in the chat.
Result<void> read_values(JsonView body, std::string_view member, SymbolTexts& values) {
  OXEL_TRY(read_symbol_texts(body, member, values));
  // Runs over defaults too, when the body brings no values of its own.
  for (auto& [name, value] : values) value = with_decimal_points(value);
  return {};
}

/// The drag formula's values fill the gaps of that formula alone.
Result<FormulaSubmission> submission_defaults(JsonView body) {
  const FormulaSubmission& drag = drag_formula_submission();
  // Converted before the comparison below, so that a decimal comma alone does not make the
  // built-in equation look like another one.
  const std::string equation = with_decimal_points(body["symbolic_equation"].text_or(drag.formula.symbolic_equation));
  if (equation == drag.formula.symbolic_equation) return drag;
  if (is_blank(body["formula_id"].text_or(""))) return fail("Eine eigene Formel benötigt eine 'formula_id'.");
  // Units and bindings start empty here, so nothing of the drag example but its badge reaches a
  // foreign formula.
  return FormulaSubmission{
      .formula = {.title_de = equation, .symbolic_equation = equation, .source_badge = drag.formula.source_badge}};
}

Result<FormulaSubmission> read_submission(JsonView body) {
  OXEL_ASSIGN(FormulaSubmission submission, submission_defaults(body));
  FormulaCatalogEntry& formula = submission.formula;
  formula.formula_id = body["formula_id"].text_or(formula.formula_id);
  formula.title_de = body["title_de"].text_or(formula.title_de);
  formula.domain_de = body["domain_de"].text_or(formula.domain_de);
  OXEL_TRY(read_symbol_texts(body, "variables_description_de", formula.variables_description_de));
  OXEL_TRY(read_symbol_texts(body, "variable_si_units", formula.variable_si_units));
  OXEL_TRY(read_values(body, "bindings", submission.bindings));
  // Assigned without a fallback, unlike the members above: a target stored with the drag example
  // is not kept, and without one ingest_formula takes the left side.
  submission.target_variable = body["target_variable"].text();
  return submission;
}

Result<MathReport> verify_or_solve(MathDemoState& state, JsonView body) {
  SymbolTexts bindings;
  // Read before the verifier runs, so malformed bindings leave the state unchanged.
  OXEL_TRY(read_values(body, "bindings", bindings));
  const std::string expression = body.first_of("input_expression", "expression").text_or(kDefaultMathEquation);
  return run_math_verifier(state, with_decimal_points(expression), body["target_variable"].text_or("x"), bindings,
                           body["formula_id"].text());
}

Result<MathReport> load_example(MathDemoState& state, JsonView body) {
  return load_math_example(state, body["preset_id"].text_or("linear_proof"));
}

Result<MathReport> audit_proof(MathDemoState& state, JsonView body) {
  // Differs from run_showcase only in the scenario used when the body names none.
  return run_math_v2_showcase(state, body.first_of("showcase_id", "preset_id").text_or("llm_proof_auditor"));
}

Result<MathReport> run_showcase(MathDemoState& state, JsonView body) {
  return run_math_v2_showcase(state, body.first_of("showcase_id", "preset_id").text_or(kDefaultMathScenario));
}

Result<MathReport> ingest_submitted_formula(MathDemoState& state, JsonView body) {
  // A body that cannot be read returns here, before the registry is touched.
  OXEL_ASSIGN(const FormulaSubmission submission, read_submission(body));
  return ingest_formula(state, submission);
}

// The matched name is not passed to its handler: "multi_hop_chain" without an id in the body runs
// the default scenario, just as "showcase_5b" does.
const RouteAction<Result<MathReport> (*)(MathDemoState&, JsonView body)> kActions[] = {
    {{"load_preset"}, load_example},
    {{"audit_llm_proof"}, audit_proof},
    {{"run_v2_showcase", "multi_hop_chain", "showcase_5b", "import_6in1_kaac"}, run_showcase},
    {{"ingest_formula"}, ingest_submitted_formula},
};

/// Any other action, "verify_or_solve" among them, verifies or solves the expression.
Result<MathReport> run_action(MathDemoState& state, std::string_view action, JsonView body) {
  if (const auto run = find_route_action(kActions, action)) return (*run)(state, body);
  return verify_or_solve(state, body);
}

}  // namespace

void mount_math_routes(Router& router, GuardedView<MathDemoState> math) {
  const auto defaulting_to = [math](std::string_view default_action) {
    // Captures a string_view, so the default action must outlive the handler; the literals passed
    // below do.
    return [math, default_action](const Request& request) {
      const JsonView body = request.body();
      // The temporary lock lasts until the end of this statement. It covers the whole action and
      // is gone before the reply is built.
      const Result<MathReport> report = run_action(*math.lock(), body["action"].text_or(default_action), body);
      return json_reply(report);
    };
  };
  router.get("/api/demo/math", [math](const Request&) { return json_reply(current_math_report(*math.lock())); });
  router.post("/api/demo/math", defaulting_to("verify_or_solve"));
  // The path only sets the default: a body with the action "load_preset" loads a preset here too.
  router.post("/api/demo/math/ingest", MalformedBody::IsRefused, defaulting_to("ingest_formula"));
}

}  // namespace oxel
