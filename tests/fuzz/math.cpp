/// The verifier, and mathematics in a chat message. Fields: a message or equation, then symbol and value in turn.

#include "math_verifier/chat.h"
#include "math_verifier/verifier.h"
#include "target.h"

void oxel::fuzz::try_input(std::string_view input) {
  const std::string_view text = take_field(input);
  SymbolTexts bindings;
  while (!input.empty()) {
    const std::string symbol(take_field(input));
    bindings[symbol] = take_field(input);
  }

  static MathDemoState state = build_default_math_state();
  run_math_verifier(state, text, "x", bindings);
  if (const auto report = answer_math_message(state, text)) expect(!report->controlled_verbalization_de.empty());
}
