/*
 * Finds one percentage on top of a size by looking for a number with a percent word right behind
 * it and an allowance word close by. It gives back the percent, the spans of the words it used,
 * and the text for the reply.
 */
#include "reading/allowance.h"

#include "support/assets.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

struct AllowanceWords {
  std::string comment;
  Texts allowances;
  Texts percent_words;
  Texts joiners;
  std::size_t reach = 2;
};
BOOST_DESCRIBE_STRUCT(AllowanceWords, (), (comment, allowances, percent_words, joiners, reach))

const AllowanceWords& allowance_words() {
  static const AllowanceWords words = read_asset<AllowanceWords>("reading/allowance_words.json");
  return words;
}

}  // namespace

std::optional<AllowanceAsked> allowance_asked(std::string_view message) {
  const AllowanceWords& lexicon = allowance_words();
  const std::vector<Word> tokens = tokens_in(message);
  std::optional<AllowanceAsked> found;
  for (std::size_t index = 0; index + 1 < tokens.size(); ++index) {
    const auto percent = parse_real(replace_all(tokens[index].folded, ",", "."));
    if (!percent || *percent <= 0 || *percent > 100 || !is_one_of(tokens[index + 1].folded, lexicon.percent_words))
      continue;
    // "10 % Verschnitt", "Verschnitt 10 %", "8 % mehr".
    const std::size_t first = index >= lexicon.reach ? index - lexicon.reach : 0;
    // The window is `reach` tokens before the number and as many behind the percent word: with a
    // reach of 2 and the number at 5, tokens 3, 4, 7 and 8 are searched.
    const std::size_t last = std::min(tokens.size(), index + 2 + lexicon.reach);
    std::optional<std::size_t> named;
    for (std::size_t at = first; at < last && !named; ++at)
      if (at != index && at != index + 1 && is_one_of(tokens[at].folded, lexicon.allowances)) named = at;
    // Another percentage, such as a tax, has no such word near it and is passed over.
    if (!named) continue;
    // Two shares on top of each other are more than this reader knows.
    if (found) return std::nullopt;
    found = AllowanceAsked{
        .percent = *percent,
        .words = {tokens[index].span, tokens[index + 1].span, tokens[*named].span},
        .shown = fmt::format("{} % {}", replace_all(tokens[index].folded, ".", ","),
                             std::string(message.substr(tokens[*named].span.begin,
                                                        tokens[*named].span.end - tokens[*named].span.begin)))};
    // Joining words inside the window are handed back as part of the share too.
    for (std::size_t at = first; at < last; ++at)
      if (is_one_of(tokens[at].folded, lexicon.joiners)) found->words.push_back(tokens[at].span);
  }
  return found;
}

}  // namespace oxel
