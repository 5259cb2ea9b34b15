/*
 * Solves meetings of two movers, with x as the hours until they meet. The numbers are first sorted
 * into speeds, a distance, clock times and a head start; the question then decides whether time,
 * distance or both are answered. Without a head start the movers close a known distance together,
 * and with one the later mover makes up the lead of the earlier. Two speeds are needed in either
 * case, and a number that fits no role ends the attempt with an empty result.
 */
#include "reading/story_terms.h"

namespace oxel::story_reading {

// Two who move: towards each other from a distance apart, or one after the other who set off earlier.

std::optional<StoryProblem> two_who_move(const Story& story) {
  const MotionWords& words = story.words.motion;
  const bool towards = story.has(words.towards), catch_up = story.has(words.catch_up);
  if (!towards && !catch_up) return std::nullopt;
  struct Speed {
    std::size_t at;
    Fraction value;
    // Set when a word for a later start stands in the same part of the sentence as the speed; it
    // tells the chaser from the one ahead.
    bool later = false;
  };
  std::vector<Speed> speeds;
  std::vector<std::size_t> waiting;  // "mit 65 und 75 km/h"
  std::optional<Fraction> distance, lead;
  std::vector<Fraction> clocks;
  StoryProblem problem;
  for (const Story::Placed& number : story.numbers()) {
    const std::size_t at = number.at, clause_begin = number.clause_begin;
    const auto value = value_of(*story.tokens[at].number);
    if (!value) return std::nullopt;
    const auto word_at = [&](std::size_t index) -> std::string {
      return index < story.tokens.size() && !story.is_number(index) ? story.word(index) : std::string();
    };
    // A speed is either a distance unit followed by "/" and an hour word, which takes three
    // tokens, or a single speed word.
    const bool per_hour = (is_one_of(word_at(at + 1), words.distance_units) && word_at(at + 2) == "/" &&
                           is_one_of(word_at(at + 3), {"h", "std", "stunde"})) ||
                          is_one_of(word_at(at + 1), words.speed_words);
    std::size_t clause_end = at;
    while (clause_end < story.tokens.size() && !story.is_stop(clause_end)) ++clause_end;
    const bool later_clause = std::ranges::any_of(std::views::iota(clause_begin, clause_end),
                                                  [&](std::size_t i) { return story.is(i, words.later); });
    if (per_hour) {
      // Waiting numbers take the unit of this one and go in before it, so "65 und 75 km/h" gives
      // 65, then 75. Their values can be read again without a check, as they passed one before
      // being queued.
      for (const std::size_t earlier : waiting)
        speeds.push_back({earlier, *value_of(*story.tokens[earlier].number), later_clause});
      waiting.clear();
      speeds.push_back({at, *value, later_clause});
    } else if (word_at(at + 1) == "und" && at + 2 < story.tokens.size() && story.is_number(at + 2)) {
      waiting.push_back(at);
    } else if (is_one_of(word_at(at + 1), words.distance_units) && !distance) {
      distance = value;
    } else if (is_one_of(word_at(at + 1), words.clock)) {
      clocks.push_back(*value);
    } else {
      std::string unit;
      for (const auto& [name, kind] : story.words.work.time_units)
        if (word_at(at + 1) == name) unit = kind;
      // The word for later may come up to three tokens after the number, as in "30 minuten
      // später".
      const bool is_later = std::ranges::any_of(std::views::iota(at + 1, std::min(at + 4, story.tokens.size())),
                                                [&](std::size_t i) { return story.is(i, words.later); });
      // "zwei autos", "eins mit 80 km/h": who they are, not a value.
      const bool counts_them =
          unit.empty() && story.tokens[at].number->spelled && (*value == whole(1) || *value == whole(2));
      if (counts_them) {
        problem.reading.use(story.tokens[at].span);
        continue;
      }
      // A time counts only as a single head start, in hours or minutes with a word for later
      // beside it; any other leftover number stops the reading.
      if ((unit != "hours" && unit != "minutes") || !is_later || lead) return std::nullopt;
      // Speeds are per hour, so minutes become hours: 30 turns into 1/2.
      lead = unit == "hours" ? value : *value / whole(60);
    }
    problem.reading.use(story.tokens[at].span);
  }
  // "eine stunde später", "eine minute danach": one, said with the article.
  for (std::size_t at = 0; at + 2 < story.tokens.size() && !lead; ++at) {
    if (story.is_number(at) || !story.is(at, {"eine", "einer"}) || story.is_number(at + 1)) continue;
    for (const auto& [name, kind] : story.words.work.time_units)
      if (story.word(at + 1) == name && (kind == "hours" || kind == "minutes") && story.is(at + 2, words.later))
        lead = kind == "hours" ? whole(1) : *Fraction::of(1, 60);
  }
  // A number still waiting never met a speed unit, so its meaning is open and the story is given
  // up.
  if (speeds.size() != 2 || !waiting.empty()) return std::nullopt;
  // Clock times are accepted only if they agree, since a common start has no effect on x.
  // Differing times would be a head start that isn't worked out here.
  if (!clocks.empty() && std::ranges::any_of(clocks, [&](const Fraction& clock) { return clock != clocks.front(); }))
    return std::nullopt;
  const auto question = question_start(story);
  const bool far_asked = question && std::ranges::any_of(std::views::iota(*question, story.tokens.size()),
                                                         [&](std::size_t i) { return story.is(i, words.how_far); });
  const bool minutes_asked =
      question && std::ranges::any_of(std::views::iota(*question, story.tokens.size()),
                                      [&](std::size_t i) { return story.is(i, words.minutes_asked); });
  // Time is the default answer; when a distance is asked for, it is added only if "wann" or a
  // question for minutes is there too.
  const bool time_asked = !far_asked || story.has({"wann"}) || minutes_asked;
  // x is in hours, so an answer in minutes takes the factor 60: x = 1.5 becomes 90.
  const auto time_answer = [&] {
    if (minutes_asked)
      problem.answers.push_back({"", whole(60), Fraction(), "after_minutes"});
    else
      problem.answers.push_back({"", whole(1), Fraction(), "after_hours"});
  };
  if (towards && !lead) {
    if (!distance) {
      problem.missing = kStoryTexts.text("no_distance");
      return problem;
    }
    // Both cover the distance together: 65x + 75x = 280 gives x = 2 hours, and the first has then
    // gone 130 km.
    const auto first = times(Term::unknown(), speeds[0].value), second = times(Term::unknown(), speeds[1].value);
    const auto both = first && second ? plus(*first, *second) : std::nullopt;
    if (!both) return std::nullopt;
    const Equation equation{*both, Term::constant(*distance)};
    const auto root = equation.root();
    if (!root || root->numerator() <= 0) return std::nullopt;
    problem.equation = equation.text();
    problem.unknown = kStoryTexts.text("unknown_hours_until");
    problem.solution = *root;
    if (time_asked) time_answer();
    if (far_asked) problem.answers.push_back({"", speeds[0].value, Fraction(), "first_distance"});
    return problem;
  }
  if (!catch_up || !lead || distance) return std::nullopt;
  // The one who sets off later must be the faster one, and catches up after x hours of its own.
  const Speed& chaser = speeds[0].later ? speeds[0] : speeds[1];
  const Speed& ahead = speeds[0].later ? speeds[1] : speeds[0];
  // Exactly one of the two must have set off later; otherwise the choice above would be arbitrary.
  if (chaser.later == ahead.later) return std::nullopt;
  // At equal or lower speed the gap doesn't close, so this is answered with a text before any
  // equation is built.
  if (chaser.value.to_double() <= ahead.value.to_double()) {
    problem.missing = kStoryTexts.text("never_caught");
    return problem;
  }
  const auto chased = times(Term::unknown(), chaser.value);
  // The one ahead has been moving for x plus the lead. With 90 km/h against 60 km/h and one hour
  // of lead, 90x = 60(x + 1) gives x = 2.
  const auto head_start = plus(Term::unknown(), *lead);
  const auto fled = head_start ? times(*head_start, ahead.value) : std::nullopt;
  if (!chased || !fled) return std::nullopt;
  const Equation equation{*chased, *fled};
  const auto root = equation.root();
  if (!root || root->numerator() <= 0) return std::nullopt;
  problem.equation = equation.text();
  problem.unknown = kStoryTexts.text("unknown_hours_chasing");
  problem.solution = *root;
  if (time_asked) time_answer();
  // The distance is the chaser's speed times its own hours, 90·2 = 180 km in that example, the
  // same as 60·3 for the one ahead.
  if (far_asked) problem.answers.push_back({"", chaser.value, Fraction(), "catch_distance"});
  return problem;
}

}  // namespace oxel::story_reading
