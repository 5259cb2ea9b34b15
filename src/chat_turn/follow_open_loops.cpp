#include "advisor/open_loop.h"
#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"

namespace oxel::steps {
namespace {

constexpr std::uint64_t kHour = 3600;
constexpr std::uint64_t kDay = 24 * kHour;
/// A longer text is a document or a task, not something the user confides.
constexpr std::size_t kLongestConfidence = 600;
constexpr std::size_t kLongestTitle = 60;
constexpr std::size_t kShortestTellingWord = 4;
/// A friend asks after a loss a few days later, not the next morning.
constexpr std::uint64_t kDaysOfMourning = 3;

bool is_open(const EpisodicOpenLoop& loop) {
  return loop.state != OpenLoopState::ResolvedPositive && loop.state != OpenLoopState::ResolvedNeutral;
}

/// Strict isolation keeps private and household matters out of company turns, and the other way round.
bool may_be_raised(const EpisodicOpenLoop& loop, const SpherePerspective& perspective) {
  return perspective.isolation_mode != IsolationMode::StrictSwitchMode ||
         (loop.sphere == Sphere::EcosystemService) == (perspective.active_sphere == Sphere::EcosystemService);
}

std::size_t shared_title_words(const EpisodicOpenLoop& loop, const Message& message) {
  // "Prüfung" and "Pruefung" are one word.
  const std::string title = with_plain_letters(to_lower(loop.title));
  const std::string said = with_plain_letters(message.lower());
  const std::vector<std::string_view> words = words_of(title);
  return std::ranges::count_if(words, [&](std::string_view word) {
    const bool telling =
        words.size() == 1 || (word.size() >= kShortestTellingWord && !Message(word).mentions("loops.filler"));
    // A word with a capital and a final "s" is mostly a name: "Quendos Geburtstag" is not about his exam.
    const bool possessive = words.size() > 1 && word == words.front() && word.ends_with('s');
    return telling && !possessive && (word.size() > 6 ? said.contains(word) : contains_word(said, word));
  });
}

/// Loops that the user confided, as opposed to those of the example household.
bool is_own(const EpisodicOpenLoop& loop) { return !is_built_in_open_loop(loop.loop_id); }

/// News without a subject of its own ("lief super, die wollen mich nehmen!") is about the newest of the user's own
/// matters, told at least an hour before: what was confided a moment ago has not happened yet.
EpisodicOpenLoop* loop_the_news_is_about(OpenLoopsArea& area, const Turn& turn) {
  EpisodicOpenLoop* meant = nullptr;
  std::size_t most_shared = 0;
  for (auto& [id, loop] : area.loops) {
    if (const std::size_t shared = is_open(loop) ? shared_title_words(loop, turn.message) : 0; shared > most_shared) {
      most_shared = shared;
      meant = &loop;
    }
  }
  if (meant != nullptr) return meant;
  for (auto& [id, loop] : area.loops)
    if (is_open(loop) && is_own(loop) &&
        saturating_add(loop.created_at_epoch_sec, kHour) <= turn.request.now_epoch_sec &&
        (meant == nullptr || loop.created_at_epoch_sec >= meant->created_at_epoch_sec))
      meant = &loop;
  return meant;
}

void resolve_mentioned_loop(Turn& turn, OpenLoopsArea& area) {
  const bool went_badly = turn.message.mentions("loops.went_badly");
  if (!went_badly && !turn.message.mentions("loops.went_well")) return;
  EpisodicOpenLoop* meant = loop_the_news_is_about(area, turn);
  if (meant == nullptr) return;

  meant->state = went_badly ? OpenLoopState::ResolvedNeutral : OpenLoopState::ResolvedPositive;
  meant->resolution_note = turn.message.text();
  turn.remembers = true;
  turn.response.episodic_status.newly_resolved_loop = *meant;
  if (went_badly)
    turn.acknowledgements.push_back(kTurnTexts.fill("loop.consolation", meant->title));
  else
    turn.response.episodic_status.empathy_celebration_note = kTurnTexts.fill("loop.celebration", meant->title);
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

/// What a confided matter is: something coming up, a worry, or a loss. Its name is part of the names of its texts.
BOOST_DEFINE_ENUM_CLASS(MatterKind, Event, Worry, Loss)
constexpr auto json_spelling(MatterKind) { return Spelling::Snake; }

/// Something worth asking after.
struct Matter {
  MatterKind kind{};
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

std::optional<Matter> confided_matter(const Message& message) {
  if (!message.mentions("loops.own_matter") || message.mentions("loops.question")) return std::nullopt;
  if (const auto loss = clause_with_cue(message, "loops.loss"))
    return Matter{MatterKind::Loss, *loss, kDaysOfMourning * kDay};
  const auto wait = time_until_over(message);
  if (const auto event = word_with_cue(message, "loops.event"); event && wait)
    return Matter{MatterKind::Event, std::string(*event), *wait};
  if (const auto ailment = word_with_cue(message, "loops.ailment"))
    return Matter{MatterKind::Worry, std::string(*ailment)};
  for (const std::string_view sentence : sentences_of(message.text()))
    if (Message(sentence).mentions("loops.worry"))
      return Matter{MatterKind::Worry, std::string(trim_any(first_chars(sentence, kLongestTitle), U" \n.!,")),
                    wait.value_or(kDay)};
  if (const auto illness = clause_with_cue(message, "loops.illness")) return Matter{MatterKind::Worry, *illness};
  return std::nullopt;
}

void open_confided_loop(Turn& turn, OpenLoopsArea& area) {
  const auto matter = confided_matter(turn.message);
  if (!matter) return;
  const auto is_same = [&](const auto& entry) { return is_open(entry.second) && entry.second.title == matter->title; };
  const bool known = std::ranges::any_of(area.loops, is_same);
  if (!known && area.loops.size() >= kMaxOpenLoops)
    return turn.acknowledgements.push_back(kTurnTexts.fill("loop.too_many", kMaxOpenLoops, matter->title));
  turn.acknowledgements.push_back(
      kTurnTexts.fill(fmt::format("loop.{}_noted", json_name(matter->kind)), matter->title));
  turn.remembers = true;  // Also a known one, which an earlier turn may have failed to write.
  if (known) return;

  const bool worried = matter->kind != MatterKind::Event || turn.message.mentions("loops.worry");
  const EpisodicOpenLoop loop{.loop_id = take_next_loop_id(area),
                              .title = matter->title,
                              .context_summary = std::string(trim(turn.message.text())),
                              .category = category_of(turn),
                              .sphere = turn.response.perspective.active_sphere,
                              .emotional_weight = worried ? 0.85 : 0.7,
                              .created_at_epoch_sec = turn.request.now_epoch_sec,
                              .follow_up_after_epoch_sec = saturating_add(turn.request.now_epoch_sec, matter->wait),
                              .proactive_question_template = kTurnTexts.fill(
                                  fmt::format("loop.{}_question", json_name(matter->kind)), matter->title)};
  turn.response.episodic_status.newly_created_loop = area.loops[loop.loop_id] = loop;
}

/// The user's own matters come before those of the sample household, and weightier ones before lighter ones.
bool comes_first(const EpisodicOpenLoop& loop, const EpisodicOpenLoop& other) {
  return std::pair(is_own(loop), loop.emotional_weight) > std::pair(is_own(other), other.emotional_weight);
}

/// Counts the loops and returns the first of those that are due and may be raised.
const EpisodicOpenLoop* survey_loops(Turn& turn, OpenLoopsArea& area) {
  EpisodicStatus& status = turn.response.episodic_status;
  const EpisodicOpenLoop* weightiest = nullptr;
  for (auto& [id, loop] : area.loops) {
    ++(is_open(loop) ? status.active_open_loops_count : status.resolved_loops_count);
    if (is_open(loop) && loop.follow_up_after_epoch_sec <= turn.request.now_epoch_sec)
      loop.state = OpenLoopState::ReadyForFollowUp;
    if (loop.state != OpenLoopState::ReadyForFollowUp) continue;
    ++status.ready_for_follow_up_count;
    if (!may_be_raised(loop, turn.response.perspective))
      status.sphere_privacy_suppressed_check_ins = true;
    else if (weightiest == nullptr || comes_first(loop, *weightiest))
      weightiest = &loop;
  }
  return weightiest;
}

ProactiveCheckIn check_in_for(const EpisodicOpenLoop& loop) {
  return {.loop_id = loop.loop_id,
          .title = loop.title,
          .category = loop.category,
          .warm_question = loop.proactive_question_template,
          .emotional_weight = loop.emotional_weight,
          .quick_replies = {kTurnTexts.fill("loop.reply_well", loop.title),
                            kTurnTexts.fill("loop.reply_badly", loop.title)},
          .example = is_built_in_open_loop(loop.loop_id) ? example_of(kTurnTexts.fill("loop.example", loop.title))
                                                         : ExampleMark()};
}

}  // namespace

void follow_open_loops(Turn& turn) {
  EpisodicStatus& status = turn.response.episodic_status;
  const auto area = turn.areas.open_loops.lock();
  if (turn.message.text().size() <= kLongestConfidence) {
    resolve_mentioned_loop(turn, *area);
    if (!status.newly_resolved_loop) open_confided_loop(turn, *area);
  }
  const EpisodicOpenLoop* due = survey_loops(turn, *area);
  // A friend who has just been told something does not change the subject.
  if (due != nullptr && !status.newly_resolved_loop && turn.acknowledgements.empty())
    status.proactive_check_in = check_in_for(*due);
}

}  // namespace oxel::steps
