#pragma once

/// The steps of a turn, each in the file of its name. A step takes the locks it needs and holds none on return.

#include "chat_turn/turn.h"
#include "policy/hard_rule.h"

namespace oxel::steps {

// Who is asking, and in what situation.
void score_spheres(Turn& turn);
void follow_open_loops(Turn& turn);
/// A call for the emergency services is told the number to call before anything else, and an errand asked for alone,
/// such as a call, an order or a booking, is answered by its decline.
void hear_requests_to_act(Turn& turn);
/// "was weißt du über mich?", "was steht heute bei mir an?": answered from the user's own matters and rules alone.
void recall_what_was_told(Turn& turn);
/// Joy, relief, sadness, tiredness and thanks, when no open loop has answered them.
void hear_feelings(Turn& turn);
void check_goals(Turn& turn);
void update_cadence(Turn& turn);

// What is known.
void look_up_knowledge(Turn& turn);
void learn_hard_rules(Turn& turn);
/// Writes what the turn has remembered to disk before the reply says so, and warns when that fails.
void keep_what_was_remembered(Turn& turn);
void poll_merchants(Turn& turn);

// The model's draft.
void compose_prompt(Turn& turn);
void call_model(Turn& turn);
void validate_draft(Turn& turn);

// The engines. Each answers when the message is meant for it and not yet taken; see `Turn::is_taken`.
/// "bestatter? papiere?" in the days after a loss: the first steps, with a warm word.
void advise_after_a_loss(Turn& turn);
void find_the_way(Turn& turn);
void route_by_entropy(Turn& turn);
void consult_chess(Turn& turn);
void solve_word_puzzle(Turn& turn);
void mentor_sudoku(Turn& turn);
/// The maths of the message; of the message read with the maths question right before it where it goes on from that
/// one ("und 18 %?", "was kosten dann 3,5 kg", "4 cm" after the reply asked for a radius), saying what it carried
/// over. Nothing carries after a pause or a message of another topic.
void solve_math(Turn& turn);
void run_habits(Turn& turn);
void solve_reasoning_task(Turn& turn);
void solve_table_task(Turn& turn);
void run_self_audit(Turn& turn);
/// A message that asks for a result and holds numbers that no engine took is told which it could not place.
void ask_what_numbers_stand_for(Turn& turn);

// The reply.
/// "hab heute lasagne gemacht", "ess seit tagen fast nix": what the user tells of their own life, where no engine,
/// fact or other word of the turn has answered it, is heard as told rather than looked up.
void hear_own_life(Turn& turn);
/// Declines the errands outside the chat that the message asks for, after whatever answered the rest of it; what else
/// it asks and nothing answered is named as unknown, rather than the whole message quoted as a question.
void decline_errands(Turn& turn);
/// "Weißt du noch, was ich nicht essen darf?", "was verträgt mein Sohn nicht?": lists the rules about food that the
/// person asked about has, or says that there are none.
void recall_hard_rules(Turn& turn);
/// The user's message before this turn's, empty in a conversation's first turn.
std::string previous_message(const Turn& turn);
/// The holder of one of `rules` whom the message names bare, as "Oma" for "deine Oma"; nothing where it names none.
std::optional<std::string> holder_named_bare(std::string_view message, const std::vector<HardPolicyRule>& rules);
/// Warns ahead of the answer when the message, or an offer of the turn, names something the user is allergic to.
void warn_of_allergens(Turn& turn);
void offer_choices(Turn& turn);
void verbalize(Turn& turn);
/// Ends the answer with a notice when an engine's result rests on built-in examples, so that every channel says so.
void add_example_notice(Turn& turn);
void fill_envelope(Turn& turn);
void write_audit_entry(Turn& turn);
void remember(Turn& turn);

}  // namespace oxel::steps
