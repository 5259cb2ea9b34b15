/*
 * Solves stories in which two kinds share a known number of pieces and a known sum, be it the legs
 * of animals or the money in coins and tickets. Both readers gather the kinds with the weight of
 * one piece, read count and total, let asked_kind choose which kind becomes x and leave the
 * equation to two_kinds_equation. The set `used` ties these steps together: it holds the positions
 * of numbers that already have a role, and the reading of the problem is filled from it. An empty
 * result means the story was not read this way; a problem with `missing` set was recognised but
 * can't be solved as told.
 */
#include "reading/story_terms.h"

#include <set>

namespace oxel::story_reading {
namespace {

// Two kinds, how many of them together and what they weigh together: "hühner und kaninchen, 35 köpfe und 94 beine",
// "30 münzen, 1 euro und 2 euro stücke, zusammen 46 euro", "erwachsene 12 €, kinder 5 €, 50 karten für 390 €".

struct Kind {
  // Empty where a number alone tells the kind apart, as with the 5 in "5- und 10-euro-scheine";
  // asked_kind then goes by the weight.
  std::string name;  // folded, as the message names it
  std::string shown;
  Fraction weight;
  std::optional<std::size_t> weight_at;  // the number that gave the weight, if one did
};

/// The answer for `asked` kind, x of it and `count - x` of the other: `weight_a·x + weight_b·(count - x) = total`.
std::optional<StoryProblem> two_kinds_equation(const std::vector<Kind>& kinds, std::size_t asked, const Fraction& count,
                                               const Fraction& total, std::string unknown) {
  // `kinds` must hold exactly two entries, since the other one is found as `1 - asked`; both
  // callers check this before they call.
  const Kind &first = kinds[asked], &second = kinds[1 - asked];
  const auto rest = Fraction() - whole(1);
  if (!rest) return std::nullopt;
  // The other kind is written as -1·x + count, so the equation keeps a single unknown. 35 heads
  // and 94 legs with hens asked for give 2x + 4(35 - x) = 94, so x = 23 and 12 rabbits remain.
  const Term others{*rest, count, sum_text(count) + " - x", true};
  const auto left = times(Term::unknown(), first.weight), right = times(others, second.weight);
  const auto sum = left && right ? plus(*left, *right) : std::nullopt;
  if (!sum) return std::nullopt;
  const Equation equation{*sum, Term::constant(total)};
  StoryProblem problem;
  const auto root = equation.root();
  const auto other = root ? count - *root : std::nullopt;
  // Animals and coins can't be split or negative, so both counts must be whole and at least zero.
  // With 93 legs instead of 94, x would be 23.5, and the reply gets a text saying so instead of an
  // equation.
  if (!root || !other || !root->is_whole() || root->numerator() < 0 || other->numerator() < 0 || !other->is_whole()) {
    problem.missing = kStoryTexts.text("no_whole_count");
    return problem;
  }
  problem.equation = equation.text();
  problem.unknown = std::move(unknown);
  problem.solution = *root;
  // An answer is stored as a factor of x and an offset: 1·x + 0 for the asked kind, -1·x + count
  // for the other. With x = 23 and 35 heads that gives 23 and 12.
  problem.answers.push_back({first.shown, whole(1), Fraction(), "count"});
  problem.answers.push_back({second.shown, *rest, count, "count"});
  return problem;
}

/// Which kind the question names: "wie viele kaninchen", "wie viele 2 euro münzen", "wie viele zehner".
std::size_t asked_kind(const Story& story, const std::vector<Kind>& kinds, std::optional<std::size_t> question,
                       std::set<std::size_t>& used) {
  if (!question) return 0;
  // The search ends with the question's own part of the sentence, and the earliest word or number
  // that fits a kind decides.
  for (std::size_t at = *question; at < story.tokens.size() && !story.is_stop(at); ++at) {
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
      // A number can name a kind only if that kind took its weight from a number in the message.
      // "50 cent" is scaled to 1/2 first, because weights of money are kept in euros.
      if (story.is_number(at) && kinds[kind].weight_at) {
        const auto value = value_of(*story.tokens[at].number);
        const auto scale = at + 1 < story.tokens.size() && story.is(at + 1, {"cent", "ct"}) ? Fraction::of(1, 100)
                                                                                            : Fraction::of(1, 1);
        if (value && scale && *value * *scale == kinds[kind].weight) {
          // The number in the question repeats a weight; marking it here lets the caller count it
          // as read.
          used.insert(at);
          return kind;
        }
      }
      if (story.is_number(at) || kinds[kind].name.empty()) continue;
      const std::string& word = story.word(at);
      // Two forms or synonyms of one animal count as the same when a single entry of the word list
      // holds both.
      const bool same_animal = std::ranges::any_of(story.words.kinds.legged, [&](const LeggedKind& legged) {
        return is_one_of(word, legged.words) && is_one_of(kinds[kind].name, legged.words);
      });
      // A longer word may begin with the name, as "kinderkarten" does with "kinder". Names of
      // three letters or fewer must match in full, because short beginnings would fit too many
      // words.
      if (word == kinds[kind].name || same_animal ||
          (word.starts_with(kinds[kind].name) && kinds[kind].name.size() > 3))
        return kind;
    }
    // Words that carry a value of their own, such as "zehner", are compared by weight, so they
    // find a kind that has no name.
    for (const auto& [note, value] : story.words.kinds.notes)
      if (!story.is_number(at) && story.word(at) == note)
        for (std::size_t kind = 0; kind < kinds.size(); ++kind)
          if (factor_text(value) == kinds[kind].weight) return kind;
  }
  // Where the question names neither kind, the one mentioned first becomes x; the other is still
  // answered from the remainder.
  return 0;
}

}  // namespace

// Goes over the tokens in turn for the kinds, for the two totals and for the numbers to report.
// The kinds come first, because the legs of a single animal must be in `used` before a number
// beside a leg word can be taken as the sum.
std::optional<StoryProblem> legs_of_animals(const Story& story) {
  const StoryWords& words = story.words;
  if (!story.has(words.kinds.legs_words)) return std::nullopt;
  std::vector<Kind> kinds;
  std::set<std::size_t> used;
  for (std::size_t at = 0; at < story.tokens.size(); ++at) {
    if (story.is_number(at)) continue;
    for (const LeggedKind& legged : words.kinds.legged) {
      if (!is_one_of(story.word(at), legged.words)) continue;
      // The same kind named again, perhaps in another form: "spinnen und käfer ... spinnen haben 8 beine".
      auto known = std::ranges::find_if(
          kinds, [&](const Kind& kind) { return kind.name == story.word(at) || is_one_of(kind.name, legged.words); });
      if (known == kinds.end()) {
        // The word list gives the usual number of legs; a number in the message may replace it
        // just below.
        kinds.push_back({story.word(at), story.typed(at), *factor_text(legged.legs), std::nullopt});
        known = kinds.end() - 1;
      }
      // "hocker mit 3 beinen", "spinnen haben 8 beine", "käfer 6".
      for (std::size_t ahead = at + 1; ahead < story.tokens.size() && ahead <= at + 3 && !story.is_stop(ahead); ++ahead)
        if (story.is_number(ahead)) {
          // The number belongs to the animal only if it ends its part of the sentence or a leg
          // word follows. In "käfer 6" it does the former, in "hocker mit 3 beinen" the latter.
          const bool legs_after = ahead + 1 >= story.tokens.size() || story.is_stop(ahead + 1) ||
                                  story.is(ahead + 1, words.kinds.legs_words);
          // The first number told for a kind stays; a later one doesn't overwrite it.
          if (legs_after && !known->weight_at) {
            if (const auto value = value_of(*story.tokens[ahead].number)) {
              known->weight = *value;
              known->weight_at = ahead;
              used.insert(ahead);
            }
          }
          // Only the nearest number is tried, so a number further on can't be tied to this animal
          // across another one.
          break;
        }
    }
  }
  if (kinds.size() != 2) return std::nullopt;
  std::optional<Fraction> count, legs;
  // Stops one token early because each role is told by the word after the number. The first
  // fitting number wins for both count and legs.
  for (std::size_t at = 0; at + 1 < story.tokens.size(); ++at) {
    if (!story.is_number(at) || used.contains(at)) continue;
    const auto value = value_of(*story.tokens[at].number);
    if (!value) return std::nullopt;
    if (story.is(at + 1, words.kinds.legs_words) && !legs) {
      legs = value;
      used.insert(at);
    } else if ((story.is(at + 1, words.kinds.heads_words) || story.is(at + 1, words.kinds.pieces)) && !count) {
      count = value;
      used.insert(at);
    }
  }
  const auto question = question_start(story);
  // Has to run before the reading is filled, since it may add the question's number to `used`.
  const std::size_t asked = asked_kind(story, kinds, question, used);
  StoryProblem problem;
  for (std::size_t at = 0; at < story.tokens.size(); ++at)
    if (story.is_number(at) && used.contains(at)) problem.reading.use(story.tokens[at].span);
  // With two animals known but a total absent, all numbers are marked as read and the reply names
  // what is lacking. If both are absent, it is the count that gets named.
  if (!count || !legs) {
    for (std::size_t at = 0; at < story.tokens.size(); ++at)
      if (story.is_number(at)) problem.reading.use(story.tokens[at].span);
    problem.missing = kStoryTexts.text(!count ? "no_count" : "no_legs");
    return problem;
  }
  auto found = two_kinds_equation(kinds, asked, *count, *legs, kStoryTexts.fill("unknown_kind", kinds[asked].shown));
  // Also applies to a result without a whole solution, so that reply too knows which numbers were
  // understood.
  if (found) found->reading = problem.reading;
  return found;
}

// Takes the numbers in order and gives each a role: the total, the value of a kind, a value still
// waiting for its unit, or the count. A number that fits none of them stays out of `used`.
std::optional<StoryProblem> coins_of_two_kinds(const Story& story) {
  const StoryWords& words = story.words;
  if (!story.has(words.kinds.pieces) && !story.has({"erwachsene", "kinder"})) return std::nullopt;
  // Gives the factor that turns the number before it into euros. A hyphen is stepped over, so
  // "10-euro" works like "10 euro"; the first other token decides.
  const auto currency_after = [&](std::size_t at) -> std::optional<Fraction> {
    for (std::size_t ahead = at + 1; ahead < story.tokens.size() && ahead <= at + 2; ++ahead) {
      if (story.word(ahead) == "-") continue;
      for (const auto& [name, scale] : words.kinds.currencies)
        if (!story.is_number(ahead) && story.word(ahead) == name) return factor_text(scale);
      return std::nullopt;
    }
    return std::nullopt;
  };
  std::vector<Kind> kinds;
  std::optional<Fraction> count, total;
  std::set<std::size_t> used;
  std::vector<std::size_t> pending;  // "5- und 10-euro-scheine": the 5 takes the unit of the 10
  for (const Story::Placed& number : story.numbers()) {
    const std::size_t at = number.at, clause_begin = number.clause_begin;
    const auto value = value_of(*story.tokens[at].number);
    if (!value) return std::nullopt;
    std::size_t clause_end = at;
    while (clause_end < story.tokens.size() && !story.is_stop(clause_end)) ++clause_end;
    // The total word may stand before or after the number, so the whole part of the sentence is
    // searched.
    const bool in_total_clause = std::ranges::any_of(std::views::iota(clause_begin, clause_end),
                                                     [&](std::size_t i) { return story.is(i, words.kinds.totals); });
    if (const auto scale = currency_after(at)) {
      const auto amount = *value * *scale;
      if (!amount) return std::nullopt;
      if (in_total_clause && !total && (kinds.size() >= 2 || !pending.empty() || at > clause_begin + 0)) {
        // The total stands in its own part of the sentence with "zusammen", "insgesamt", "wert", "für".
        bool denominations_here = false;
        for (std::size_t i = clause_begin; i < clause_end; ++i)
          if (i != at && story.is_number(i) && currency_after(i)) denominations_here = true;
        // Another amount of money in the same part means that values of pieces are being listed,
        // so this number is read as a kind. In "50 karten für 390 €" the 50 has no currency, and
        // 390 becomes the total.
        if (!denominations_here) {
          total = amount;
          used.insert(at);
          continue;
        }
      }
      // Waiting numbers go in ahead of the current one, which keeps the kinds in the order of the
      // message; that order matters because the first kind is asked_kind's fallback.
      for (const std::size_t waiting : pending) {
        const auto earlier = value_of(*story.tokens[waiting].number);
        const auto scaled = earlier ? *earlier * *scale : std::nullopt;
        if (!scaled) return std::nullopt;
        kinds.push_back({"", sum_text(*scaled), *scaled, waiting});
        used.insert(waiting);
      }
      pending.clear();
      // "erwachsene 12 €": named by the word before it.
      std::string name, shown;
      // The test for `clause_begin` comes first, as it keeps `at - 1` inside this part and from
      // running below zero.
      if (at > clause_begin && !story.is_number(at - 1) && story.word(at - 1).size() > 2 &&
          std::ranges::all_of(story.word(at - 1), [](char c) { return c >= 'a' && c <= 'z'; }) &&
          !story.is(at - 1, words.not_names) && !story.is(at - 1, words.splits) &&
          !story.is(at - 1, words.kinds.totals)) {
        name = story.word(at - 1);
        shown = story.typed(at - 1);
      }
      const std::string unit = *scale == *Fraction::of(1, 100) ? " ct" : " €";
      // Without a name the kind is shown by its value as typed, with a decimal comma and its own
      // unit, while the weight is in euros: "50 ct" is shown for a weight of 1/2.
      kinds.push_back({name, shown.empty() ? replace_all(sum_text(*value), ".", ",") + unit : shown, *amount, at});
      used.insert(at);
      continue;
    }
    if (at + 1 < story.tokens.size() && story.word(at + 1) == "-") {
      pending.push_back(at);
      continue;
    }
    if (at + 1 < story.tokens.size() && story.is(at + 1, words.kinds.pieces) && !count) {
      count = value;
      used.insert(at);
      continue;
    }
  }
  // A kind named twice ("2 euro stücke ... wie viele 2 euro münzen") is the question's, not a third kind.
  const auto question = question_start(story);
  // Kinds are merged by weight, so a value told twice counts once and two kinds of equal weight
  // can't reach the equation, where x would cancel out.
  std::vector<Kind> distinct;
  for (const Kind& kind : kinds) {
    if (question && kind.weight_at && *kind.weight_at > *question) continue;
    if (std::ranges::none_of(distinct, [&](const Kind& other) { return other.weight == kind.weight; }))
      distinct.push_back(kind);
  }
  if (distinct.size() != 2) return std::nullopt;
  // Numbers of the question lose their mark here; asked_kind restores it for the one that it
  // matches to a kind. That is why this loop must come before that call.
  for (const Kind& kind : kinds)
    if (question && kind.weight_at && *kind.weight_at > *question) used.erase(*kind.weight_at);
  const std::size_t asked = asked_kind(story, distinct, question, used);
  StoryProblem problem;
  for (std::size_t at = 0; at < story.tokens.size(); ++at)
    if (story.is_number(at) && used.contains(at)) problem.reading.use(story.tokens[at].span);
  if (!count || !total) {
    // Only a story of coins, notes or tickets is told where something is missing; "4 stück für 3 €" is a price.
    if (!story.has(words.kinds.coins)) return std::nullopt;
    for (std::size_t at = 0; at < story.tokens.size(); ++at)
      if (story.is_number(at)) problem.reading.use(story.tokens[at].span);
    problem.missing = kStoryTexts.text(!count ? "no_count" : "no_value");
    return problem;
  }
  // For 50 tickets worth 390 € at 12 € and 5 €, 12x + 5(50 - x) = 390 gives x = 20 adults, which
  // leaves 30 children.
  auto found =
      two_kinds_equation(distinct, asked, *count, *total, kStoryTexts.fill("unknown_kind", distinct[asked].shown));
  if (found) found->reading = problem.reading;
  return found;
}

}  // namespace oxel::story_reading
