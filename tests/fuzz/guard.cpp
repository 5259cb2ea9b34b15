/// The instruction guard. Fields: a prompt or a JSON list of constraints, then a draft (the prompt again without one).

#include "ifeval_guard/guard.h"

#include "ifeval_guard/check.h"
#include "support/unicode.h"
#include "target.h"

void oxel::fuzz::try_input(std::string_view input) {
  const std::string text = to_valid_utf8(input);
  input = text;
  const std::string_view prompt = take_field(input);
  std::optional<IfevalConstraints> constraints;
  if (const auto value = parse_json(prompt))
    if (const auto listed = constraint_specs_from_value(*value)) constraints = *listed;

  IfevalGuardState state;
  const IfevalGuardReport report = run_ifeval_guard(state, "fuzz", prompt, input.empty() ? prompt : input, constraints);
  expect(is_valid_utf8(report.final_verified_output));
  for (const IfevalConstraintAudit& audit : report.constraint_audits)
    expect(audit.passed_after_repair == constraint_satisfied(report.final_verified_output, audit.constraint_spec));
}
