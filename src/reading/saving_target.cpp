#include "reading/saving_target.h"

#include "reading/number_tokens.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/fraction.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

/// A period saved per, with the stems that name it and its name in a reply: "woche", "wöchentlich", "Wochen".
struct SavingPeriod {
  std::string shown;
  Texts stems;
  Texts asked;
};
BOOST_DESCRIBE_STRUCT(SavingPeriod, (), (shown, stems, asked))

struct SavingWords {
  std::string comment;
  std::vector<SavingPeriod> periods;
  Texts saving;
  Texts targets;
  Texts present;
  Texts months_asked;
  Texts missing_asked;
  Texts still;
  Texts questions;
};
BOOST_DESCRIBE_STRUCT(SavingWords, (),
                      (comment, periods, saving, targets, present, months_asked, missing_asked, still, questions))

const SavingWords& saving_words() {
  static const SavingWords words = read_asset<SavingWords>("reading/saving_words.json");
  return words;
}

/// Whether a word of `stems` stands within `reach` words before or after `at`, not beyond another number or the end
/// of a sentence part.
bool beside(const std::vector<NumberToken>& tokens, std::size_t at, const Texts& stems, std::size_t reach) {
  const auto stops = [&](std::size_t index) {
    return tokens[index].number || is_one_of(tokens[index].folded, {",", ".", ";", "?", "!", "und"});
  };
  for (std::size_t back = 1; back <= reach && back <= at && !stops(at - back); ++back)
    if (is_stem_word(tokens[at - back].folded, stems)) return true;
  for (std::size_t ahead = 1; ahead <= reach && at + ahead < tokens.size() && !stops(at + ahead); ++ahead)
    if (is_stem_word(tokens[at + ahead].folded, stems)) return true;
  return false;
}

}  // namespace

std::optional<PriceQuestion> saving_target_in(std::string_view message) {
  const SavingWords& lexicon = saving_words();
  const std::vector<NumberToken> tokens = number_tokens_in(message);
  const auto has = [&](const Texts& stems) {
    return std::ranges::any_of(
        tokens, [&](const NumberToken& token) { return !token.number && is_stem_word(token.folded, stems); });
  };
  std::vector<std::size_t> numbers;
  for (std::size_t index = 0; index < tokens.size(); ++index)
    if (tokens[index].number) {
      // A rate or a share is no amount saved.
      if (index + 1 < tokens.size() &&
          (tokens[index + 1].folded == "%" || tokens[index + 1].folded.starts_with("prozent")))
        return std::nullopt;
      if (tokens[index].number->spelled && tokens[index].number->spelled->denominator != 1) return std::nullopt;
      numbers.push_back(index);
    }
  if (numbers.size() < 2 || numbers.size() > 3) return std::nullopt;
  // The question: "wann", "wie lange", "wie viele monate", "nach wie vielen wochen", or "wie viel fehlt noch".
  std::optional<std::size_t> asked;
  bool months_asked = false;
  const SavingPeriod* period_asked = nullptr;
  for (std::size_t index = 0; index < tokens.size(); ++index) {
    if (tokens[index].number || !is_stem_word(tokens[index].folded, lexicon.questions)) continue;
    for (std::size_t ahead = index; ahead < tokens.size() && ahead <= index + 3 && !tokens[ahead].number; ++ahead) {
      if (is_one_of(tokens[ahead].folded, lexicon.months_asked) || tokens[ahead].folded == "wann") months_asked = true;
      for (const SavingPeriod& period : lexicon.periods)
        if (is_one_of(tokens[ahead].folded, period.asked)) {
          months_asked = true;
          period_asked = &period;
        }
    }
    if (!asked) asked = index;
  }
  if (!asked) return std::nullopt;
  // "wie viel fehlt", "wie viel muss ich noch sparen".
  const bool missing_asked = !months_asked && std::ranges::any_of(tokens, [&](const NumberToken& token) {
    return is_stem_word(token.folded, lexicon.missing_asked) ||
           (is_one_of(token.folded, lexicon.still) && std::ranges::any_of(tokens, [&](const NumberToken& other) {
              return is_stem_word(other.folded, lexicon.saving) && &other > &token;
            }));
  });
  if (!months_asked && !missing_asked) return std::nullopt;
  // The rate stands beside its period: "im Monat", "pro Woche", "monatlich", "jeden Monat". A question of another
  // period than the rate's ("7,50 pro woche, wie viele monate") is left to others.
  std::optional<std::size_t> rate, target, present;
  const SavingPeriod* period = nullptr;
  for (std::size_t at : numbers)
    for (const SavingPeriod& candidate : lexicon.periods)
      if (beside(tokens, at, candidate.stems, 4) && !rate) {
        rate = at;
        period = &candidate;
      }
  if (months_asked != rate.has_value() || (period_asked && period_asked != period)) return std::nullopt;
  if (!has(lexicon.saving) && !has(lexicon.targets)) return std::nullopt;
  std::vector<std::size_t> rest;
  for (std::size_t at : numbers)
    if (!rate || at != *rate) rest.push_back(at);
  for (std::size_t at : rest) {
    // The amount in the question is the one to reach: "wann habe ich 3000", "nach wie vielen monaten hab ich 900".
    const bool in_question = at > *asked && std::none_of(tokens.begin() + static_cast<std::ptrdiff_t>(*asked),
                                                         tokens.begin() + static_cast<std::ptrdiff_t>(at),
                                                         [](const NumberToken& token) { return token.folded == ","; });
    if (!target && (in_question || beside(tokens, at, lexicon.targets, 3)))
      target = at;
    else if (!present && beside(tokens, at, lexicon.present, 3))
      present = at;
  }
  if (rest.size() == 2 && target && !present) present = rest[0] == *target ? rest[1] : rest[0];
  if (rest.size() == 2 && present && !target) target = rest[0] == *present ? rest[1] : rest[0];
  if (!target || (rest.size() == 2 && !present)) return std::nullopt;
  const auto value = [&](std::size_t at) { return plain_number(tokens[at].number->value); };
  const double have = present ? tokens[*present].number->value : 0;
  if (tokens[*target].number->value <= have) return std::nullopt;
  const std::string gap = present ? fmt::format("({} - {})", value(*target), value(*present)) : value(*target);
  PriceQuestion found;
  if (missing_asked) {
    if (!present) return std::nullopt;
    found.sum = fmt::format("{} - {}", value(*target), value(*present));
  } else {
    // A month begun is a month waited: 1000 at 300 a month takes 4 months.
    const double months = (tokens[*target].number->value - have) / tokens[*rate].number->value;
    found.is_money = false;
    found.unit = period->shown;
    found.sum = fmt::format("{} / {}", gap, value(*rate));
    if (months != std::floor(months)) {
      found.shown = fmt::format("{} / {} ≈ {}, aufgerundet", gap, value(*rate),
                                replace_all(plain_number(round_to(months, 2)), ".", ","));
      found.sum = plain_number(std::ceil(months));
    }
  }
  for (const std::optional<std::size_t>& at : {rate, target, present})
    if (at) found.reading.use(tokens[*at].span);
  // "muss sie sparen", "wie viele wochen noch": the words of saving and of its question were read with the numbers.
  for (const NumberToken& token : tokens)
    if (!token.number &&
        (is_stem_word(token.folded, lexicon.saving) || is_stem_word(token.folded, lexicon.still) ||
         is_stem_word(token.folded, lexicon.months_asked) || (period && is_stem_word(token.folded, period->stems))))
      found.reading.use(token.span);
  return found;
}

}  // namespace oxel
