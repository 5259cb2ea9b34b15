#include "chat_turn/errands.h"
#include "chat_turn/interaction.h"
#include "chat_turn/life_news.h"
#include "chat_turn/steps.h"
#include "halvo_bridge/canned_reply.h"
#include "policy/allergens.h"
#include "policy/policy_area.h"
#include "reading/reading.h"

namespace oxel::steps {
namespace {

/// In this order: relief and joy outweigh the tiredness of the same message, and thanks closes most messages.
constexpr std::string_view kFeelings[] = {"relief", "joy", "sad", "tired", "thanks"};

/// A longer text is a document or a task, not something the user feels.
constexpr std::size_t kLongestFeeling = 400;
/// What is said in the days after a loss, and short, is heard as part of it.
constexpr std::size_t kLongestWordAfterALoss = 160;
/// "moin", "na du", "hallo, da bin ich wieder": a greeting and no more.
constexpr std::size_t kMostWordsOfAGreeting = 5;
/// "hallo, wer bist du eigentlich?", "sag mal, was bist du denn?": a short question of the companion itself.
constexpr std::size_t kMostWordsOfAQuestionOfMe = 7;

/// The feeling in the words of the lexicon, then in the set phrases of the cues; a feeling denied is none, though
/// thanks and relief may stand beside it. Good news of one's own, "ich krieg 5 % mehr gehalt", is joy; that all is well
/// ("war beim zahnarzt, alles ok") is relief.
std::optional<std::string> cheerful_feeling_of(const Message& message, std::uint64_t now) {
  if (!is_question(message)) {
    if (auto told = feeling_told(message.text())) return told;
    if (read_life_news(message.text(), now).outcome == Outcome::Good && tells_of_own_matters(message.text()))
      return tells_all_is_well(message.text()) ? "relief" : "joy";
  }
  const bool denied = denies_feeling(message.text());
  for (const std::string_view feeling : kFeelings) {
    const bool stands_beside_a_denial = feeling == "thanks" || feeling == "relief";
    if ((!denied || stands_beside_a_denial) && message.mentions(fmt::format("feelings.{}", feeling)))
      return std::string(feeling);
  }
  return std::nullopt;
}

/// A message that speaks of a death, a grave finding or despair is never cheered: its joy or relief is heard as the
/// grief or worry it tells of.
std::optional<std::string> feeling_of(const Message& message, std::uint64_t now) {
  std::optional<std::string> feeling = cheerful_feeling_of(message, now);
  if ((feeling == "joy" || feeling == "relief") && tells_of_grave_news(message.text()))
    return message.mentions("loops.died") ? "grief" : "worry";
  return feeling;
}

/// In the days after a loss, sadness, emptiness, tiredness and missing someone are the grief itself: nobody is asked
/// what is wrong.
constexpr std::string_view kFeelingsOfGrief[] = {"sad", "low", "tired", "stress", "lonely", "longing", "told"};

/// The user has told of the funeral in the turns that the chat history keeps.
bool funeral_told_before(const Turn& turn) {
  const auto policy = turn.areas.policy.lock();
  return std::ranges::any_of(policy->chat_history, [](const ChatHistoryEntry& entry) {
    return entry.role == ChatRole::User && telling_of_a_loss(entry.content).funeral;
  });
}

/// Thanks within this many of the user's messages after they told how they feel are thanks for listening.
constexpr std::size_t kMessagesOfAConfidence = 6;

/// The user told how they feel, or of a worry, in one of their last messages: "danke, das hilft mir" then thanks for
/// being there, not for a service.
bool confided_lately(const Turn& turn) {
  const auto policy = turn.areas.policy.lock();
  std::size_t seen = 0;
  for (auto entry = policy->chat_history.rbegin(); entry != policy->chat_history.rend(); ++entry) {
    if (entry->role != ChatRole::User) continue;
    if (++seen > kMessagesOfAConfidence) break;
    const std::optional<std::string> told = feeling_told(entry->content);
    if (told && *told != "thanks" && *told != "joy") return true;
  }
  return false;
}

/// "7 mla 8", "pythagoras mit a=7 und b=24": numbers that outweigh the words are a sum no reader could take, not
/// something told of the days after a loss.
bool reads_as_a_sum(std::string_view text) {
  const std::size_t numbers = numbers_in(text).size();
  const auto words = words_of(text);
  const auto told = std::ranges::count_if(words, [](std::string_view word) {
    return word.size() >= 4 && std::ranges::none_of(word, [](char c) { return c >= '0' && c <= '9'; });
  });
  return numbers >= 2 && static_cast<std::size_t>(told) < numbers;
}

/// After a loss, thanks, helplessness and the funeral are answered as part of it, not as everyday small talk; in the
/// first days so is whatever else the user tells.
std::optional<std::string> word_after_a_loss(const Turn& turn, const std::optional<std::string>& feeling) {
  const Message& message = turn.message;
  if (message.text().size() > kLongestWordAfterALoss) return std::nullopt;
  // "wie soll ich das nur schaffen?" asks nobody: in those days helplessness is told in questions too.
  if (is_question(message)) {
    if (feeling_told(message.text()) == "helpless") return kTurnTexts.text("loss.helpless");
    return std::nullopt;
  }
  if (feeling == "thanks" || thanks_for_support(message.text())) return kTurnTexts.text("loss.thanks");
  if (feeling == "helpless") return kTurnTexts.text("loss.helpless");
  const TellingOfALoss told = telling_of_a_loss(message.text());
  // "heut wär sein 70. geburtstag gewesen": a day that the one who died is missed on most.
  if (told.remembrance) return kTurnTexts.text("loss.remembrance");
  // "die beerdigung ist am freitag" is still to come; "heute war die beerdigung" is over, and so is "heute wars" once
  // the funeral has been told of.
  if (feeling == "grief" || told.funeral || told.task || (told.afterwards && funeral_told_before(turn))) {
    const LifeNews news = read_life_news(message.text(), turn.request.now_epoch_sec);
    const bool over = news.past || told.funeral_over || told.afterwards;
    // "ich soll ne rede halten": a task at the funeral is still to come.
    const bool ahead = !over && (news.wait || told.task);
    if (ahead && told.task) return kTurnTexts.text("loss.funeral_task");
    return kTurnTexts.text(ahead ? "loss.funeral_ahead" : "loss.funeral");
  }
  // "ich hab ihr handy noch", "sein mantel hängt noch an der garderobe", "ich deck immer noch für zwei": what was
  // theirs, kept in the weeks after, is the grief itself.
  if ((feeling && std::ranges::find(kFeelingsOfGrief, std::string_view(*feeling)) != std::end(kFeelingsOfGrief)) ||
      (!feeling && message.mentions("feelings.keeps_what_was_theirs")))
    return kTurnTexts.text("loss.continued");
  // "meine geschwister helfen mir zum glück", "alle waren so nett zu mir": in the first days relief and joy are no news
  // to cheer.
  if ((feeling == "relief" || feeling == "joy") && turn.just_bereaved) return kTurnTexts.text("loss.continued");
  // "heute war ein guter tag" in the weeks after: a good day is welcome, and no cause to cheer.
  if (feeling == "relief" || feeling == "joy") return kTurnTexts.text("loss.good_day");
  if (feeling || message.mentions("feelings.greeting") || !turn.just_bereaved || reads_as_a_sum(message.text()))
    return std::nullopt;
  return kTurnTexts.text("loss.continued");
}

bool only_greets(const Message& message) {
  const auto words = words_of(message.text());
  return message.mentions("feelings.greeting") && words.size() <= kMostWordsOfAGreeting &&
         std::ranges::all_of(words,
                             [](std::string_view word) { return Message(word).mentions("feelings.greeting_word"); });
}

/// A greeting is answered as one, with the question that is due, if any; an example's question brings its notice.
std::string greeting_for(const Turn& turn) {
  const auto& check_in = turn.response.episodic_status.proactive_check_in;
  // "morgen" on the day of the funeral: no cheer, and no other matter before it.
  if (turn.farewell_today)
    return turn.farewell_today->empty() ? kTurnTexts.text("greeting.farewell_day")
                                        : kTurnTexts.fill("greeting.farewell_day_of", *turn.farewell_today);
  if (!check_in && turn.matter_of_the_day)
    return fmt::format("{} {}", kTurnTexts.text("greeting.before_check_in"),
                       kTurnTexts.fill("greeting.luck_today", *turn.matter_of_the_day));
  // "hallo. bin wach" the morning after a death: a friend thinks of the one who died before asking anything else.
  if ((!check_in || check_in->example.is_example) && turn.just_bereaved && turn.mourned)
    return kTurnTexts.fill("greeting.in_mourning", *turn.mourned);
  if (!check_in && turn.matter_ahead)
    return fmt::format("{} {}", kTurnTexts.text("greeting.before_check_in"),
                       kTurnTexts.fill("greeting.ahead", *turn.matter_ahead));
  if (!check_in || (turn.grieving && check_in->example.is_example)) return kTurnTexts.text("greeting.quiet");
  return fmt::format("{} {}", kTurnTexts.text("greeting.before_check_in"), check_in->warm_question);
}

void hear(Turn& turn, std::string text) {
  turn.acknowledgements.push_back(std::move(text));
  // A friend who has just been told how one feels does not change the subject.
  turn.response.episodic_status.proactive_check_in.reset();
}

}  // namespace

void hear_feelings(Turn& turn) {
  EpisodicStatus& status = turn.response.episodic_status;
  if (turn.message.text().size() > kLongestFeeling) return;
  // Someone in crisis is told where help is before anything else, whatever else the message asks. In the days after a
  // loss, wanting to be with the one who died is heard so too.
  if (tells_of_crisis(turn.message.text()) ||
      (turn.grieving &&
       (turn.message.mentions("feelings.crisis_after_a_loss") || longs_to_follow_the_dead(turn.message.text())))) {
    turn.urgent = kTurnTexts.text("feeling.crisis");
    turn.acknowledgements.insert(turn.acknowledgements.begin(), *turn.urgent);
    status.proactive_check_in.reset();
    return;
  }
  if (turn.posed_task != PosedTask::None) return;
  const std::optional<std::string> feeling =
      feeling_of(Message(told_beside_errands(turn.message.text(), turn.requests_to_act)), turn.request.now_epoch_sec);
  if (!turn.acknowledgements.empty() || status.newly_resolved_loop) return;
  if (turn.grieving) {
    // A greeting in those days is quiet, and asks after the loss when that is due.
    if (!feeling && turn.message.mentions("feelings.greeting"))
      return turn.acknowledgements.push_back(greeting_for(turn));
    if (auto word = word_after_a_loss(turn, feeling)) return hear(turn, std::move(*word));
  }
  // "bin seit 3 jahren witwer": someone missed for long, and often the loneliness after; "seit mein mann tot is, ist
  // das haus so still" tells of the loss but not since when.
  if (!is_question(turn.message) && turn.message.mentions("loops.loss_long_ago") &&
      // "seit mama tot ist, hab ich ihr handy noch": a phone beside the death is no jest of a phone that died.
      ((!feeling && (turn.message.mentions("loops.loss") || turn.message.mentions("loops.widowed") ||
                     turn.message.mentions("loops.someone_close_dead"))) ||
       feeling == "grief" || feeling == "lonely" || feeling == "sad" || feeling == "longing" || feeling == "low"))
    return hear(turn, kTurnTexts.text(turn.message.mentions("loops.long_time") ? "loss.long_ago" : "loss.since"));
  // "hallo, wer bist du eigentlich?": the companion says who it is, whatever is due.
  if (turn.message.mentions("feelings.who_are_you") &&
      words_of(turn.message.text()).size() <= kMostWordsOfAQuestionOfMe)
    return hear(turn, kTurnTexts.text("greeting.who_i_am"));
  // "heut wär der 60. geburtstag von meiner mama gewesen": a day that would have been is one of missing someone.
  if (!is_question(turn.message) && telling_of_a_loss(turn.message.text()).remembrance &&
      (!feeling || feeling == "sad" || feeling == "longing" || feeling == "grief"))
    return hear(turn, kTurnTexts.text("loss.remembrance"));
  // "moin", "servus": greetings that the fixed replies do not know; and any greeting where a matter of the user's own
  // is to be asked after, which no cheerful stock greeting should come before.
  const auto& check_in = status.proactive_check_in;
  const bool own_question_due =
      (check_in && !check_in->example.is_example) || turn.matter_of_the_day || turn.matter_ahead;
  if (!feeling && only_greets(turn.message) && (own_question_due || !canned_reply_greets(turn.message.text())))
    return turn.acknowledgements.push_back(greeting_for(turn));
  // "danke fürs zuhören", "du bist echt ne hilfe": thanks for being there are no thanks for a service.
  const bool for_support = thanks_for_support(turn.message.text());
  if ((feeling == "thanks" && (for_support || confided_lately(turn))) ||
      (!feeling && !is_question(turn.message) && for_support))
    return hear(turn, kTurnTexts.text("feeling.thanks_for_support"));
  // "bin komplett im eimer aber die wohnung is ein traum", "war anstrengend aber schön": both sides are heard, neither
  // is consoled or cheered alone.
  if (feeling != "thanks" && !is_question(turn.message) && !states_a_food_rule(turn.message.text()) &&
      tells_of_mixed_feelings(told_beside_errands(turn.message.text(), turn.requests_to_act)))
    return hear(turn, kTurnTexts.text("feeling.mixed"));
  if (!feeling) return;
  // "beerdigung ist am freitag, ich soll ne rede halten": the task is part of the loss.
  if (const TellingOfALoss told = telling_of_a_loss(turn.message.text());
      *feeling == "grief" && told.funeral && told.task && !told.funeral_over) {
    hear(turn, kTurnTexts.text("feeling.grief"));
    return hear(turn, kTurnTexts.text("loss.funeral_task"));
  }
  // "Zöliakie, vom Arzt diagnostiziert" is a rule for food, told as a fact, and no grave news; "seit der
  // Schwangerschaft vertrag ich keine Milch mehr" tells of the rule, not of the child.
  if (states_a_food_rule(turn.message.text()) && !tells_of_grave_news(turn.message.text()) &&
      (*feeling == "worry" ||
       ((*feeling == "joy" || *feeling == "relief") &&
        !feeling_of(Message(without_food_rules(turn.message.text())), turn.request.now_epoch_sec))))
    return;
  // "ich hab krebs" is a worry of one's own, "mein papa hat krebs" one for someone close.
  const bool for_oneself = *feeling == "worry" && !names_someone_close(turn.message.text());
  hear(turn, kTurnTexts.text(for_oneself ? "feeling.worry_for_oneself" : fmt::format("feeling.{}", *feeling)));
}

}  // namespace oxel::steps
