#include "advisor/open_loop.h"
#include "chat_turn/errands.h"
#include "chat_turn/interaction.h"
#include "chat_turn/life_news.h"
#include "chat_turn/steps.h"
#include "policy/policy_area.h"

namespace oxel::steps {
namespace {

constexpr std::uint64_t kHour = 3600;
constexpr std::uint64_t kDay = 24 * kHour;
/// A longer text is a document or a task, not something the user confides.
constexpr std::size_t kLongestConfidence = 600;
constexpr std::size_t kLongestTitle = 60;
/// A friend asks after a loss a few days later, not the next morning.
constexpr std::uint64_t kDaysOfMourning = 3;
/// The days after a loss in which what the user says is heard as part of it, and the example household stays quiet.
constexpr std::uint64_t kDaysOfGrief = 14;
/// A matter that is put off without a new date is asked after this much later.
constexpr std::uint64_t kDaysOfPostponement = 7;
/// A matter that is waited for without a date is asked after this much later.
constexpr std::uint64_t kAwaitedDays = 3;

bool is_open(const EpisodicOpenLoop& loop) {
  return loop.state != OpenLoopState::ResolvedPositive && loop.state != OpenLoopState::ResolvedNeutral;
}

/// Strict isolation keeps private and household matters out of company turns, and the other way round.
bool may_be_raised(const EpisodicOpenLoop& loop, const SpherePerspective& perspective) {
  return perspective.isolation_mode != IsolationMode::StrictSwitchMode ||
         (loop.sphere == Sphere::EcosystemService) == (perspective.active_sphere == Sphere::EcosystemService);
}

/// Loops that the user confided, as opposed to those of the example household.
bool is_own(const EpisodicOpenLoop& loop) { return !is_built_in_open_loop(loop.loop_id); }

/// The loss of someone close, which no news "closes".
bool is_grief(const EpisodicOpenLoop& loop) {
  return is_own(loop) && Message(loop.context_summary).mentions("loops.loss");
}

/// The user told of a loss within the given days.
bool grieves(const OpenLoopsArea& area, std::uint64_t now, std::uint64_t days) {
  return std::ranges::any_of(area.loops, [now, days](const auto& entry) {
    const EpisodicOpenLoop& loop = entry.second;
    return is_grief(loop) && now < saturating_add(loop.created_at_epoch_sec, days * kDay);
  });
}

/// Whom the loss told last in the days of mourning was of: "deiner Mama".
std::optional<std::string> mourned_lately(const OpenLoopsArea& area, std::uint64_t now) {
  const EpisodicOpenLoop* latest = nullptr;
  for (const auto& [id, loop] : area.loops)
    if (is_grief(loop) && now < saturating_add(loop.created_at_epoch_sec, kDaysOfMourning * kDay) &&
        (latest == nullptr || loop.created_at_epoch_sec > latest->created_at_epoch_sec))
      latest = &loop;
  return latest == nullptr ? std::nullopt : lost_one_of(latest->context_summary);
}

/// How much a matter weighs that the user worries about, and one they only look forward to.
constexpr double kWorriedWeight = 0.85;
constexpr double kCalmWeight = 0.7;

/// The user has told of a matter of their own, open or over: from then on the example household is not theirs to be
/// asked about.
bool has_own_matters(const OpenLoopsArea& area) {
  return std::ranges::any_of(area.loops, [](const auto& entry) { return is_own(entry.second); });
}

/// A reply to a check-in or to the question which matter it was comes within this time.
constexpr std::uint64_t kSecondsOfAReply = 12 * kHour;
/// The question which matter news was of names this many at most, the newest.
constexpr std::size_t kMostChoices = 3;

/// "Quendos Geburtstag war super" is not about his exam: a title's first word with a final "s" is mostly a name, which
/// alone does not name the matter.
MatterNaming naming_of_loop(const EpisodicOpenLoop& loop, const Message& message) {
  const std::vector<std::string_view> words = words_of(loop.title);
  const bool begins_with_a_name = words.size() > 1 && words.front().ends_with('s');
  const std::string title =
      begins_with_a_name ? std::string(trim(std::string_view(loop.title).substr(words.front().size()))) : loop.title;
  MatterNaming naming = naming_of(message.text(), title, loop.context_summary);
  // What the example household's matters were is not the user's to tell in other words.
  if (!is_own(loop)) naming.by_kin = 0;
  return naming;
}

/// The loop that news is about; where the message cannot tell several apart, those it may be about, newest first.
struct NewsSubject {
  EpisodicOpenLoop* loop = nullptr;
  MatterNaming naming;
  std::vector<EpisodicOpenLoop*> unclear;
  /// A matter still ahead, of whose days the message may tell.
  EpisodicOpenLoop* ahead = nullptr;
};

/// Of loops named alike, a reply to the latest check-in is about the one it asked after; else the one whose matter has
/// come due is meant rather than one still ahead.
std::vector<EpisodicOpenLoop*> narrowed(std::vector<EpisodicOpenLoop*> loops, const OpenLoopsArea& area, bool named,
                                        std::uint64_t now) {
  if (loops.size() < 2) return loops;
  if (const auto& asked = area.last_asked;
      !named && asked && now < saturating_add(asked->asked_at_epoch_sec, kSecondsOfAReply))
    for (EpisodicOpenLoop* loop : loops)
      if (loop->loop_id == asked->loop_id) return {loop};
  std::vector<EpisodicOpenLoop*> due;
  std::ranges::copy_if(loops, std::back_inserter(due),
                       [now](const EpisodicOpenLoop* loop) { return loop->follow_up_after_epoch_sec <= now; });
  return due.empty() ? loops : due;
}

/// How long before its follow-up a matter told with its day may be over: the exam in the morning of a day asked after
/// from midday on.
constexpr std::uint64_t kOverBeforeItsFollowUp = 12 * kHour;

/// "am donnerstag schreib ich die klausur": the user's matter was told with its day, and that day has not come. A
/// decision awaited by a day ("am freitag erfahr ich, ob ...") may come before it. The day is the one told, whenever
/// the follow-up is asked.
bool is_still_ahead(const EpisodicOpenLoop& loop, std::uint64_t now) {
  if (!is_own(loop)) return false;
  const LifeNews told = read_life_news(loop.context_summary, loop.created_at_epoch_sec);
  if (!told.wait || told.awaited) return false;
  const std::uint64_t over =
      std::min(loop.follow_up_after_epoch_sec, saturating_add(loop.created_at_epoch_sec, *told.wait));
  return saturating_add(now, kOverBeforeItsFollowUp) < over;
}

/// "hab heut nur zwei kapitel geschafft", "die letzte fahrstunde lief gut": the message judges the day or a thing of
/// its own, which before a matter's day is how the days up to it go, not how it went.
bool judges_the_day_or_a_thing(const Message& message) {
  return message.mentions("loops.this_day") || names_a_thing_or_someone(message.text()) ||
         told_subject_of(message.text()).has_value();
}

/// News names its matter ("die klausur lief gut", "die verhandlung ist gut ausgegangen", "ich hab bestanden") or tells
/// it without one ("hat geklappt!"), then of a matter told at least an hour before: what was confided a moment ago has
/// not happened yet. News of someone close ("mein sohn hat 2:1 gewonnen") is not news of a matter of another. The
/// example household's matters count only where the user has told none of their own.
NewsSubject subject_of_news(OpenLoopsArea& area, const Turn& turn, bool put_off = false) {
  const std::uint64_t now = turn.request.now_epoch_sec;
  const std::string& text = turn.message.text();
  // "bei der mathearbeit haben 6 ne 1 geschrieben, 8 ne 2 … wie viele haben mitgeschrieben" asks for a sum; it tells
  // how no matter went.
  if (turn.message.mentions("loops.asks_for_a_value")) return {};
  const bool own_open = std::ranges::any_of(area.loops, [](const auto& entry) {
    return is_open(entry.second) && is_own(entry.second) && !is_grief(entry.second);
  });
  // "Meine Tochter hat eine 2 geschrieben" and "hab ne 4 in mathe" are not about the example household's son, and
  // "heut ist alles scheisse gelaufen" tells how the user feels, not how the example's run went.
  const bool not_the_examples =
      own_open || names_someone_close(text) || speaks_of_oneself(text) || feeling_told(text).has_value();
  // "papa meinte nein" names the one who answered, not whose matter it is, and "nur meine eltern haben sich gezofft"
  // someone on the side.
  const auto named = reports_an_answer(text) ? std::nullopt : lost_one_of(without_remarks_on_the_side(text));
  std::vector<std::pair<EpisodicOpenLoop*, MatterNaming>> candidates;
  EpisodicOpenLoop* ahead = nullptr;
  for (auto& [id, loop] : area.loops) {
    if (!is_open(loop) || is_grief(loop) || (not_the_examples && !is_own(loop))) continue;
    const MatterNaming naming = naming_of_loop(loop, turn.message);
    const bool told_before = saturating_add(loop.created_at_epoch_sec, kHour) <= now;
    const bool of_someone_else = named && lost_one_of(loop.context_summary) != named;
    if (naming.by_title == 0 && (!told_before || of_someone_else || !is_own(loop))) continue;
    // Before its day, what the user tells of a day or a thing is no news of a matter whose title it does not name;
    // an outcome told in the words of its kind is, whatever day the matter was expected on.
    if (naming.by_title == 0 && !put_off && is_still_ahead(loop, now) && judges_the_day_or_a_thing(turn.message) &&
        !tells_an_outcome_of_its_kind(text, loop.title, loop.context_summary)) {
      ahead = &loop;
      continue;
    }
    // "hab die zusage für die wohnung" is news of a flat, not of the holiday told before.
    if (!naming.names() && names_another_kind(text, loop.title, loop.context_summary)) continue;
    candidates.emplace_back(&loop, naming);
  }
  if (candidates.empty()) return {.ahead = ahead};
  const MatterNaming best =
      std::ranges::max(candidates, {}, &std::pair<EpisodicOpenLoop*, MatterNaming>::second).second;
  std::vector<EpisodicOpenLoop*> loops;
  for (const auto& [loop, naming] : candidates)
    if (naming == best) loops.push_back(loop);
  // "der film gestern war super" is news of the film, but "die nehmen mich!! ab august bin ich im kader" tells how a
  // matter went in its own words; what is put off was awaited already.
  const auto tells_its_outcome = [&](const EpisodicOpenLoop* loop) {
    return tells_an_outcome_of_its_kind(text, loop->title, loop->context_summary);
  };
  if (!best.names() && !put_off && told_subject_of(without_remarks_on_the_side(text)) &&
      !std::ranges::any_of(loops, tells_its_outcome))
    return {};
  loops = narrowed(std::move(loops), area, best.names(), now);
  if (loops.size() == 1) return {.loop = loops.front(), .naming = best};
  std::ranges::sort(loops, std::greater{}, &EpisodicOpenLoop::created_at_epoch_sec);
  return {.naming = best, .unclear = std::move(loops)};
}

Outcome outcome_told(const Message& message, const LifeNews& news) {
  // Words of good news beside a death or a grave finding are not good news: the reading has weighed them already.
  if (news.outcome != Outcome::None || tells_of_grave_news(message.text())) return news.outcome;
  if (message.mentions("loops.went_badly")) return Outcome::Bad;
  return message.mentions("loops.went_well") ? Outcome::Good : Outcome::None;
}

/// "verschoben auf nächsten monat", "die haben sich immer noch nicht gemeldet": the loop waits on, and asks later.
void postpone(Turn& turn, EpisodicOpenLoop& loop, const LifeNews& news) {
  loop.state = OpenLoopState::ActiveWaiting;
  loop.follow_up_after_epoch_sec =
      saturating_add(turn.request.now_epoch_sec, news.wait.value_or(kDaysOfPostponement * kDay));
  turn.acknowledgements.push_back(kTurnTexts.fill("loop.still_open", loop.title));
  turn.remembers = true;
}

/// Closes the loop as the news tells, or lets it wait on. Bad news is consoled, never cheered; mixed news is neither.
void settle(Turn& turn, EpisodicOpenLoop& loop, Outcome outcome, const LifeNews& news, std::string_view told) {
  if (outcome == Outcome::Pending) return postpone(turn, loop, news);
  loop.state = outcome == Outcome::Good ? OpenLoopState::ResolvedPositive : OpenLoopState::ResolvedNeutral;
  loop.resolution_note = std::string(told);
  turn.remembers = true;
  turn.response.episodic_status.newly_resolved_loop = loop;
  if (outcome == Outcome::Bad)
    turn.acknowledgements.push_back(kTurnTexts.fill("loop.consolation", loop.title));
  else if (outcome == Outcome::Mixed)
    turn.acknowledgements.push_back(kTurnTexts.fill("loop.mixed", loop.title));
  else
    // "alles drin, aber ich bin komplett im eimer": good news of a matter that took it out of the user.
    turn.response.episodic_status.empathy_celebration_note = kTurnTexts.fill(
        tells_of_mixed_feelings(turn.message.text()) ? "loop.celebration_worn_out" : "loop.celebration", loop.title);
}

/// "„Fahrprüfung“ oder „Mathearbeit“"
std::string choice_of(const std::vector<EpisodicOpenLoop*>& loops) {
  Texts titles;
  for (const EpisodicOpenLoop* loop : loops | std::views::take(kMostChoices))
    titles.push_back(fmt::format("„{}“", loop->title));
  if (titles.size() == 1) return titles.front();
  const std::string last = titles.back();
  titles.pop_back();
  return fmt::format("{} oder {}", join(titles, ", "), last);
}

/// News that may be of several matters is kept, and the user is asked which one it was.
void ask_which(Turn& turn, OpenLoopsArea& area, const std::vector<EpisodicOpenLoop*>& loops, Outcome outcome) {
  UnplacedNews news{.message = turn.message.text(), .told_at_epoch_sec = turn.request.now_epoch_sec};
  for (const EpisodicOpenLoop* loop : loops | std::views::take(kMostChoices)) news.loop_ids.push_back(loop->loop_id);
  area.unplaced_news = std::move(news);
  const std::string_view tone = outcome == Outcome::Good    ? "good"
                                : outcome == Outcome::Bad   ? "bad"
                                : outcome == Outcome::Mixed ? "mixed"
                                                            : "pending";
  turn.acknowledgements.push_back(kTurnTexts.fill(fmt::format("loop.which_one_{}", tone), choice_of(loops)));
}

/// "die fahrprüfung", "die von meiner tochter", "beides": the answer to the question which matter earlier news was of.
bool place_earlier_news(Turn& turn, OpenLoopsArea& area, const LifeNews& news) {
  const std::optional<UnplacedNews> earlier = std::exchange(area.unplaced_news, std::nullopt);
  if (!earlier || news.outcome != Outcome::None ||
      turn.request.now_epoch_sec >= saturating_add(earlier->told_at_epoch_sec, kSecondsOfAReply))
    return false;
  const bool all = turn.message.mentions("loops.all_of_them");
  const auto named = lost_one_of(turn.message.text());
  std::vector<EpisodicOpenLoop*> meant;
  MatterNaming best;
  for (const std::string& id : earlier->loop_ids) {
    const auto found = area.loops.find(id);
    if (found == area.loops.end() || !is_open(found->second)) continue;
    EpisodicOpenLoop& loop = found->second;
    MatterNaming naming = naming_of_loop(loop, turn.message);
    // "die von meiner tochter"
    if (named && lost_one_of(loop.context_summary) == named) ++naming.by_kin;
    if (all) {
      meant.push_back(&loop);
      continue;
    }
    if (!naming.names() || naming < best) continue;
    if (naming > best) meant.clear();
    best = naming;
    meant.push_back(&loop);
  }
  if (meant.empty() || (meant.size() > 1 && !all)) return false;
  const Message told(earlier->message);
  const LifeNews earlier_news = read_life_news(told.text(), turn.request.now_epoch_sec);
  for (EpisodicOpenLoop* loop : meant) settle(turn, *loop, outcome_told(told, earlier_news), earlier_news, told.text());
  return true;
}

bool is_request(const Message& message);

/// "so, sind eingezogen" after the move: the user's matter, told at least an hour before and whose day has come, that
/// the message tells done as its kind ends when it went well.
EpisodicOpenLoop* matter_told_done(OpenLoopsArea& area, const Turn& turn) {
  const std::uint64_t now = turn.request.now_epoch_sec;
  if (is_question(turn.message) || is_request(turn.message)) return nullptr;
  for (auto& [id, loop] : area.loops)
    if (is_open(loop) && is_own(loop) && !is_grief(loop) && saturating_add(loop.created_at_epoch_sec, kHour) <= now &&
        !is_still_ahead(loop, now) && tells_it_is_done(turn.message.text(), loop.title, loop.context_summary))
      return &loop;
  return nullptr;
}

/// True when the message told how an open matter went, or that it is not decided yet.
bool resolve_mentioned_loop(Turn& turn, OpenLoopsArea& area, const LifeNews& news) {
  Outcome outcome = outcome_told(turn.message, news);
  // "sie ist da! beide wohlauf": what the kind of a matter ends in names it, whoever the message speaks of.
  if (outcome == Outcome::None || outcome == Outcome::Good)
    if (EpisodicOpenLoop* done = matter_told_done(area, turn)) {
      // "alles drin, nur die küche fehlt noch"
      settle(turn, *done, tells_of_a_trouble(turn.message.text()) ? Outcome::Mixed : Outcome::Good, news,
             turn.message.text());
      return true;
    }
  // "mpu positiv!! führerschein kommt zurück": words that judge only where a matter is spoken of judge the one that
  // the message names by its title.
  if (outcome == Outcome::None && !turn.message.text().contains('?') && !turn.message.mentions("loops.question")) {
    const NewsOfADueMatter heard = news_of_a_due_matter(turn.message.text());
    if ((heard == NewsOfADueMatter::Good || heard == NewsOfADueMatter::Bad) &&
        subject_of_news(area, turn).naming.by_title > 0)
      outcome = heard == NewsOfADueMatter::Good ? Outcome::Good : Outcome::Bad;
  }
  if (outcome == Outcome::None) return false;
  const NewsSubject subject = subject_of_news(area, turn, outcome == Outcome::Pending);
  // "hab heut nur zwei kapitel geschafft" before the exam: the days up to it, which touch nothing.
  if (subject.loop == nullptr && subject.unclear.empty() && subject.ahead != nullptr && !turn.just_bereaved) {
    turn.acknowledgements.push_back(kTurnTexts.fill("loop.still_to_come", subject.ahead->title));
    return true;
  }
  if (subject.loop == nullptr && subject.unclear.empty()) return false;
  // "alle waren so nett zu mir" in the days after a loss speaks of those days, not of a matter it does not name.
  if (turn.just_bereaved && !subject.naming.names()) return false;
  // "ich warte noch auf die zusage" may well be a new matter rather than news of an old one; what is put off was
  // awaited already.
  if (outcome == Outcome::Pending && news.event && !news.postponed && !subject.naming.names()) return false;
  if (subject.loop == nullptr) {
    // "hab beide bestanden"
    if (turn.message.mentions("loops.all_of_them")) {
      for (EpisodicOpenLoop* loop : subject.unclear) settle(turn, *loop, outcome, news, turn.message.text());
      return true;
    }
    ask_which(turn, area, subject.unclear, outcome);
    return true;
  }
  settle(turn, *subject.loop, outcome, news, turn.message.text());
  return true;
}

/// How long it is until the event is over; nothing when the message does not speak of the future.
std::optional<std::uint64_t> time_until_over(const Message& message) {
  if (message.mentions("loops.today")) return 6 * kHour;
  if (message.mentions("loops.tomorrow")) return kDay;
  if (message.mentions("loops.in_two_days")) return 2 * kDay;
  if (message.mentions("loops.within_a_week")) return 7 * kDay;
  return std::nullopt;
}

/// The word, hyphens included, in which the cue is heard.
std::optional<std::string_view> word_with_cue(const Message& message, std::string_view cue) {
  if (!message.mentions(cue)) return std::nullopt;
  for (const std::string_view word :
       split_words(message.text(), [](char32_t c) { return c != '-' && !is_alphanumeric(c); }))
    if (Message(word).mentions(cue)) return word;
  return std::nullopt;
}

OpenLoopCategory category_of(const Turn& turn) {
  const Sphere sphere = turn.response.perspective.active_sphere;
  if (sphere == Sphere::HouseholdTeam) return OpenLoopCategory::FamilyMilestoneOrWorry;
  if (turn.message.mentions("loops.health") || turn.message.mentions("loops.illness"))
    return OpenLoopCategory::HealthAndWellbeing;
  if (sphere == Sphere::EcosystemService || turn.message.mentions("loops.career"))
    return OpenLoopCategory::ProjectAndCareerDecision;
  return OpenLoopCategory::PersonalGoalExperiment;
}

/// Something worth asking after.
struct Matter {
  /// "event", "worry" or "loss", as in the names of the texts.
  std::string_view kind;
  std::string title;
  std::uint64_t wait = kDay;
};

/// The clause of "mir gehts nicht gut, meine oma ist gestorben" that holds the cue, as a title.
std::optional<std::string> clause_with_cue(const Message& message, std::string_view cue) {
  for (const std::string_view sentence : sentences_of(message.text()))
    for (const std::string_view clause : split_words(sentence, [](char32_t c) { return c == ',' || c == ';'; }))
      if (Message(clause).mentions(cue)) return std::string(trim_any(first_chars(clause, kLongestTitle), U" \n.!,"));
  return std::nullopt;
}

/// "mach nen termin beim friseur", "flug 23:40 los, landung 5:05 wie lang": a request, not something confided.
bool is_request(const Message& message) {
  return message.mentions("loops.request") || requests_to_act_in(message.text()).any();
}

/// "hab heute meine prüfung bestanden": an event of today told with how it went is over, not one to wait for; in
/// "morgen frag ich nach mehr gehalt" the good words are what the coming event is for.
bool tells_how_it_went(const LifeNews& news) {
  return (news.outcome == Outcome::Good || news.outcome == Outcome::Bad || news.outcome == Outcome::Mixed) &&
         (!news.wait || news.past || *news.wait < kDay);
}

/// The clause of the message in which `part` stands, and whether a question mark ends it. The point of an ordinal
/// ("am 3.11. ist meine prüfung") ends no clause.
std::pair<std::string_view, bool> clause_of(std::string_view text, std::string_view part) {
  const auto ends_clause = [&](std::size_t at) {
    const char c = text[at];
    if (c == '.') return at == 0 || !is_ascii_digit(static_cast<unsigned char>(text[at - 1]));
    return c == ',' || c == ';' || c == '!' || c == '?' || c == '\n';
  };
  const std::size_t at = text.find(part);
  if (at == std::string_view::npos) return {text, text.contains('?')};
  std::size_t start = at;
  while (start > 0 && !ends_clause(start - 1)) --start;
  std::size_t end = at + part.size();
  while (end < text.size() && !ends_clause(end)) ++end;
  return {text.substr(start, end - start), end < text.size() && text[end] == '?'};
}

/// "wie läuft morgen eine prüfung ab?", "erinner mich morgen an den zahnarzttermin": the event is asked about or asked
/// for. Another clause may ask beside it: "morgen hab ich ein vorstellungsgespräch, was soll ich anziehen?".
bool asks_about(const Message& message, std::string_view event) {
  const auto [clause, with_question_mark] = clause_of(message.text(), event);
  const Message asked(trim(clause));
  return with_question_mark || is_question(asked) || is_request(asked);
}

/// How long after its start an event with a time of day is asked after: "um 10 beim jobcenter" is over by noon.
constexpr std::uint64_t kHoursOfAnEvent = 2;
/// An event told by its day alone is asked after from midday of that day on: "morgen ist meine fahrprüfung" is
/// asked after by the next day's greeting in the afternoon.
constexpr std::uint64_t kMiddayHour = 12;
/// How long from now until a coming event is over and may be asked after: a little after its time of day where the
/// message names one, else not before midday of its day.
std::uint64_t wait_until_over(const Message& message, std::uint64_t now, std::uint64_t wait) {
  const std::uint64_t day = saturating_add(now, wait) / kDay * kDay;
  if (const auto minutes = clock_time_of(message.text())) {
    const std::uint64_t over = day + static_cast<std::uint64_t>(*minutes) * 60 + kHoursOfAnEvent * kHour;
    return over > now ? over - now : wait;
  }
  if (wait < kDay) return wait;
  const std::uint64_t midday = day + kMiddayHour * kHour;
  return std::max(wait, midday - now);
}

/// An event that the message tells of, with its date or as something awaited: "am freitag ist meine
/// führerscheinprüfung", "hab mich für nen marathon im oktober angemeldet", "ich warte auf die zusage". What was done
/// yesterday is awaited still where its answer is: "hab gestern die bewerbung abgeschickt".
std::optional<Matter> coming_event(const Message& message, const LifeNews& news, std::uint64_t now) {
  if (!news.event || asks_about(message, *news.event) || (news.past && !news.wait && !news.awaited) ||
      tells_how_it_went(news))
    return std::nullopt;
  if (news.wait) return Matter{"event", *news.event, wait_until_over(message, now, *news.wait)};
  if (news.awaited) return Matter{"event", *news.event, kAwaitedDays * kDay};
  return std::nullopt;
}

std::optional<Matter> confided_matter(const Message& message, const LifeNews& news, std::uint64_t now) {
  // "urlaub vom 3. bis 17. august, wie viele tage": a message that asks for a computed value confides nothing.
  if (message.mentions("loops.asks_for_a_value")) return std::nullopt;
  if (message.mentions("loops.own_matter") && !message.mentions("loops.question"))
    if (const auto loss = clause_with_cue(message, "loops.loss")) {
      // "ich wohn allein seit mein mann tot is": a loss long ago is missed, but it is no news to ask after.
      if (message.mentions("loops.loss_long_ago")) return std::nullopt;
      return Matter{"loss", *loss, kDaysOfMourning * kDay};
    }
  // "früher hatte ich vor jeder prüfung panik": a habit of the past, which nothing is to come of.
  if (message.mentions("loops.told_of_the_past")) return std::nullopt;
  if (auto event = coming_event(message, news, now)) return event;
  // "erinner mich morgen an den zahnarzttermin" asks for something rather than confiding it.
  if (is_request(message)) return std::nullopt;
  if (!message.mentions("loops.own_matter") || message.mentions("loops.question")) return std::nullopt;
  const auto wait = time_until_over(message);
  if (const auto event = word_with_cue(message, "loops.event"); event && wait && !tells_how_it_went(news))
    return Matter{"event", std::string(*event), *wait};
  if (const auto ailment = word_with_cue(message, "loops.ailment")) return Matter{"worry", std::string(*ailment)};
  for (const std::string_view sentence : sentences_of(message.text()))
    // "ich hab angst vor spinnen, ist das normal?" asks rather than confides.
    if (Message(sentence).mentions("loops.worry") && !sentence.contains('?'))
      return Matter{"worry", std::string(trim_any(first_chars(sentence, kLongestTitle), U" \n.!,")),
                    wait.value_or(kDay)};
  if (const auto illness = clause_with_cue(message, "loops.illness")) return Matter{"worry", *illness};
  return std::nullopt;
}

/// The words in which a friend asks after the matter, without quoting the user's own sentence back where it tells
/// of a loss.
std::string question_for(const Matter& matter, const Message& message) {
  // "deiner Mutter", "eurem Hund"
  const auto close_one = lost_one_of(message.text());
  if (matter.kind == "worry" && close_one) return kTurnTexts.fill("loop.worry_for_someone_question", *close_one);
  if (matter.kind != "loss") return kTurnTexts.fill(fmt::format("loop.{}_question", matter.kind), matter.title);
  if (close_one) return kTurnTexts.fill("loop.loss_question", *close_one);
  return kTurnTexts.text("loop.loss_question_unnamed");
}

/// What the user is told when a matter is heard: worry for someone close is met as worry, not as a note taken.
std::string acknowledgement_for(const Matter& matter, const Message& message) {
  if (matter.kind == "worry" && names_someone_close(message.text())) return kTurnTexts.text("loop.worry_for_someone");
  // "die op von meinem vater ist morgen": hoping with someone, not a note taken.
  if (matter.kind == "event" && names_someone_close(message.text()) && message.mentions("loops.health"))
    return kTurnTexts.fill("loop.health_event_for_someone", matter.title);
  std::string noted = kTurnTexts.fill(fmt::format("loop.{}_noted", matter.kind), matter.title);
  // "morgen zahnarzt op, hab voll panik": the fear is heard first, then the note; so is the joy of "unser baby kommt
  // im mai".
  const auto feeling = feeling_told(message.text());
  if (matter.kind != "loss" && !names_someone_close(message.text()) && feeling == "fear")
    return fmt::format("{} {}", kTurnTexts.text("loop.fear_before_it"), noted);
  if (matter.kind == "event" && feeling == "joy" && !read_life_news(message.text(), 0).awaited)
    return fmt::format("{} {}", kTurnTexts.text("loop.joy_before_it"), noted);
  return noted;
}

/// "heute war die beerdigung" after "meine oma ist gestorben": a loss told before, as nobody else is named.
bool mourned_already(const OpenLoopsArea& area, const Message& told) {
  const auto named = lost_one_of(told.text());
  return !named || std::ranges::any_of(area.loops, [&](const auto& entry) {
    return is_grief(entry.second) && lost_one_of(entry.second.context_summary) == named;
  });
}

/// Opens a loop for the matter, told in `told`: the message, or a loss together with the worry it ends.
void open_loop_for(Turn& turn, OpenLoopsArea& area, const Matter& matter, const Message& told) {
  // The funeral and the days after belong to the loss already told; the loss of someone else is a loss of its own.
  if (matter.kind == "loss" && turn.grieving && mourned_already(area, told)) return;
  // "die klausur in physik ist am montag, die in chemie am mittwoch": matters of one name on other days are two.
  const std::uint64_t follow_up = saturating_add(turn.request.now_epoch_sec, matter.wait);
  const auto is_same = [&](const auto& entry) {
    const EpisodicOpenLoop& loop = entry.second;
    const std::uint64_t apart = loop.follow_up_after_epoch_sec > follow_up ? loop.follow_up_after_epoch_sec - follow_up
                                                                           : follow_up - loop.follow_up_after_epoch_sec;
    return is_open(loop) && loop.title == matter.title && apart < kDay;
  };
  const bool known = std::ranges::any_of(area.loops, is_same);
  if (!known && area.loops.size() >= kMaxOpenLoops)
    return turn.acknowledgements.push_back(kTurnTexts.fill("loop.too_many", kMaxOpenLoops, matter.title));
  turn.acknowledgements.push_back(acknowledgement_for(matter, told));
  turn.remembers = true;  // Also a known one, which an earlier turn may have failed to write.
  if (known) return;

  // An operation or a visit to the doctor weighs like a worry, whatever words it is told in; so does what is feared.
  const bool worried = matter.kind != "event" || turn.message.mentions("loops.worry") ||
                       turn.message.mentions("loops.health") || feeling_told(told.text()) == "fear";
  const EpisodicOpenLoop loop{
      .loop_id = take_next_loop_id(area),
      .title = matter.title,
      .context_summary = std::string(trim(told.text())),
      .category = matter.kind == "loss" ? OpenLoopCategory::FamilyMilestoneOrWorry : category_of(turn),
      .sphere = turn.response.perspective.active_sphere,
      .emotional_weight = worried ? kWorriedWeight : kCalmWeight,
      .created_at_epoch_sec = turn.request.now_epoch_sec,
      .follow_up_after_epoch_sec = follow_up,
      .proactive_question_template = question_for(matter, told)};
  turn.response.episodic_status.newly_created_loop = area.loops[loop.loop_id] = loop;
}

/// "morgen das gespräch bei aldi" and then "übermorgen noch eins bei lidl": another of the kind just told, where or
/// with whom the message says.
std::optional<Matter> another_of_the_kind(const Turn& turn, const OpenLoopsArea& area, const LifeNews& news) {
  if (!news.wait || !turn.message.mentions("loops.another") || is_question(turn.message)) return std::nullopt;
  const EpisodicOpenLoop* newest = nullptr;
  for (const auto& [id, loop] : area.loops)
    if (is_open(loop) && is_own(loop) && !is_grief(loop) &&
        turn.request.now_epoch_sec < saturating_add(loop.created_at_epoch_sec, kSecondsOfAReply) &&
        (newest == nullptr || loop.created_at_epoch_sec >= newest->created_at_epoch_sec))
      newest = &loop;
  if (newest == nullptr) return std::nullopt;
  std::string title = newest->title;
  if (const auto own = companion_of(title)) title = std::string(trim(title.substr(0, title.rfind(*own))));
  if (const auto with = companion_of(turn.message.text())) title = fmt::format("{} {}", title, *with);
  return Matter{"event", title, *news.wait};
}

void open_confided_loop(Turn& turn, OpenLoopsArea& area, const LifeNews& news) {
  // "ruf meine mutter an, frag ob sie sonntag kommt": an errand and what it is to pass on are no matter of the user's.
  if (turn.requests_to_act.any()) {
    const Message beside(told_beside_errands(turn.message.text(), turn.requests_to_act));
    if (!confided_matter(beside, read_life_news(beside.text(), turn.request.now_epoch_sec), turn.request.now_epoch_sec))
      return;
  }
  auto matter = confided_matter(turn.message, news, turn.request.now_epoch_sec);
  // "die trauerfeier ist am donnerstag": a funeral belongs to its loss, no event to cheer on; nor is a birthday that
  // would have been ("wir hätten am sonntag hochzeitstag gehabt").
  const TellingOfALoss told = telling_of_a_loss(turn.message.text());
  if (matter && matter->kind == "event" &&
      ((turn.grieving && feeling_told(turn.message.text()) == "grief") || told.remembrance || told.funeral))
    return;
  if (!matter) matter = another_of_the_kind(turn, area, news);
  if (matter) open_loop_for(turn, area, *matter, turn.message);
}

/// "er hat es nicht geschafft" after the operation of someone close: the worry ends in a loss, which is mourned, not
/// consoled as a plan that went wrong.
bool mourn_a_worry(Turn& turn, OpenLoopsArea& area) {
  if (!turn.message.mentions("loops.died") || is_question(turn.message)) return false;
  EpisodicOpenLoop* worry = subject_of_news(area, turn).loop;
  // In the household's sphere the operation of a pet is a family matter, and no less a matter of health.
  if (worry == nullptr || !is_own(*worry) ||
      (worry->category != OpenLoopCategory::HealthAndWellbeing &&
       !Message(worry->context_summary).mentions("loops.health")))
    return false;
  // "unser hund ist gestorben" while the worry is for a mother is a loss of its own.
  if (const auto named = lost_one_of(turn.message.text()); named && named != lost_one_of(worry->context_summary))
    return false;
  worry->state = OpenLoopState::ResolvedNeutral;
  worry->resolution_note = turn.message.text();
  turn.response.episodic_status.newly_resolved_loop = *worry;
  turn.remembers = true;
  // The loss is told in both messages together: whom it is of, and that they died.
  const Message told(fmt::format("{}. {}", trim(worry->context_summary), trim(turn.message.text())));
  open_loop_for(turn, area, {"loss", worry->title, kDaysOfMourning * kDay}, told);
  return true;
}

/// The user's own matters come before those of the sample household, weightier ones before lighter ones, and of two
/// that weigh alike the one told last: the operation told in the days after a loss.
bool comes_first(const EpisodicOpenLoop& loop, const EpisodicOpenLoop& other) {
  return std::tuple(is_own(loop), loop.emotional_weight, loop.created_at_epoch_sec) >
         std::tuple(is_own(other), other.emotional_weight, other.created_at_epoch_sec);
}

/// Counts the loops and returns the first of those that are due and may be raised. The example household's come only
/// where the user has told nothing of their own.
const EpisodicOpenLoop* survey_loops(Turn& turn, OpenLoopsArea& area, bool examples_may_follow) {
  EpisodicStatus& status = turn.response.episodic_status;
  const EpisodicOpenLoop* weightiest = nullptr;
  for (auto& [id, loop] : area.loops) {
    ++(is_open(loop) ? status.active_open_loops_count : status.resolved_loops_count);
    if (is_open(loop) && loop.follow_up_after_epoch_sec <= turn.request.now_epoch_sec)
      loop.state = OpenLoopState::ReadyForFollowUp;
    if (loop.state != OpenLoopState::ReadyForFollowUp) continue;
    ++status.ready_for_follow_up_count;
    if (!is_own(loop) && !examples_may_follow) continue;
    if (!may_be_raised(loop, turn.response.perspective))
      status.sphere_privacy_suppressed_check_ins = true;
    else if (weightiest == nullptr || comes_first(loop, *weightiest))
      weightiest = &loop;
  }
  return weightiest;
}

/// What the user may answer with a tap: how it went, or after a loss, how they are.
Texts quick_replies_for(const EpisodicOpenLoop& loop) {
  if (is_grief(loop)) return {kTurnTexts.text("loop.reply_coping"), kTurnTexts.text("loop.reply_hard")};
  return {kTurnTexts.fill("loop.reply_well", loop.title), kTurnTexts.fill("loop.reply_badly", loop.title)};
}

ProactiveCheckIn check_in_for(const EpisodicOpenLoop& loop) {
  return {.loop_id = loop.loop_id,
          .title = loop.title,
          .category = loop.category,
          .warm_question = loop.proactive_question_template,
          .emotional_weight = loop.emotional_weight,
          .quick_replies = quick_replies_for(loop),
          .example = is_built_in_open_loop(loop.loop_id) ? example_of(kTurnTexts.fill("loop.example", loop.title))
                                                         : ExampleMark()};
}

/// How near its time a matter must be for a statement to be heard as news of it: "sitz grad vorm prüfungsraum" on the
/// morning of the exam.
constexpr std::uint64_t kNearItsTime = 12 * kHour;
constexpr std::uint64_t kForever = std::numeric_limits<std::uint64_t>::max();
/// A statement this long is a story or a task rather than a word on a matter.
constexpr std::size_t kLongestWordOnAMatter = 200;

/// The user's own matter whose time has come or is within `near` of now, told at least an hour ago: the one asked
/// after last, also while its question rests, else the one due first.
EpisodicOpenLoop* matter_at_its_time(OpenLoopsArea& area, std::uint64_t now, std::uint64_t near = kNearItsTime) {
  EpisodicOpenLoop* meant = nullptr;
  for (auto& [id, loop] : area.loops) {
    if (!is_open(loop) || !is_own(loop) || is_grief(loop) || now < saturating_add(loop.created_at_epoch_sec, kHour))
      continue;
    const auto& asked = area.last_asked;
    if (asked && asked->loop_id == loop.loop_id && now < saturating_add(asked->asked_at_epoch_sec, kSecondsOfAReply))
      return &loop;
    if (saturating_add(now, near) < loop.follow_up_after_epoch_sec) continue;
    if (meant == nullptr || loop.follow_up_after_epoch_sec < meant->follow_up_after_epoch_sec) meant = &loop;
  }
  return meant;
}

/// The shortest word of a title that a compound of the message is heard to hold: "prüfungsraum" of the "Prüfung".
constexpr std::size_t kShortestTitleWord = 4;

/// "sitz grad vorm prüfungsraum" before the exam: a word of the message holds a word of the matter's title.
bool holds_a_part_of_the_title(const Message& message, std::string_view title) {
  const std::string said = to_lower(message.text());
  const std::string lowered = to_lower(title);
  return std::ranges::any_of(words_of(lowered), [&](std::string_view word) {
    return word.size() >= kShortestTitleWord && !Message(word).mentions("loops.own_matter") && said.contains(word);
  });
}

/// While a matter's time has come, a statement that nothing else took is first heard as news of it: "chef meinte kein
/// budget dieses jahr" after the talk about a raise. Where its words do not tell how it went, the user is asked.
void hear_as_news_of_a_due_matter(Turn& turn, OpenLoopsArea& area, const LifeNews& news) {
  const Message& message = turn.message;
  // In the days after a loss, what the user says is heard as part of it.
  if (turn.grieving || turn.posed_task != PosedTask::None || message.text().size() > kLongestWordOnAMatter ||
      is_question(message) || is_request(message) || message.mentions("feelings.greeting") ||
      !turn.acknowledgements.empty() || turn.response.episodic_status.newly_resolved_loop ||
      turn.response.episodic_status.newly_created_loop)
    return;
  const NewsOfADueMatter heard = news_of_a_due_matter(message.text());
  // "noch 10 tage und ich hab immer noch kein kleid": what is still to come is news of a matter long before its time.
  EpisodicOpenLoop* loop =
      matter_at_its_time(area, turn.request.now_epoch_sec, heard == NewsOfADueMatter::NotYet ? kForever : kNearItsTime);
  if (loop == nullptr) {
    // "bin grad mitten im umzug": an event under way, with nothing to ask after later.
    if (heard == NewsOfADueMatter::NotYet && news.event && !news.wait && !news.past && !feeling_told(message.text()))
      turn.word_on_a_due_matter = kTurnTexts.fill("loop.under_way", *news.event);
    return;
  }
  // Only a word on the matter itself touches it: "hab heute lasagne gemacht" on the day of the exam is no news of it,
  // nor is "der film hat mir gefallen".
  // "die nachbarn sind total nett" judges the neighbours.
  if (!naming_of_loop(*loop, message).names() && !holds_a_part_of_the_title(message, loop->title)) {
    const bool judges = heard == NewsOfADueMatter::Good || heard == NewsOfADueMatter::Bad;
    if (judges ? names_a_thing_or_someone(message.text()) : !tells_nothing_else(message.text())) return;
  }
  switch (heard) {
    case NewsOfADueMatter::Good: return settle(turn, *loop, Outcome::Good, news, message.text());
    case NewsOfADueMatter::Bad: return settle(turn, *loop, Outcome::Bad, news, message.text());
    case NewsOfADueMatter::NotYet:
      turn.word_on_a_due_matter = kTurnTexts.fill("loop.still_to_come", loop->title);
      return;
    case NewsOfADueMatter::JustOver:
      turn.word_on_a_due_matter = kTurnTexts.fill("loop.how_it_went", loop->title);
      return;
    case NewsOfADueMatter::Unclear: {
      // Some hours before its time, a word of the day is no news of it yet.
      const bool ahead = loop->follow_up_after_epoch_sec > saturating_add(turn.request.now_epoch_sec, kHour);
      turn.word_on_a_due_matter =
          kTurnTexts.fill(ahead && !news.past ? "loop.still_to_come" : "loop.how_it_went", loop->title);
      return;
    }
  }
}

/// "morgen ist meine fahrprüfung" and then "guten morgen" on that day: the user's matter whose time comes within the
/// next hours, told at least an hour before.
const EpisodicOpenLoop* matter_later_today(const OpenLoopsArea& area, std::uint64_t now) {
  const EpisodicOpenLoop* soonest = nullptr;
  for (const auto& [id, loop] : area.loops)
    if (is_open(loop) && is_own(loop) && !is_grief(loop) && saturating_add(loop.created_at_epoch_sec, kHour) <= now &&
        now < loop.follow_up_after_epoch_sec && loop.follow_up_after_epoch_sec <= saturating_add(now, kNearItsTime) &&
        (soonest == nullptr || loop.follow_up_after_epoch_sec < soonest->follow_up_after_epoch_sec))
      soonest = &loop;
  return soonest;
}

/// From this hour on a greeting comes in the evening, whatever words it is in.
constexpr std::uint64_t kEveningHour = 18;

/// "guten abend", or any greeting from the evening on, on the day of a matter told on a day before by its day alone:
/// by then it is most likely over. "heute abend hab ich ein date" is still to come in the evening of its day.
bool greets_after_it_is_likely_over(const Turn& turn, const EpisodicOpenLoop& loop) {
  const std::uint64_t now = turn.request.now_epoch_sec;
  const bool evening = turn.message.mentions("feelings.evening_greeting") || now % kDay >= kEveningHour * kHour;
  return evening && loop.created_at_epoch_sec / kDay < now / kDay && !clock_time_of(loop.context_summary);
}

/// How far ahead a matter that the user fears may be for a greeting to bring it up.
constexpr std::uint64_t kDaysOfAFearAhead = 7;

/// "am donnerstag muss ich zur darmspiegelung, hab echt schiss": the user's own matter told with worry, still to come
/// within the days ahead, the soonest of them.
const EpisodicOpenLoop* worry_ahead(const OpenLoopsArea& area, std::uint64_t now) {
  const EpisodicOpenLoop* soonest = nullptr;
  for (const auto& [id, loop] : area.loops)
    if (is_open(loop) && is_own(loop) && !is_grief(loop) && loop.emotional_weight >= kWorriedWeight &&
        saturating_add(loop.created_at_epoch_sec, kHour) <= now && now < loop.follow_up_after_epoch_sec &&
        loop.follow_up_after_epoch_sec <= saturating_add(now, kDaysOfAFearAhead * kDay) &&
        (soonest == nullptr || loop.follow_up_after_epoch_sec < soonest->follow_up_after_epoch_sec))
      soonest = &loop;
  return soonest;
}

}  // namespace

/// "ich hab meinen job verloren", "mir gehts mies", "wir haben uns getrennt": the message tells how the user or someone
/// close is, or how something of theirs went, rather than asks.
bool tells_of_own_life(const Message& message, std::uint64_t now) {
  const std::string& text = message.text();
  if (text.size() > kLongestConfidence || is_question(message)) return false;
  if (feeling_told(text) || tells_of_grave_news(text) || told_of_own_life(text)) return true;
  const Outcome outcome = read_life_news(text, now).outcome;
  return (outcome == Outcome::Good || outcome == Outcome::Bad || outcome == Outcome::Mixed) &&
         tells_of_own_matters(text);
}

/// "die beerdigung ist am freitag", "übermorgen beerdigen wir meinen vater": the day of a funeral still to come, told
/// with the loss or in the weeks after it, is kept with the loss of the one it is for, or else with the newest loss,
/// until the user tells that it is over.
void note_the_farewell(Turn& turn, OpenLoopsArea& area, const LifeNews& news) {
  const TellingOfALoss told = telling_of_a_loss(turn.message.text());
  // "heute haben wir ihn begraben": a funeral told as over is over, whatever day was told for it.
  const bool over = told.funeral_over || news.past;
  if (!told.funeral || (!over && !news.wait) || is_question(turn.message)) return;
  const std::optional<std::string> named = lost_one_of(turn.message.text());
  EpisodicOpenLoop* loss = nullptr;
  for (auto& [id, loop] : area.loops)
    if (is_grief(loop) && turn.request.now_epoch_sec < saturating_add(loop.created_at_epoch_sec, kDaysOfGrief * kDay) &&
        (!named || lost_one_of(loop.context_summary) == named) &&
        (loss == nullptr || loop.created_at_epoch_sec >= loss->created_at_epoch_sec))
      loss = &loop;
  if (loss == nullptr || (over && !loss->farewell_epoch_sec)) return;
  loss->farewell_epoch_sec =
      over ? std::nullopt : std::optional(saturating_add(turn.request.now_epoch_sec, *news.wait));
  turn.remembers = true;
}

/// Whom the funeral that falls on the day of `now` is for ("deiner Oma"; empty where the loss names nobody), if one
/// does.
std::optional<std::string> farewell_on_the_day(const OpenLoopsArea& area, std::uint64_t now) {
  for (const auto& [id, loop] : area.loops)
    if (is_grief(loop) && loop.farewell_epoch_sec && *loop.farewell_epoch_sec / kDay == now / kDay)
      return lost_one_of(loop.context_summary).value_or("");
  return std::nullopt;
}

/// The user has told of their own life in the turns that the chat history keeps.
bool told_of_own_life_lately(const Turn& turn) {
  const auto policy = turn.areas.policy.lock();
  return std::ranges::any_of(policy->chat_history, [&](const ChatHistoryEntry& entry) {
    return entry.role == ChatRole::User && tells_of_own_life(Message(entry.content), turn.request.now_epoch_sec);
  });
}

void follow_open_loops(Turn& turn) {
  EpisodicStatus& status = turn.response.episodic_status;
  const bool told_lately = told_of_own_life_lately(turn);
  const auto area = turn.areas.open_loops.lock();
  turn.grieving = grieves(*area, turn.request.now_epoch_sec, kDaysOfGrief);
  turn.just_bereaved = grieves(*area, turn.request.now_epoch_sec, kDaysOfMourning);
  if (turn.just_bereaved) turn.mourned = mourned_lately(*area, turn.request.now_epoch_sec);
  const bool confiding = turn.message.text().size() <= kLongestConfidence;
  if (confiding) {
    const LifeNews news = read_life_news(turn.message.text(), turn.request.now_epoch_sec);
    if (!place_earlier_news(turn, *area, news) && !mourn_a_worry(turn, *area) &&
        !resolve_mentioned_loop(turn, *area, news))
      open_confided_loop(turn, *area, news);
    hear_as_news_of_a_due_matter(turn, *area, news);
    note_the_farewell(turn, *area, news);
  }
  turn.farewell_today = farewell_on_the_day(*area, turn.request.now_epoch_sec);
  const bool tells_own_news = confiding && turn.message.mentions("loops.own_matter") && !is_question(turn.message);
  const bool examples_may_follow = !turn.grieving && !has_own_matters(*area) && !tells_own_news && !told_lately;
  const EpisodicOpenLoop* due = survey_loops(turn, *area, examples_may_follow);
  // A friend who has just been told something does not change the subject, and asks after the user's own matter when
  // greeted rather than in the middle of whatever else the user says or asks.
  if (due != nullptr && is_own(*due) && !turn.message.mentions("feelings.greeting")) due = nullptr;
  // On the day of the funeral a greeting thinks of it, and asks after the loss another day.
  if (due != nullptr && turn.farewell_today && is_grief(*due)) due = nullptr;
  if (due != nullptr && !status.newly_resolved_loop && turn.acknowledgements.empty())
    status.proactive_check_in = check_in_for(*due);
  else if (due == nullptr && turn.message.mentions("feelings.greeting")) {
    if (const EpisodicOpenLoop* today = matter_later_today(*area, turn.request.now_epoch_sec)) {
      if (greets_after_it_is_likely_over(turn, *today))
        status.proactive_check_in = check_in_for(*today);
      else
        turn.matter_of_the_day = today->title;
    } else if (const EpisodicOpenLoop* ahead = worry_ahead(*area, turn.request.now_epoch_sec)) {
      turn.matter_ahead = ahead->title;
    }
  }
}

}  // namespace oxel::steps
