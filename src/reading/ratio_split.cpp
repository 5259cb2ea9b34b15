#include "reading/ratio_split.h"

#include <algorithm>

#include <fmt/format.h>

#include "reading/number_tokens.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

const TextCatalogue kRatioTexts("reading/texts.txt");

struct RatioWords {
  std::string comment;
  Texts ratio;
  Texts separators;
  Texts splits;
  Texts money;
};
BOOST_DESCRIBE_STRUCT(RatioWords, (), (comment, ratio, separators, splits, money))

const RatioWords& ratio_words() {
  static const auto words = read_asset<RatioWords>("reading/ratio_words.json");
  return words;
}

/// The numbers of a ratio as typed, "5 zu 3" or "2:3:5": the token of each number, and the separators between.
struct Ratio {
  std::vector<std::size_t> parts;
  std::vector<std::size_t> separators;
};

std::optional<Ratio> ratio_from(const std::vector<NumberToken>& tokens, std::size_t at) {
  const RatioWords& lexicon = ratio_words();
  Ratio ratio;
  if (!tokens[at].number) return std::nullopt;
  ratio.parts.push_back(at);
  while (at + 2 < tokens.size() && !tokens[at + 1].number && is_one_of(tokens[at + 1].folded, lexicon.separators) &&
         tokens[at + 2].number) {
    ratio.separators.push_back(at + 1);
    ratio.parts.push_back(at + 2);
    at += 2;
  }
  if (ratio.parts.size() < 2) return std::nullopt;
  for (const std::size_t part : ratio.parts)
    if (tokens[part].number->value <= 0) return std::nullopt;
  return ratio;
}

}  // namespace

std::optional<PriceQuestion> ratio_split_in(std::string_view message) {
  const RatioWords& lexicon = ratio_words();
  const std::vector<NumberToken> tokens = number_tokens_in(message);
  const auto named = std::ranges::find_if(
      tokens, [&](const NumberToken& token) { return !token.number && begins_with_any(token.folded, lexicon.ratio); });
  const auto split = std::ranges::find_if(
      tokens, [&](const NumberToken& token) { return !token.number && begins_with_any(token.folded, lexicon.splits); });
  if (named == tokens.end() || split == tokens.end()) return std::nullopt;
  PriceQuestion found;
  found.reading.use(named->span);
  found.reading.use(split->span);
  // "im verhältnis 5 zu 3", "im verhältnis von 2:3:5": the ratio follows its word.
  std::optional<Ratio> ratio;
  for (std::size_t at = static_cast<std::size_t>(named - tokens.begin()) + 1;
       !ratio && at < tokens.size() && at <= static_cast<std::size_t>(named - tokens.begin()) + 3; ++at)
    ratio = ratio_from(tokens, at);
  if (!ratio) {
    found.missing = kRatioTexts.text("ratio_missing");
    return found;
  }
  std::vector<std::size_t> wholes;
  for (std::size_t at = 0; at < tokens.size(); ++at)
    if (tokens[at].number && std::ranges::find(ratio->parts, at) == ratio->parts.end()) wholes.push_back(at);
  Texts shown;
  for (const std::size_t part : ratio->parts) shown.push_back(std::string(tokens[part].span.in(message)));
  if (wholes.empty()) {
    found.missing = kRatioTexts.fill("ratio_whole_missing", join(shown, " : "));
    return found;
  }
  if (wholes.size() > 1) {
    found.missing = kRatioTexts.text("ratio_too_many");
    return found;
  }
  const NumberToken& whole = tokens[wholes.front()];
  const auto is_money_at = [&](std::size_t at) {
    return at < tokens.size() && !tokens[at].number && is_one_of(tokens[at].folded, lexicon.money);
  };
  found.is_money = is_money_at(wholes.front() + 1) || (wholes.front() > 0 && is_money_at(wholes.front() - 1));
  if (!found.is_money) {
    if (const auto unit = unit_behind(message, whole.span)) {
      found.unit = unit->symbol;
      found.reading.use(unit->span);
    }
  } else {
    found.reading.use(tokens[is_money_at(wholes.front() + 1) ? wholes.front() + 1 : wholes.front() - 1].span);
  }
  Texts values;
  for (const std::size_t part : ratio->parts) values.push_back(plain_number(tokens[part].number->value));
  const std::string total = plain_number(whole.number->value);
  const std::string sum_of_parts = join(values, " + ");
  double parts_in_all = 0;
  for (const std::size_t part : ratio->parts) parts_in_all += tokens[part].number->value;
  for (std::size_t index = 0; index < values.size(); ++index) {
    AskedValue part{kRatioTexts.fill("ratio_part", replace_all(values[index], ".", ","),
                                     replace_all(plain_number(parts_in_all), ".", ",")),
                    fmt::format("{} * {} / ({})", total, values[index], sum_of_parts)};
    if (index == 0) {
      found.label = std::move(part.label);
      found.sum = std::move(part.sum);
    } else {
      found.also.push_back(std::move(part));
    }
  }
  found.reading.use(whole.span);
  for (const std::size_t part : ratio->parts) found.reading.use(tokens[part].span);
  for (const std::size_t separator : ratio->separators) found.reading.use(tokens[separator].span);
  return found;
}

}  // namespace oxel
