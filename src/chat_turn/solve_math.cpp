#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"
#include "demonstrators/demonstrator_report.h"
#include "math_verifier/chat.h"
#include "math_verifier/math_state.h"
#include "reading/asked_quantities.h"
#include "reading/follow_up.h"
#include "reading/math_words.h"
#include "reading/reading.h"
#include "reading/side_numbers.h"

namespace oxel::steps {

namespace {

/// A follow-up is read with the question before it only this soon after it; later it is a question of its own.
constexpr std::uint64_t kFollowUpPauseSec = 20 * 60;

/// The answer to `query` where every part of it went into the result; else the report that says which did not.
std::optional<MathChatAnswer> checked_answer(MathDemoState& math, const std::string& query, std::uint64_t now) {
  std::optional<MathChatAnswer> answer = read_math_message(math, query, now);
  if (!answer) return answer;
  // "45 = 45": a number said back is no result.
  answer->report = without_number_said_back(math, query, std::move(answer->report));
  // The words around the numbers are checked as the readers saw them, without the numbers that only tell the story
  // ("mein sohn ist 14"); the spans stand alike in both.
  const std::string& seen = answer->seen.size() == query.size() ? answer->seen : query;
  // A result that leaves a number of the message aside answers another question than the one asked.
  if (const auto unread = unread_parts(query, answer->reading);
      !unread.empty() && answer->report.is_valid_and_consistent)
    answer->report = refuse_unread_parts(math, query, unread_sentence(query, unread));
  // So does one that used every number but not a word that says what they are for: "noch frei", "pro person",
  // "hin und zurück". A reader that took such a word into account has marked it used.
  if (const auto unread = unread_role_words(seen, answer->reading);
      !unread.empty() && answer->report.is_valid_and_consistent)
    answer->report = refuse_unread_parts(math, query, unread_role_sentence(query, unread));
  // "3 tüten mit je 12 bonbons ... übrig" as "3 - 12 - ...": the words between the numbers say how to join them.
  if (const auto unsaid = unsaid_operations(seen, answer->report.input_expression);
      !unsaid.empty() && answer->report.is_valid_and_consistent)
    answer->report = refuse_unread_parts(math, query, unread_role_sentence(query, unsaid));
  // "kündige am 12.06.2025 ... 4 wochen später" as "0 * 4 / 4": a day is no number.
  if (const auto dates = dates_taken_as_numbers(seen, answer->report.input_expression);
      !dates.empty() && answer->report.is_valid_and_consistent)
    answer->report = refuse_unread_parts(math, query, unread_phrases_sentence(query, dates));
  // "fläche und umfang" answered with the perimeter alone, "in gramm" answered in kilograms: every value that the
  // question asks for is in the reply, in the unit asked.
  if (const auto unanswered = unanswered_quantities(asked_quantities(seen), answer->report.controlled_verbalization_de);
      !unanswered.empty() && answer->report.is_valid_and_consistent)
    answer->report = refuse_unread_parts(math, query, unanswered_sentence(query, unanswered));
  return answer;
}

bool gives_result(const std::optional<MathChatAnswer>& answer) {
  return answer && answer->report.is_valid_and_consistent;
}

/// The maths question of the message right before this one, where it was asked a short while ago.
std::optional<ChatMathQuestion> question_before(const MathDemoState& math, const Turn& turn,
                                                const std::string& previous) {
  const std::optional<ChatMathQuestion>& last = math.last_chat_question;
  if (!last || previous.empty() || last->message != previous || turn.request.now_epoch_sec < last->asked_at_epoch_sec ||
      turn.request.now_epoch_sec - last->asked_at_epoch_sec > kFollowUpPauseSec)
    return std::nullopt;
  return last;
}

/// A follow-up read with the question before it: the question as it then reads, and the answer to it.
struct FollowedQuestion {
  std::string question;
  MathChatAnswer answer;
};

/// `answer` to `joined`, which begins by saying what of the question before it carried over: "Mit „350“ von eben:".
MathChatAnswer saying_what_was_carried(MathDemoState& math, const JoinedQuestion& joined, std::string_view before,
                                       MathChatAnswer answer) {
  if (joined.carried.empty()) return answer;
  std::string& prose = answer.report.controlled_verbalization_de;
  prose = kTurnTexts.fill("maths.carried", quoted_parts(before, joined.carried)) + "\n\n" + prose;
  if (math.last_report) math.last_report->controlled_verbalization_de = prose;
  return answer;
}

/// Whether `answer` asks for some of the values `asked` before and not for all of them: the values told have filled
/// the others. "8 kg" for a radius fills none.
bool asks_fewer_values(const Texts& asked, const MathChatAnswer& answer) {
  const Texts asked_now = values_asked_in(answer.report.controlled_verbalization_de);
  return !asked_now.empty() && asked_now.size() < asked.size() &&
         std::ranges::all_of(asked_now, [&](const std::string& name) { return is_one_of(name, asked); });
}

/// "und 18 %?", "was kosten dann 3,5 kg", "4 cm": the message read with the question before it, where one way of
/// reading the two together uses all of both. A bare value that fits more than one of the values asked for is asked
/// about rather than guessed.
std::optional<FollowedQuestion> followed_question(MathDemoState& math, const ChatMathQuestion& before,
                                                  const std::string& query, std::uint64_t now) {
  const QuestionBefore question{.text = before.question,
                                .answered = before.answered && asks_anything(before.question),
                                .asked_values = before.asked_values};
  const std::vector<JoinedQuestion> joined = questions_joined(question, query);
  // "radius 5 cm" after "welches volumen hat ein zylinder": where no reading gives a result, one that asks for the
  // value still missing has come a step closer.
  std::optional<std::size_t> closer;
  for (std::size_t at = 0; at < joined.size(); ++at) {
    std::optional<MathChatAnswer> answer = checked_answer(math, joined[at].text, now);
    if (!closer && answer && !gives_result(answer) && asks_fewer_values(before.asked_values, *answer)) closer = at;
    if (!gives_result(answer)) continue;
    if (!joined[at].taken_as.empty()) {
      Texts fitting{joined[at].taken_as};
      for (std::size_t other = at + 1; other < joined.size(); ++other)
        if (!joined[other].taken_as.empty() && gives_result(checked_answer(math, joined[other].text, now)))
          fitting.push_back(joined[other].taken_as);
      if (fitting.size() > 1) {
        const std::string sentence =
            kTurnTexts.fill("maths.value_as_which", "„" + joined[at].value_told + "“", join(fitting, " oder "));
        return FollowedQuestion{before.question, {.report = refuse_unread_parts(math, query, sentence)}};
      }
      checked_answer(math, joined[at].text, now);
    }
    return FollowedQuestion{joined[at].text,
                            saying_what_was_carried(math, joined[at], before.question, std::move(*answer))};
  }
  if (!closer) return std::nullopt;
  return FollowedQuestion{joined[*closer].text,
                          saying_what_was_carried(math, joined[*closer], before.question,
                                                  *checked_answer(math, joined[*closer].text, now))};
}

}  // namespace

void solve_math(Turn& turn) {
  if (turn.is_taken()) return;
  const std::string& query = turn.request.query;
  const std::uint64_t now = turn.request.now_epoch_sec;
  const std::string previous = previous_message(turn);
  std::optional<MathChatAnswer> answer;
  {
    const auto math = turn.areas.math.lock();
    answer = checked_answer(*math, query, now);
    std::string question = query;
    bool kept_open = false;
    // A message that is complete on its own is read alone; one that goes on from the question before is read with it.
    // A request to act ("stell die heizung auf 21 °C") asks nothing of the question before.
    const std::optional<ChatMathQuestion> before = question_before(*math, turn, previous);
    if (before && !gives_result(answer) && !turn.requests_to_act.any() &&
        (reads_as_follow_up(query) || !before->answered)) {
      const auto published = math->last_report;
      if (std::optional<FollowedQuestion> followed = followed_question(*math, *before, query, now)) {
        question = std::move(followed->question);
        answer = std::move(followed->answer);
      } else if (!answer && (opens_as_follow_up(query) || (!before->asked_values.empty() && !asks_anything(query))) &&
                 !numbers_in(query).empty()) {
        // "und 3 kg?" after a share in percent: what fits nowhere in the question before is said so, and that
        // question stays the one to go on from.
        kept_open = true;
        answer = MathChatAnswer{
            .report = refuse_unread_parts(
                *math, query, kTurnTexts.fill("maths.follow_up_unread", query, trim_any(before->question, U" ?!.,")))};
      } else {
        math->last_report = published;
      }
    }
    // What a later message may go on from: a question with numbers, or one that the readers took.
    if (kept_open) {
      math->last_chat_question->message = query;
      math->last_chat_question->asked_at_epoch_sec = now;
    } else if (answer || !numbers_in(question).empty())
      math->last_chat_question = ChatMathQuestion{
          .message = query,
          .question = question,
          .answered = gives_result(answer),
          .asked_values = answer ? values_asked_in(answer->report.controlled_verbalization_de) : Texts{},
          .asked_at_epoch_sec = now};
    else
      math->last_chat_question.reset();
    if (!answer) return;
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
