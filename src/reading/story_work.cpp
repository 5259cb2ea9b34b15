#include "reading/story_terms.h"

namespace oxel::story_reading {

// "einer braucht 6 stunden, der andere 4, wie lange zusammen?", "ein zulauf füllt in 4 h, ein abfluss leert in 6 h".

std::optional<StoryProblem> working_together(const Story& story) {
  const StoryWords& words = story.words;
  const bool in_a_group = std::ranges::any_of(
      story.tokens, [](const NumberToken& token) { return token.number && token.folded.starts_with("zu "); });
  if ((!story.has(words.work.all_at_once) && !in_a_group) || !story.has_stem(words.work.work_verbs))
    return std::nullopt;
  struct Duration {
    std::size_t at;
    Fraction value;
    std::string unit;
    bool drains = false, together = false;
  };
  std::vector<Duration> durations;
  std::vector<std::size_t> counts;
  const bool fills = story.has_stem(words.work.fills);
  for (const Story::Placed& number : story.numbers()) {
    const std::size_t at = number.at, clause_begin = number.clause_begin;
    const auto value = value_of(*story.tokens[at].number);
    if (!value || value->numerator() <= 0) return std::nullopt;
    std::string unit;
    if (at + 1 < story.tokens.size())
      for (const auto& [name, kind] : words.work.time_units)
        if (!story.is_number(at + 1) && story.word(at + 1) == name) unit = kind;
    // "drei bagger": how many there are.
    if (unit.empty() && at + 1 < story.tokens.size() && !story.is_number(at + 1) && !story.is_stop(at + 1) &&
        !story.is(at + 1, {"und", "oder"})) {
      bool is_count = true;
      for (std::size_t back = at; back > 0 && back + 3 > at; --back)
        if (story.is(back - 1, {"in", "braucht", "brauche", "braeuchte", "brauchen"})) is_count = false;
      if (is_count) {
        counts.push_back(at);
        continue;
      }
    }
    std::size_t clause_end = at;
    while (clause_end < story.tokens.size() && !story.is_stop(clause_end)) ++clause_end;
    Duration duration{at, *value, unit};
    for (std::size_t inside = clause_begin; inside < clause_end; ++inside) {
      if (fills && !story.is_number(inside) && is_stem_word(story.word(inside), words.work.drains))
        duration.drains = true;
      // "zusammen", "gemeinsam", and "zu zweit", which is a number too.
      if (story.is(inside, words.work.all_at_once) ||
          (story.is_number(inside) && story.word(inside).starts_with("zu ")))
        duration.together = true;
    }
    durations.push_back(duration);
  }
  // A time without its unit takes the unit of the others: "der zweite in 6 und der dritte in 4 tagen".
  std::string unit;
  for (const Duration& duration : durations)
    if (!duration.unit.empty()) {
      if (!unit.empty() && unit != duration.unit) return std::nullopt;
      unit = duration.unit;
    }
  if (unit.empty() || durations.size() < 2 || durations.size() > 6) return std::nullopt;
  const auto together = std::ranges::count_if(durations, [](const Duration& d) { return d.together; });
  if (together > 1) return std::nullopt;
  for (const std::size_t at : counts) {
    const auto value = value_of(*story.tokens[at].number);
    if (!value || *value != whole(static_cast<long>(durations.size()))) return std::nullopt;
  }
  StoryProblem problem;
  for (std::size_t at = 0; at < story.tokens.size(); ++at)
    if (story.is_number(at)) problem.reading.use(story.tokens[at].span);
  std::optional<Term> share;
  if (together == 0) {
    // In x hours each does x / t of the work; together they do all of it.
    for (const Duration& duration : durations) {
      const auto rate = whole(1) / duration.value;
      const auto part = rate ? times(Term::unknown(), *rate) : std::nullopt;
      if (!part) return std::nullopt;
      share = !share            ? (duration.drains ? times(*part, *(Fraction() - whole(1))) : part)
              : duration.drains ? minus(*share, *part)
                                : plus(*share, *part);
    }
    if (!share) return std::nullopt;
    const Equation equation{*share, Term::constant(whole(1))};
    const auto root = equation.root();
    if (!root || root->numerator() <= 0) {
      problem.missing = kStoryTexts.text("never_done");
      return problem;
    }
    problem.equation = equation.text();
    problem.unknown = kStoryTexts.text("unknown_together");
    problem.solution = *root;
    problem.answers.push_back({"", whole(1), Fraction(), unit});
    return problem;
  }
  // "zu zweit brauchen wir 4 stunden, ich allein 6": in the 4 hours the other does what is left, T / x of the work,
  // so T·(work of the others) + T = x.
  if (durations.size() != 2 || !story.has(words.work.alone)) return std::nullopt;
  const Duration& both = durations[durations[0].together ? 0 : 1];
  const Duration& one = durations[durations[0].together ? 1 : 0];
  const auto part = both.value / one.value;
  const auto left = part ? times(Term::unknown(), *part) : std::nullopt;
  const auto with_rest = left ? plus(*left, both.value) : std::nullopt;
  if (!with_rest) return std::nullopt;
  const Equation equation{*with_rest, Term::unknown()};
  const auto root = equation.root();
  if (!root || root->numerator() <= 0) {
    problem.missing = kStoryTexts.text("never_done");
    return problem;
  }
  problem.equation = equation.text();
  problem.unknown = kStoryTexts.text("unknown_alone");
  problem.solution = *root;
  problem.answers.push_back({"", whole(1), Fraction(), unit + "_alone"});
  return problem;
}

}  // namespace oxel::story_reading
