/*
 * Chooses an answer by fixed rank, without a model. A triggered advisor comes first and a
 * celebration second, each returned alone; otherwise a poll's suggestion, the first matched node
 * or a canned reply forms the base. Under high load a base that is not blank is cut to two
 * sentences and gets no check-in question.
 */
#include "llm_verbalizer/deterministic_answer.h"

#include "halvo_bridge/canned_reply.h"
#include "llm_verbalizer/texts.h"
#include "support/text.h"
#include "support/text_search.h"

namespace oxel {
namespace {

std::string base_answer(const AnswerMaterial& material) {
  if (material.merchant_poll) return material.merchant_poll->proactive_suggestion_text;
  if (!material.matched_nodes.empty()) return material.matched_nodes.front().statement;
  return canned_local_reply(material.query);
}

/// Removes the first sentence from `text` and returns it, trimmed. A quotation, such as the question that a canned
/// reply repeats, stays whole with the sentence around it.
std::string_view take_sentence(std::string_view& text) {
  QuoteTracker quotes;
  std::size_t end = 0;
  do {
    const std::size_t start = end;
    // The added 1 takes in the closing mark, and min holds the end inside a text that has no mark
    // left.
    end = std::min(start + find_sentence_end(text.substr(start), ".!?") + 1, text.size());
    // Feeds just the new piece, so that no quotation mark is counted twice.
    quotes.feed(text.substr(start, end - start));
  } while (quotes.is_open() && end < text.size());
  const std::string_view sentence = text.substr(0, end);
  text.remove_prefix(end);
  return trim(sentence);
}

std::string first_two_sentences(std::string_view text) {
  // Each call consumes what it returns, so the second begins where the first ended; a text of one
  // sentence leaves the second empty.
  const std::string_view first = take_sentence(text);
  const std::string_view second = take_sentence(text);
  return second.empty() ? std::string(first) : fmt::format("{} {}", first, second);
}

}  // namespace

std::string compose_deterministic_answer(const AnswerMaterial& material) {
  if (material.advisor.triggered) return material.advisor.honest_advisor_prompt;
  if (material.episodic.empathy_celebration_note) return *material.episodic.empathy_celebration_note;

  std::string answer = base_answer(material);
  if (material.situation_mode == SituationMode::ExecutiveHighLoad && !is_blank(answer))
    return first_two_sentences(answer);
  const std::optional<ProactiveCheckIn>& check_in = material.episodic.proactive_check_in;
  // The question is left out when the base already contains it.
  if (check_in && !material.suppress_non_urgent_checkins && !answer.contains(check_in->warm_question))
    answer.append(kCheckInLeadIn).append(check_in->warm_question);
  return answer;
}

}  // namespace oxel
