/*
 * Turns German number puzzles into one linear equation in `x`. Each reader works on the token list
 * of a `Story`, picks out the numbers, builds terms from `Term::unknown()` and lets `Equation`
 * find the root. Three outcomes are kept apart: `nullopt` means the story is not of this kind, so
 * `story_problem_in` goes on to its next reader; a problem with `missing` set ends the search with
 * a sentence instead of an equation; otherwise equation, solution and answers are filled. The
 * readers share no state.
 */
#include "reading/story_terms.h"

#include <set>

namespace oxel::story_reading {

// ---------------------------------------------------------------------------------------------------------------
// "drei aufeinanderfolgende (gerade) zahlen ergeben zusammen 72".

std::optional<StoryProblem> consecutive_numbers(const Story& story) {
  const StoryWords& words = story.words;
  std::optional<std::size_t> cue;
  // The first cue word wins; the count is looked for relative to this position.
  for (std::size_t at = 0; at < story.tokens.size() && !cue; ++at)
    if (story.is(at, words.consecutive)) cue = at;
  if (!cue) return std::nullopt;
  // How many: the number right before the cue ("drei aufeinanderfolgende", "von 3 aufeinanderfolgenden").
  std::optional<std::size_t> count_at, total_at;
  // Sorts each number into one of two roles: right before the cue, or with one "even" or "odd"
  // word between, it is the count; elsewhere it is the total. A second number elsewhere makes the
  // story ambiguous, so the reader gives up.
  for (std::size_t at = 0; at < story.tokens.size(); ++at) {
    if (!story.is_number(at)) continue;
    if (at + 1 == *cue || (at + 2 == *cue && story.is(at + 1, words.even)) ||
        (at + 2 == *cue && story.is(at + 1, words.odd)))
      count_at = at;
    else if (total_at)
      return std::nullopt;
    else
      total_at = at;
  }
  if (!count_at || !total_at) return std::nullopt;
  const auto count = value_of(*story.tokens[*count_at].number), total = value_of(*story.tokens[*total_at].number);
  // The numerator stands for the count only because the fraction is whole. At least two members
  // are needed, and the cap of 12 bounds the loop below.
  if (!count || !total || !count->is_whole() || count->numerator() < 2 || count->numerator() > 12) return std::nullopt;
  const bool even = story.has(words.even), odd = story.has(words.odd);
  // Neighbouring even numbers lie 2 apart, and so do neighbouring odd ones; the parity itself is
  // checked on the root.
  const long step = even || odd ? 2 : 1;
  StoryProblem problem;
  problem.reading.use(story.tokens[*count_at].span);
  problem.reading.use(story.tokens[*total_at].span);
  std::optional<Term> sum = Term::unknown();
  std::vector<Term> members{Term::unknown()};
  // With `x` as the smallest, "drei aufeinanderfolgende gerade zahlen ... 72" gives x, x + 2 and x
  // + 4, so 3x + 6 = 72 and x = 22. `members` keeps ascending order, which the choice of answers
  // relies on.
  for (long index = 1; index < static_cast<long>(count->numerator()) && sum; ++index) {
    const auto member = plus(Term::unknown(), whole(index * step));
    if (!member) return std::nullopt;
    members.push_back(*member);
    sum = plus(*sum, *member);
  }
  if (!sum) return std::nullopt;
  const Equation equation{*sum, Term::constant(*total)};
  const auto root = equation.root();
  // A whole number, and an even or odd one where the story says so.
  const bool fits =
      root && root->is_whole() && (!even || root->numerator() % 2 == 0) && (!odd || root->numerator() % 2 != 0);
  // Three consecutive numbers with the sum 73 would need x = 70/3. The story was understood, so it
  // is answered with a sentence rather than left to another reader.
  if (!fits) {
    problem.missing = kStoryTexts.text("no_such_numbers");
    return problem;
  }
  problem.equation = equation.text();
  problem.unknown = kStoryTexts.text("unknown_smallest");
  problem.solution = *root;
  // Indices into `members`. A middle exists only for an odd count: 3 / 2 = 1 is the second of
  // three. With an even count, or no such word, every member is an answer.
  std::vector<std::size_t> asked;
  if (story.has(words.smallest))
    asked = {0};
  else if (story.has(words.largest))
    asked = {members.size() - 1};
  else if (story.has(words.middle) && members.size() % 2 == 1)
    asked = {members.size() / 2};
  else
    for (std::size_t index = 0; index < members.size(); ++index) asked.push_back(index);
  // Each answer is a·x + b of its member: with x = 22, the third even number is 1·22 + 4 = 26.
  // Indices start at 0, the shown position at 1.
  for (const std::size_t index : asked)
    problem.answers.push_back({kStoryTexts.fill("nth_number", index + 1), members[index].a, members[index].b, "count"});
  return problem;
}

// ---------------------------------------------------------------------------------------------------------------
// "ich denk mir eine zahl, verdopple sie, zieh 7 ab, kommt 25 raus".

namespace {

// `Factor` brings its value in the word itself; the other four need a number from the same clause.
enum class Step { Add, Subtract, Multiply, Divide, Factor };

// A step has either `factor` or `operand`, and `at` is the token from which the nearest number is
// searched.
struct NumberStep {
  Step step;
  std::size_t at;
  std::optional<Fraction> factor;      // of a word such as "verdopple" or "das dreifache"
  std::optional<std::size_t> operand;  // the number it takes
};

}  // namespace

std::optional<StoryProblem> number_thought_of(const Story& story) {
  const StoryWords& words = story.words;
  bool thought = story.has_stem(words.think_of);
  // Starts at 1 because the token before is read too.
  for (std::size_t at = 1; at < story.tokens.size() && !thought; ++at)
    if (story.is(at, words.number_words) && story.is(at - 1, words.number_articles)) thought = true;
  if (!thought || !story.has(words.number_words)) return std::nullopt;
  // Parts of the sentence; a result word ("kommt ... raus", "ergibt", "erhalte") begins one of its own.
  std::vector<Clause> clauses;
  // `result_clause` is an index into `clauses`, `result_at` an index into the tokens.
  std::optional<std::size_t> result_clause, result_at;
  Clause clause;
  // Runs one past the last token so that the final clause is closed as well; `end` is tested
  // first, before that index is looked up.
  for (std::size_t at = 0; at <= story.tokens.size(); ++at) {
    const bool end = at == story.tokens.size();
    // A result word counts only with a number among the three tokens after it.
    const bool result = !end && story.is(at, words.results) && at + 1 < story.tokens.size() &&
                        std::ranges::any_of(std::views::iota(at + 1, std::min(at + 4, story.tokens.size())),
                                            [&](std::size_t ahead) { return story.is_number(ahead); });
    if (end || story.is_stop(at) || story.is(at, words.number_clause_splits) || (result && !result_clause)) {
      clause.end = at;
      if (clause.end > clause.begin) clauses.push_back(clause);
      // A result word stays in the clause it opens, while a stop or splitting word belongs to
      // neither side.
      clause.begin = result ? at : at + 1;
      // The clause before has just been stored, so the size is the index that the result clause
      // will get.
      if (result && !result_clause) result_clause = clauses.size();
    }
  }
  std::vector<NumberStep> steps;
  // Numbers already spent on a step, so that none is used twice and leftovers can be found at the
  // end.
  std::set<std::size_t> taken;
  for (std::size_t index = 0; index < clauses.size(); ++index) {
    const Clause& part = clauses[index];
    // The first number here is the result; no steps are read from this clause.
    if (result_clause && index == *result_clause) {
      for (std::size_t at = part.begin; at < part.end && !result_at; ++at)
        if (story.is_number(at)) result_at = at;
      continue;
    }
    std::vector<NumberStep> found;
    for (std::size_t at = part.begin; at < part.end; ++at) {
      std::size_t length = 0;
      if (story.is_number(at)) {
        if (const auto factor = story.factor_at(at, length); factor && length == 1 && !story.is(at, words.multiply)) {
          found.push_back({Step::Factor, at, factor, std::nullopt});
          taken.insert(at);
        }
        continue;
      }
      for (const auto& [name, value] : words.unary)
        if (story.word(at) == name) found.push_back({Step::Factor, at, factor_text(value), std::nullopt});
      // Words that mean multiply are left to the branch below, which gives them a number as
      // operand.
      if (!story.is(at, words.multiply))
        if (const auto factor = story.factor_at(at, length); factor && length == 1)
          found.push_back({Step::Factor, at, factor, std::nullopt});
      const auto add_step = [&](Step step) {
        // "geteilt durch", "multipliziere mal": one step in two words.
        if (!found.empty() && found.back().step == step && found.back().at + 1 == at) return;
        found.push_back({step, at, std::nullopt, std::nullopt});
      };
      if (story.is(at, words.add)) add_step(Step::Add);
      if (story.is(at, words.subtract)) add_step(Step::Subtract);
      if (story.is(at, words.multiply)) add_step(Step::Multiply);
      if (story.is(at, words.divide)) add_step(Step::Divide);
    }
    // Each step takes the nearest free number after it, else before it; "zieh 7 ab" and "durch 4 teile" are one step.
    for (std::size_t step = 0; step < found.size(); ++step) {
      NumberStep& current = found[step];
      if (current.step == Step::Factor) continue;
      for (std::size_t at = current.at + 1; at < part.end && !current.operand; ++at)
        if (story.is_number(at) && !taken.contains(at)) current.operand = at;
      // Looks at `at - 1` so that the unsigned index never drops below the start of the clause.
      for (std::size_t at = current.at; at > part.begin && !current.operand; --at)
        if (story.is_number(at - 1) && !taken.contains(at - 1)) current.operand = at - 1;
      if (current.operand) taken.insert(*current.operand);
    }
    // A second pass, since a later step may hold the number. If "zieh" and "ab" both mean
    // subtract, "zieh" takes the 7 and "ab" is dropped as its repeat. A step without a number and
    // without such a partner ends the reading.
    for (std::size_t step = 0; step < found.size(); ++step) {
      const NumberStep& current = found[step];
      if (current.step != Step::Factor && !current.operand) {
        const bool repeats = std::ranges::any_of(found, [&](const NumberStep& other) {
          return &other != &current && other.step == current.step && other.operand;
        });
        if (repeats) continue;
        return std::nullopt;
      }
      steps.push_back(current);
    }
  }
  if (steps.empty()) return std::nullopt;
  StoryProblem problem;
  for (std::size_t at = 0; at < story.tokens.size(); ++at)
    if (story.is_number(at)) problem.reading.use(story.tokens[at].span);
  if (!result_at) {
    problem.missing = kStoryTexts.text("no_result");
    return problem;
  }
  // A number that no step claimed means part of the story was not understood; giving up is better
  // than an equation that ignores it.
  for (std::size_t at = 0; at < story.tokens.size(); ++at)
    if (story.is_number(at) && at != *result_at && !taken.contains(at)) return std::nullopt;
  std::optional<Term> term = Term::unknown();
  // Steps act on the running value in the order told, without operator precedence: double, then
  // subtract 7, result 25 gives 2x - 7 = 25, so x = 16.
  for (const NumberStep& step : steps) {
    const auto operand = step.operand ? value_of(*story.tokens[*step.operand].number) : step.factor;
    if (!operand || !term) return std::nullopt;
    switch (step.step) {
      case Step::Add: term = plus(*term, *operand); break;
      case Step::Subtract: term = plus(*term, *(Fraction() - *operand)); break;
      case Step::Factor:
      case Step::Multiply: term = times(*term, *operand); break;
      case Step::Divide: {
        const auto inverse = whole(1) / *operand;
        // Without an inverse the term becomes empty, and the reader returns nothing.
        term = inverse ? times(*term, *inverse) : std::nullopt;
        break;
      }
    }
  }
  const auto result = value_of(*story.tokens[*result_at].number);
  if (!term || !result) return std::nullopt;
  const Equation equation{*term, Term::constant(*result)};
  const auto root = equation.root();
  if (!root) {
    problem.missing = kStoryTexts.text("no_total");
    return problem;
  }
  problem.equation = equation.text();
  problem.unknown = kStoryTexts.text("unknown_thought");
  problem.solution = *root;
  // The answer is `x` itself, as 1·x + 0.
  problem.answers.push_back({"", whole(1), Fraction(), "thought"});
  return problem;
}

// ---------------------------------------------------------------------------------------------------------------
// "die summe zweier zahlen ist 100, ihre differenz ist 24".

std::optional<StoryProblem> sum_and_difference(const Story& story) {
  const StoryWords& words = story.words;
  if (!story.has(words.groups)) return std::nullopt;
  std::optional<Fraction> sum, difference;
  StoryProblem problem;
  for (const Story::Placed& number : story.numbers()) {
    const std::size_t at = number.at, clause_begin = number.clause_begin;
    const auto value = value_of(*story.tokens[at].number);
    if (!value) return std::nullopt;
    problem.reading.use(story.tokens[at].span);
    // "zwei zahlen", "zweier zahlen": how many.
    if (at + 1 < story.tokens.size() && story.is(at + 1, words.groups) && *value == whole(2)) continue;
    // Only words before the number in its own clause decide its role.
    bool in_sum = false, in_difference = false;
    for (std::size_t inside = clause_begin; inside < at; ++inside) {
      in_sum = in_sum || story.is(inside, words.together);
      in_difference = in_difference || story.is(inside, words.difference);
    }
    // Difference wins where a clause has both words. A second number for the same role, or one
    // with neither word, ends the reading.
    if (in_difference && !difference)
      difference = value;
    else if (in_sum && !in_difference && !sum)
      sum = value;
    else
      return std::nullopt;
  }
  if (!sum || !difference) return std::nullopt;
  // `x` is the smaller number, so sum 100 and difference 24 give x + (x + 24) = 100, x = 38, and
  // the larger is 62.
  const auto larger = plus(Term::unknown(), *difference);
  const auto both = larger ? plus(Term::unknown(), *larger) : std::nullopt;
  if (!both) return std::nullopt;
  const Equation equation{*both, Term::constant(*sum)};
  const auto root = equation.root();
  if (!root) return std::nullopt;
  problem.equation = equation.text();
  problem.unknown = kStoryTexts.text("unknown_smaller");
  problem.solution = *root;
  problem.answers.push_back({kStoryTexts.text("larger_number"), whole(1), *difference, "count"});
  problem.answers.push_back({kStoryTexts.text("smaller_number"), whole(1), Fraction(), "count"});
  return problem;
}

}  // namespace oxel::story_reading
