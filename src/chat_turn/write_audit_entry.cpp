/*
 * Records the finished turn in the manager suite's audit trail and keeps the resulting ticket on
 * the turn.
 */
#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"
#include "llm_verbalizer/deterministic_answer.h"
#include "openai_gateway/manager_suite.h"

namespace oxel::steps {

void write_audit_entry(Turn& turn) {
  const OxelAppInteractionResponse& response = turn.response;
  // Both conditions must hold: a drafted answer whose model id is kSynthesizerModel does not count
  // as worded by a model, nor does an answer of another kind.
  const bool worded_by_model =
      turn.answer_kind == AnswerKind::Drafted && response.llm_report.model_id_used != kSynthesizerModel;
  // The entry's fast-path flag comes from who worded the answer, not from the routing's flag of
  // the same name, so the two can differ. The elapsed time runs up to this call.
  turn.audit_ticket = audit_chat_turn(turn.areas.manager_suite.lock()->audit_trail,
                                      {.query = turn.request.query,
                                       .now_epoch_sec = turn.request.now_epoch_sec,
                                       .answering_container = turn.answered_by,
                                       .output_mode = response.entropy_routing.output_mode,
                                       .shannon_entropy_bits = response.entropy_routing.shannon_entropy_bits,
                                       .elapsed_us = turn.stopwatch.elapsed_us(),
                                       .zero_llm_fast_path = !worded_by_model});
}

}  // namespace oxel::steps
