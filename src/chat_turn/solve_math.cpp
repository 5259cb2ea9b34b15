#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"
#include "demonstrators/demonstrator_report.h"
#include "math_verifier/chat.h"
#include "math_verifier/math_state.h"
#include "reading/asked_quantities.h"
#include "reading/math_words.h"
#include "reading/reading.h"
#include "reading/side_numbers.h"

namespace oxel::steps {

void solve_math(Turn& turn) {
  if (turn.is_taken()) return;
  const std::string& query = turn.request.query;
  std::optional<MathChatAnswer> answer;
  {
    const auto math = turn.areas.math.lock();
    answer = read_math_message(*math, query, turn.request.now_epoch_sec);
    if (!answer) return;
    // "45 = 45": a number said back is no result.
    answer->report = without_number_said_back(*math, query, std::move(answer->report));
    // The words around the numbers are checked as the readers saw them, without the numbers that only tell the story
    // ("mein sohn ist 14"); the spans stand alike in both.
    const std::string& seen = answer->seen.size() == query.size() ? answer->seen : query;
    // A result that leaves a number of the message aside answers another question than the one asked.
    if (const auto unread = unread_parts(query, answer->reading);
        !unread.empty() && answer->report.is_valid_and_consistent)
      answer->report = refuse_unread_parts(*math, query, unread_sentence(query, unread));
    // So does one that used every number but not a word that says what they are for: "noch frei", "pro person",
    // "hin und zurück". A reader that took such a word into account has marked it used.
    if (const auto unread = unread_role_words(seen, answer->reading);
        !unread.empty() && answer->report.is_valid_and_consistent)
      answer->report = refuse_unread_parts(*math, query, unread_role_sentence(query, unread));
    // "3 tüten mit je 12 bonbons ... übrig" as "3 - 12 - ...": the words between the numbers say how to join them.
    if (const auto unsaid = unsaid_operations(seen, answer->report.input_expression);
        !unsaid.empty() && answer->report.is_valid_and_consistent)
      answer->report = refuse_unread_parts(*math, query, unread_role_sentence(query, unsaid));
    // "kündige am 12.06.2025 ... 4 wochen später" as "0 * 4 / 4": a day is no number.
    if (const auto dates = dates_taken_as_numbers(seen, answer->report.input_expression);
        !dates.empty() && answer->report.is_valid_and_consistent)
      answer->report = refuse_unread_parts(*math, query, unread_phrases_sentence(query, dates));
    // "fläche und umfang" answered with the perimeter alone, "in gramm" answered in kilograms: every value that the
    // question asks for is in the reply, in the unit asked.
    if (const auto unanswered =
            unanswered_quantities(asked_quantities(seen), answer->report.controlled_verbalization_de);
        !unanswered.empty() && answer->report.is_valid_and_consistent)
      answer->report = refuse_unread_parts(*math, query, unanswered_sentence(query, unanswered));
  }
  const MathReport& report = answer->report;
  // "lief besser als gedacht, 1,3!": a mark, score or raise told as news is no sum that failed to read.
  const bool told_as_news = turn.response.episodic_status.newly_resolved_loop || !turn.acknowledgements.empty();
  if (!report.is_valid_and_consistent && told_as_news) return;
  // "hammer spiel, 4:2!" closes the match it tells of; only a question beside the news asks for a sum.
  const bool asks = query.contains('?') || query.contains('=') ||
                    has_math_keyword(query, math_chat_vocabulary().calculation_questions);
  if (turn.response.episodic_status.newly_resolved_loop && !asks) return;
  turn.answer_from_demonstrator({.active_demonstrator = "DeterministicMathVerifier (Sub-Paket 2B)",
                                 .compute_latency_us = report.compute_latency_us,
                                 .summary_markdown_de = report.controlled_verbalization_de,
                                 .math_report = report},
                                report.is_valid_and_consistent);
}

void ask_what_numbers_stand_for(Turn& turn) {
  if (turn.is_taken()) return;
  const std::string& query = turn.request.query;
  // A message that asks for a result with numbers that no reader could place is told which, never left to a guess.
  const std::vector<NumberPart> numbers = numbers_in(query);
  const bool told_as_news = turn.response.episodic_status.newly_resolved_loop || !turn.acknowledgements.empty();
  if (numbers.size() < 2 || told_as_news || !has_math_keyword(query, math_chat_vocabulary().calculation_questions))
    return;
  // "mein sohn ist 14 und ...": a number that only tells the story is not among those asked about.
  const std::vector<SideNumber> side = side_numbers_in(query);
  std::vector<TextSpan> unread;
  for (const NumberPart& number : numbers)
    if (std::ranges::none_of(side, [&](const SideNumber& told) { return told.span.overlaps(number.span); }))
      unread.push_back(number.span);
  if (unread.empty())
    for (const NumberPart& number : numbers) unread.push_back(number.span);
  const MathReport report = refuse_unread_parts(*turn.areas.math.lock(), query, unread_sentence(query, unread));
  turn.answer_from_demonstrator({.active_demonstrator = "DeterministicMathVerifier (Sub-Paket 2B)",
                                 .compute_latency_us = report.compute_latency_us,
                                 .summary_markdown_de = report.controlled_verbalization_de,
                                 .math_report = report},
                                false);
}

}  // namespace oxel::steps
