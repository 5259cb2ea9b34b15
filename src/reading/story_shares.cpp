#include "reading/story_terms.h"

namespace oxel::story_reading {

// Shares taken from a whole, of it or of what is left, and what remains: "ein drittel für süßes, ein viertel für ein
// heft, es bleiben 15 €", "am ersten tag ein viertel, am zweiten ein drittel des restes, es bleiben 120 seiten".

std::optional<StoryProblem> shares_of_a_whole(const Story& story) {
  const StoryWords& words = story.words;
  struct Share {
    Fraction part;
    bool of_rest = false;
  };
  std::vector<Share> shares;
  std::optional<std::size_t> remainder;
  const auto clause_of = [&](std::size_t at) {
    Clause clause{at, at};
    while (clause.begin > 0 && !story.is_stop(clause.begin - 1)) --clause.begin;
    while (clause.end < story.tokens.size() && !story.is_stop(clause.end)) ++clause.end;
    return clause;
  };
  const auto question = question_start(story);
  if (!question) return std::nullopt;
  for (std::size_t at = 0; at < story.tokens.size(); ++at) {
    if (!story.is_number(at)) continue;
    const NumberPart& number = *story.tokens[at].number;
    // "2/5" typed as a fraction.
    const bool typed_fraction = at + 2 < story.tokens.size() && story.word(at + 1) == "/" && story.is_number(at + 2) &&
                                story.tokens[at + 1].span.begin == number.span.end &&
                                story.tokens[at + 2].span.begin == story.tokens[at + 1].span.end;
    const bool is_share = (number.spelled && number.spelled->is_share) || typed_fraction;
    if (at >= *question && !is_share) return std::nullopt;
    if (!is_share) {
      // "ein viertel von 36 schülern": the whole is given, and a part is asked.
      if (remainder || (at > 0 && story.is(at - 1, {"von", "vom", "aus"}))) return std::nullopt;
      remainder = at;
      continue;
    }
    auto part = value_of(number);
    if (typed_fraction) {
      const auto below = value_of(*story.tokens[at + 2].number);
      part = part && below ? *part / *below : std::nullopt;
      at += 2;
    }
    if (!part || part->to_double() <= 0 || part->to_double() >= 1) return std::nullopt;
    Share share{*part};
    for (std::size_t ahead = at + 1; ahead < story.tokens.size() && ahead <= at + 3 && !story.is_stop(ahead); ++ahead)
      if (story.is(ahead, words.shares.rest)) share.of_rest = true;
    shares.push_back(share);
  }
  if (shares.empty() || !remainder) return std::nullopt;
  // The question asks for the whole, not for what remains ("was bleibt" is worked out elsewhere).
  const Clause asked = clause_of(*question);
  for (std::size_t at = asked.begin; at < asked.end; ++at)
    if (story.is(at, words.shares.remains) || story.is(at, words.shares.rest)) return std::nullopt;
  const Clause left = clause_of(*remainder);
  // "3600 € gewinn: anna ein drittel, ben ein viertel, der rest ist für carl": the rest told in a clause of its own
  // goes to someone, so the amount is the whole, not what is left.
  for (std::size_t at = 0; at < story.tokens.size(); ++at) {
    if (!story.is(at, {"rest"}) || (at >= asked.begin && at < asked.end) || (at >= left.begin && at < left.end))
      continue;
    const Clause told = clause_of(at);
    if (std::ranges::none_of(std::views::iota(told.begin, told.end),
                             [&](std::size_t in) { return story.is_number(in); }))
      return std::nullopt;
  }
  const bool says_left = std::ranges::any_of(std::views::iota(left.begin, left.end),
                                             [&](std::size_t at) { return story.is(at, words.shares.remains); });
  const bool asks_whole = std::ranges::any_of(std::views::iota(asked.begin, asked.end),
                                              [&](std::size_t at) { return story.is(at, words.shares.whole_asked); });
  // "ein drittel geht für miete drauf, das sind 900 euro": the share itself, not what is left.
  const bool names_the_share = shares.size() == 1 && !shares.front().of_rest && !says_left &&
                               left.begin + 1 < *remainder && story.is(left.begin, {"das", "dies", "dass"}) &&
                               story.is(left.begin + 1, {"sind", "ist", "waren", "war", "macht", "machte"});
  if (!says_left && !asks_whole && !names_the_share) return std::nullopt;
  std::optional<Term> rest = names_the_share ? times(Term::unknown(), shares.front().part) : Term::unknown();
  for (const Share& share : names_the_share ? std::vector<Share>{} : shares) {
    if (!rest) return std::nullopt;
    if (share.of_rest) {
      const auto kept = whole(1) - share.part;
      rest = kept ? times(*rest, *kept) : std::nullopt;
    } else {
      const auto taken = times(Term::unknown(), share.part);
      rest = taken ? minus(*rest, *taken) : std::nullopt;
    }
  }
  const auto value = value_of(*story.tokens[*remainder].number);
  if (!rest || !value) return std::nullopt;
  StoryProblem problem;
  for (std::size_t at = 0; at < story.tokens.size(); ++at)
    if (story.is_number(at)) problem.reading.use(story.tokens[at].span);
  const Equation equation{*rest, Term::constant(*value)};
  const auto root = equation.root();
  if (!root || root->numerator() <= 0) {
    problem.missing = kStoryTexts.text("shares_too_large");
    return problem;
  }
  problem.equation = equation.text();
  problem.unknown = kStoryTexts.text("unknown_whole");
  problem.solution = *root;
  std::string suffix;
  if (*remainder + 1 < story.tokens.size())
    for (const auto& [name, shown] : words.shares.shown_units)
      if (story.word(*remainder + 1) == name) suffix = shown;
  problem.answers.push_back({"", whole(1), Fraction(), suffix == "€" ? "whole_money" : "whole", suffix});
  return problem;
}

}  // namespace oxel::story_reading
