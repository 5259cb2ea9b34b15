#include "reading/bill_period.h"

#include "reading/words.h"
#include "support/assets.h"
#include "support/text.h"

namespace oxel {
namespace {

struct PeriodWord {
  std::string word;
  int months = 1;
};
BOOST_DESCRIBE_STRUCT(PeriodWord, (), (word, months))

struct BillPeriodWords {
  std::string comment;
  std::vector<PeriodWord> periods;
  Texts asked_marks;
  std::vector<PeriodWord> asked_words;
};
BOOST_DESCRIBE_STRUCT(BillPeriodWords, (), (comment, periods, asked_marks, asked_words))

const BillPeriodWords& bill_period_words() {
  static const auto words = read_asset<BillPeriodWords>("reading/bill_periods.json");
  return words;
}

}  // namespace

std::optional<BillPeriod> bill_period_in(std::string_view message) {
  const BillPeriodWords& lexicon = bill_period_words();
  const std::vector<Word> tokens = tokens_in(message);
  // Every period named, with whether it stands where a share is asked: the longest is the bill's, the shortest the
  // one asked.
  struct Named {
    int months;
    bool asked;
  };
  std::vector<Named> named;
  BillPeriod found;
  for (std::size_t at = 0; at < tokens.size(); ++at) {
    const std::string& word = tokens[at].folded;
    const auto asked_word = std::ranges::find(lexicon.asked_words, word, &PeriodWord::word);
    if (asked_word != lexicon.asked_words.end()) {
      named.push_back({asked_word->months, true});
      found.reading.use(tokens[at].span);
      continue;
    }
    // "jahresrechnung", "fürs quartal", "im halbjahr": the first period the word holds.
    std::optional<PeriodWord> period;
    std::size_t first = std::string::npos;
    for (const PeriodWord& candidate : lexicon.periods)
      if (const std::size_t where = word.find(candidate.word); where != std::string::npos && where < first) {
        first = where;
        period = candidate;
      }
    if (!period) continue;
    const bool marked = at > 0 && is_one_of(tokens[at - 1].folded, lexicon.asked_marks);
    named.push_back({period->months, marked && first == 0});
    found.reading.use(tokens[at].span);
    if (marked) found.reading.use(tokens[at - 1].span);
  }
  if (named.size() < 2) return std::nullopt;
  const auto [shortest, longest] = std::ranges::minmax_element(named, {}, &Named::months);
  if (shortest->months == longest->months) return std::nullopt;
  for (const Named& period : named)
    if (period.months != shortest->months && period.months != longest->months) return std::nullopt;
  // The period asked for comes last, "pro monat", "monatlich": "miete 850 im monat, was im jahr" asks a longer one,
  // which the readers of periodic amounts multiply.
  if (named.back().months != shortest->months || !named.back().asked) return std::nullopt;
  found.months_given = longest->months;
  found.months_asked = shortest->months;
  return found;
}

}  // namespace oxel
