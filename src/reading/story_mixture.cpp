/*
 * Reads amounts and rates, in percent or in price per unit, into a list of parts and solves one of
 * three mixtures from them. Which of the three applies depends on the number of parts and on which
 * of them lack an amount or a rate, so the order of the list carries meaning. Amounts are
 * calculated in kg or l throughout and turned back into the unit of the message only for the
 * answers. A number that has no place in such a story ends the attempt with an empty result.
 */
#include "reading/story_terms.h"

namespace oxel::story_reading {

// Mixtures: "3 liter saft mit 20 % und 2 liter mit 45 %", "kaffee zu 8 € und zu 12 € je kg, 10 kg zu 9,60 €",
// "wieviel wasser zu 2 liter 40%igem alkohol, damit er 25 % hat".

std::optional<StoryProblem> mixture_of_two(const Story& story) {
  const MixtureWords& words = story.words.mixture;
  const bool mixes = story.has_stem(words.mixing) || story.has(words.water);
  if (!mixes && !story.has(words.percent)) return std::nullopt;
  // A part without an amount is one whose quantity is sought, or the wanted mixture when water is
  // added.
  struct Part {
    std::optional<Fraction> amount;  // in kg or l
    std::optional<std::size_t> amount_at;
    std::optional<Fraction> rate;  // percent, or € per kg or l
    std::optional<std::size_t> rate_at;
  };
  std::vector<Part> parts;
  std::string unit, shown_unit;  // "l", and the unit the message counts in: "ml"
  // How much of a kg or l one shown unit holds; answers are divided by it.
  Fraction shown_scale = whole(1);
  bool by_price = false, by_percent = false;
  std::vector<std::size_t> asked_numbers;
  const auto question = question_start(story);
  StoryProblem problem;
  // Gives an empty string past the end or for a number, so the lookups of following words need no
  // bounds checks.
  const auto word_at = [&](std::size_t index) -> std::string {
    return index < story.tokens.size() && !story.is_number(index) ? story.word(index) : std::string();
  };
  for (const Story::Placed& number : story.numbers()) {
    const std::size_t at = number.at, clause_begin = number.clause_begin;
    const auto value = value_of(*story.tokens[at].number);
    if (!value) return std::nullopt;
    problem.reading.use(story.tokens[at].span);
    const bool percent = is_one_of(word_at(at + 1), words.percent);
    const bool price = is_one_of(word_at(at + 1), words.money) && is_one_of(word_at(at + 2), words.per);
    if (percent || price) {
      // A share and a price can't stand in one equation, so a message with both is given up.
      if ((percent && by_price) || (price && by_percent)) return std::nullopt;
      by_percent = by_percent || percent;
      by_price = by_price || price;
      // "wieviel ml von der 10%igen"; where the message begins with its question, the story stands in it.
      if (question && *question > 0 && at > *question) {
        // Kept out of `parts`, where it would look like a further ingredient; it serves later to
        // tell which of two rates is asked for.
        asked_numbers.push_back(at);
        continue;
      }
      // With the nearest amount before it in the same part of the sentence that has no rate yet.
      auto part = std::find_if(parts.rbegin(), parts.rend(),
                               [&](const Part& p) { return p.amount_at && !p.rate && *p.amount_at >= clause_begin; });
      // Failing that, the last part may take the rate across a break in the sentence, provided it
      // has an amount and no rate.
      if (part == parts.rend() && !parts.empty() && !parts.back().rate && parts.back().amount) part = parts.rbegin();
      if (part != parts.rend() && !part->rate) {
        part->rate = value;
        part->rate_at = at;
      } else {
        parts.push_back({std::nullopt, std::nullopt, value, at});
      }
      continue;
    }
    const Texts* amount_unit = nullptr;
    for (const Texts& entry : words.amount_units)
      if (entry.size() == 3 && word_at(at + 1) == entry[0]) amount_unit = &entry;
    // A number without a known unit might change the sum, so the story is left alone instead of
    // solved without it.
    if (!amount_unit) return std::nullopt;
    // Kilograms and litres can't be added, so all amounts must share one base unit.
    if (!unit.empty() && unit != (*amount_unit)[1]) return std::nullopt;
    unit = (*amount_unit)[1];
    const auto scale = factor_text((*amount_unit)[2]);
    const auto amount = scale ? *value * *scale : std::nullopt;
    if (!amount) return std::nullopt;
    // "was kostet 1 kg der mischung": the amount the question is about.
    if (question && *question > 0 && at > *question) continue;
    if (shown_unit.empty() || parts.empty()) {
      shown_unit = (*amount_unit)[0] == "liter" ? "l" : (*amount_unit)[0] == "kilo" ? "kg" : (*amount_unit)[0];
      shown_scale = *scale;
    }
    // An amount opens a new part and doesn't join a rate told before it. This is how the finished
    // mixture, "10 kg zu 9,60 €", comes to stand third after two bare rates.
    parts.push_back({amount, at, std::nullopt, std::nullopt});
  }
  // "wieviel ml von der 10%igen": the unit of the question.
  if (question && *question > 0)
    for (std::size_t at = *question; at < story.tokens.size(); ++at)
      for (const Texts& entry : words.amount_units)
        if (entry.size() == 3 && word_at(at) == entry[0] && entry[1] == unit) {
          // Overrides the unit of the story; if the question names several units that fit, the
          // last one stays.
          shown_unit = entry[0] == "liter" ? "l" : entry[0] == "kilo" ? "kg" : entry[0];
          shown_scale = factor_text(entry[2]).value_or(whole(1));
        }
  if (!by_price && !by_percent) return std::nullopt;
  const bool water = story.has(words.water);
  if (parts.empty()) return std::nullopt;
  // Water is a part with rate 0 in second place, where both of the three-part cases below expect
  // it. The insertion needs at least one part, hence the check for an empty list before it.
  if (water && by_percent) parts.insert(parts.begin() + 1, Part{std::nullopt, std::nullopt, Fraction(), std::nullopt});
  // A percent sign alone is weak evidence of a mixture, so without a word for mixing or water
  // exactly two parts are required.
  if (!mixes && parts.size() != 2) return std::nullopt;
  const std::string rate_unit = by_percent ? "%" : "€ je " + unit;
  const auto text = [](const Fraction& value) { return sum_text(value); };
  // Scales factor and offset alike, leaving the equation in kg or l. With ml as the shown unit, x
  // = 0.25 l has the factor 1000 and is shown as 250 ml.
  const auto in_shown = [&](const Fraction& per_x, const Fraction& offset, std::string who, std::string key) {
    const auto a = per_x / shown_scale, b = offset / shown_scale;
    if (a && b) problem.answers.push_back({std::move(who), *a, *b, std::move(key), shown_unit});
  };
  // Two known parts: the rate of the mixture.
  if (parts.size() == 2 && parts[0].amount && parts[0].rate && parts[1].amount && parts[1].rate) {
    // 3 l with 20 % and 2 l with 45 % give 5x = 3·20 + 2·45 = 150, so x = 30. Percentages stay
    // undivided by 100, since the factor is the same on both sides.
    const auto total = *parts[0].amount + *parts[1].amount;
    const auto first = *parts[0].amount * *parts[0].rate, second = *parts[1].amount * *parts[1].rate;
    const auto both = first && second ? *first + *second : std::nullopt;
    const auto left = total ? times(Term::unknown(), *total) : std::nullopt;
    if (!both || !left) return std::nullopt;
    const Term right{Fraction(), *both,
                     fmt::format("{}*{} + {}*{}", text(*parts[0].amount), text(*parts[0].rate), text(*parts[1].amount),
                                 text(*parts[1].rate)),
                     true};
    // Keeps the calculated factor 5 but writes it as (3 + 2), so the reader sees where it comes
    // from.
    const Term mixed{left->a, left->b, fmt::format("({} + {})*x", text(*parts[0].amount), text(*parts[1].amount)),
                     false};
    const Equation equation{mixed, right};
    const auto root = equation.root();
    if (!root) return std::nullopt;
    problem.equation = equation.text();
    problem.unknown = kStoryTexts.text(by_percent ? "unknown_mixed_share" : "unknown_mixed_price");
    problem.solution = *root;
    problem.answers.push_back({"", whole(1), Fraction(), by_price ? "mixed_price" : "mixed_rate", rate_unit});
    return problem;
  }
  // Two rates and the mixture: how much of each.
  if (parts.size() == 3 && !parts[0].amount && parts[0].rate && !parts[1].amount && parts[1].rate && parts[2].amount &&
      parts[2].rate) {
    std::size_t asked = 0;
    for (const std::size_t at : asked_numbers)
      for (std::size_t index = 0; index < 2; ++index)
        if (value_of(*story.tokens[at].number) == parts[index].rate) asked = index;
    // Words for cheaper or dearer outrank a rate found in the question and the fallback to the
    // first part.
    if (story.has(words.cheaper)) asked = parts[0].rate->to_double() <= parts[1].rate->to_double() ? 0 : 1;
    if (story.has(words.dearer)) asked = parts[0].rate->to_double() > parts[1].rate->to_double() ? 0 : 1;
    const Fraction &mine = *parts[asked].rate, &other = *parts[1 - asked].rate, &total = *parts[2].amount;
    const auto rest = Fraction() - whole(1);
    const Term others{*rest, total, text(total) + " - x", true};
    // x is the amount of the asked part and total - x that of the other. For 10 kg at 9.60 € from
    // 8 € and 12 €, 8x + 12(10 - x) = 96 gives 6 kg and 4 kg.
    const auto left = times(Term::unknown(), mine), right = times(others, other);
    const auto sum = left && right ? plus(*left, *right) : std::nullopt;
    const auto worth = total * *parts[2].rate;
    if (!sum || !worth) return std::nullopt;
    const Equation equation{*sum, Term{Fraction(), *worth, text(*parts[2].rate) + "*" + text(total), false}};
    const auto root = equation.root();
    const auto left_over = root ? total - *root : std::nullopt;
    // A negative amount means the wanted rate lies outside the two given: at 13 € per kg the same
    // coffees would need x = -2.5. Fractions are fine here, unlike with counted pieces.
    if (!root || !left_over || root->numerator() < 0 || left_over->numerator() < 0) {
      problem.missing = kStoryTexts.text("no_such_mixture");
      return problem;
    }
    problem.equation = equation.text();
    problem.unknown = kStoryTexts.fill("unknown_of_rate", replace_all(text(mine), ".", ","), rate_unit);
    problem.solution = *root;
    in_shown(whole(1), Fraction(), replace_all(text(mine), ".", ",") + " " + rate_unit, "part_amount");
    in_shown(*rest, total, replace_all(text(other), ".", ",") + " " + rate_unit, "part_amount");
    return problem;
  }
  // One part, water added, the rate wanted: how much water.
  if (water && parts.size() == 3 && parts[0].amount && parts[0].rate && !parts[1].amount && parts[2].rate &&
      !parts[2].amount) {
    // Water adds volume but nothing dissolved, so the product of amount and rate stays the same. 2
    // l with 40 % thinned to 25 % give 2·40 = 25(2 + x), so x = 1.2 l.
    const auto solute = *parts[0].amount * *parts[0].rate;
    const auto grown = plus(Term::constant(*parts[0].amount), Term::unknown());
    const auto diluted = grown ? times(*grown, *parts[2].rate) : std::nullopt;
    if (!solute || !diluted) return std::nullopt;
    const Equation equation{Term{Fraction(), *solute, text(*parts[0].amount) + "*" + text(*parts[0].rate), false},
                            *diluted};
    const auto root = equation.root();
    // Water can't raise the rate: asking for 50 % from 40 % makes x negative, and the reply says
    // that there is no such mixture.
    if (!root || root->numerator() < 0) {
      problem.missing = kStoryTexts.text("no_such_mixture");
      return problem;
    }
    problem.equation = equation.text();
    problem.unknown = kStoryTexts.text("unknown_water");
    problem.solution = *root;
    in_shown(whole(1), Fraction(), kStoryTexts.text("water"), "part_amount");
    return problem;
  }
  // Parts that fit none of the three cases are not guessed at.
  return std::nullopt;
}

}  // namespace oxel::story_reading
