#include "chat_turn/chat_turn.h"

#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"
#include "http/refusal_memory.h"

namespace oxel {
namespace {

/// Far more than a model's context; the reply repeats the message a dozen times.
constexpr std::size_t kMaxMessageKib = 128;

// clang-format off
constexpr void (*kSteps[])(Turn&) = {
    steps::score_spheres,
    steps::follow_open_loops,
    steps::hear_requests_to_act,
    steps::recall_what_was_told,
    steps::hear_feelings,
    steps::check_goals,
    steps::update_cadence,
    steps::look_up_knowledge,
    steps::learn_hard_rules,
    steps::keep_what_was_remembered,
    steps::poll_merchants,
    steps::compose_prompt,
    steps::call_model,
    steps::validate_draft,
    steps::advise_after_a_loss,
    steps::find_the_way,
    steps::route_by_entropy,
    steps::consult_chess,
    steps::solve_word_puzzle,
    steps::mentor_sudoku,
    steps::solve_math,
    steps::run_habits,
    steps::solve_reasoning_task,
    steps::solve_table_task,
    steps::run_self_audit,
    steps::ask_what_numbers_stand_for,
    steps::hear_own_life,
    steps::decline_errands,
    steps::recall_hard_rules,
    steps::warn_of_allergens,
    steps::offer_choices,
    steps::verbalize,
    steps::add_example_notice,
    steps::fill_envelope,
    steps::write_audit_entry,
    steps::remember,
};

/// The engines that compute or look something up: a message in crisis is told where help is, and none of them
/// answers it with a formula, a route or an order.
constexpr void (*kEngines[])(Turn&) = {
    steps::advise_after_a_loss, steps::find_the_way,     steps::route_by_entropy,         steps::consult_chess,
    steps::solve_word_puzzle,   steps::mentor_sudoku,    steps::solve_math,               steps::run_habits,
    steps::solve_reasoning_task, steps::solve_table_task, steps::run_self_audit,          steps::ask_what_numbers_stand_for,
};
// clang-format on

bool is_engine(void (*step)(Turn&)) { return std::ranges::find(kEngines, step) != std::end(kEngines); }

}  // namespace

OxelAppInteractionRequest demo_interaction_request() { return {.query = kTurnTexts.text("demo_query")}; }

Result<FinishedTurn> run_interaction_turn(const TurnAreas& areas, const OxelAppInteractionRequest& request) {
  if (std::max(request.query.size(), request.draft_llm_output.value_or("").size()) > kMaxMessageKib << 10)
    return fail(kTurnTexts.fill("query_too_long", kMaxMessageKib));
  // The gateway, its fallback and the model servers are often one and the same server that is not running.
  const RefusalMemory refusals;
  FinishedTurn finished;
  Turn turn{areas, request, finished.response};
  for (const auto step : kSteps)
    if (!turn.urgent || !is_engine(step)) step(turn);
  finished.audit_ticket = turn.audit_ticket;
  finished.computed = turn.is_computed();
  return finished;
}

}  // namespace oxel
