#include "reading/ratio_split.h"

#include <algorithm>

#include <fmt/format.h>

#include "reading/number_tokens.h"
#include "reading/reading.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

const TextCatalogue kRatioTexts("reading/texts.txt");

/// "wir haben 90 qm von 600 qm, was ist unser anteil": a cost shared by the part of a whole that one has.
struct PartOfWholeWords {
  Texts of;
  Texts asked;
  Texts asking;
  Texts not_a_cost;
  Texts per;
  /// "im jahr", "monatlich": a period by the stem of its word, and how many months it holds.
  std::vector<std::pair<std::string, int>> periods;
};
BOOST_DESCRIBE_STRUCT(PartOfWholeWords, (), (of, asked, asking, not_a_cost, per, periods))

struct RatioWords {
  std::string comment;
  Texts ratio;
  Texts separators;
  Texts splits;
  Texts money;
  /// "doppelt so viel wie", "dreimal so viel wie": the word and how many times.
  std::vector<std::pair<std::string, double>> times;
  /// "zu dritt": how many share.
  std::vector<std::pair<std::string, int>> groups;
  /// "wie die anderen": all but the one named.
  Texts others;
  Texts group_one;
  /// "zusammen 200 euro", "teilen", "wie viel zahlt jeder": the number is the whole that is shared.
  Texts shared_whole;
  PartOfWholeWords part_of_whole;
};
BOOST_DESCRIBE_STRUCT(RatioWords, (),
                      (comment, ratio, separators, splits, money, times, groups, others, group_one, shared_whole,
                       part_of_whole))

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

std::string capitalized(std::string_view word) {
  if (word.empty()) return {};
  std::string shown(word);
  if (shown.front() >= 'a' && shown.front() <= 'z') shown.front() = static_cast<char>(shown.front() - 'a' + 'A');
  return shown;
}

/// "anna kriegt doppelt so viel wie ben", "wir sind zu dritt, einer zahlt doppelt so viel wie die anderen": a whole
/// shared where one gets a multiple of what the other or each of the others gets.
std::optional<PriceQuestion> multiple_split(std::string_view message, const std::vector<NumberToken>& tokens) {
  const RatioWords& lexicon = ratio_words();
  std::optional<std::size_t> so;
  for (std::size_t at = 1; at + 3 < tokens.size(); ++at)
    if (tokens[at].folded == "so" && tokens[at + 1].folded == "viel" && tokens[at + 2].folded == "wie") so = at;
  // "du hast 20 euro, wie viel hab ich" gives a part, not the whole.
  const auto shared = std::ranges::find_if(tokens, [&](const NumberToken& token) {
    return !token.number && begins_with_any(token.folded, lexicon.shared_whole);
  });
  if (!so || shared == tokens.end()) return std::nullopt;
  // The multiple right before "so viel": "doppelt", "dreimal", "3 mal".
  std::optional<double> times;
  std::size_t multiple_at = *so - 1;
  std::optional<std::size_t> times_number;
  for (const auto& [word, value] : lexicon.times)
    if (tokens[multiple_at].folded == word) times = value;
  // "dreimal", "halb": a multiple spelled as a number word.
  if (tokens[multiple_at].number && tokens[multiple_at].number->spelled) {
    if (!times) times = tokens[multiple_at].number->value;
    times_number = multiple_at;
  }
  if (!times && tokens[multiple_at].folded == "mal" && multiple_at > 0 && tokens[multiple_at - 1].number) {
    --multiple_at;
    times = tokens[multiple_at].number->value;
    times_number = multiple_at;
  }
  if (!times || *times <= 0 || multiple_at < 2) return std::nullopt;
  // Who gets the multiple, two words before it with the verb between, and whom it is compared with.
  const NumberToken& subject = tokens[multiple_at - 2];
  std::size_t other_at = *so + 3;
  while (other_at + 1 < tokens.size() && is_one_of(tokens[other_at].folded, {"die", "der", "den", "dem", "alle"}))
    ++other_at;
  const NumberToken& other = tokens[other_at];
  if (subject.number || other.number) return std::nullopt;
  const bool against_others = is_one_of(other.folded, lexicon.others);
  // How many share where one is set against the others: "zu dritt", "wir sind 4".
  std::optional<int> group;
  std::optional<std::size_t> group_number;
  for (std::size_t at = 0; at < tokens.size(); ++at) {
    for (const auto& [word, size] : lexicon.groups)
      if (tokens[at].folded == word) group = size;
    if (at >= 2 && tokens[at].number && tokens[at - 1].folded == "sind" && tokens[at - 2].folded == "wir") {
      group = saturating_cast<int>(tokens[at].number->value);
      group_number = at;
    }
  }
  PriceQuestion found;
  std::vector<std::size_t> wholes;
  for (std::size_t at = 0; at < tokens.size(); ++at)
    if (tokens[at].number && at != times_number && at != group_number) wholes.push_back(at);
  if (against_others && (!group || *group < 2 || !is_one_of(subject.folded, lexicon.group_one))) return std::nullopt;
  if (wholes.size() != 1) {
    found.missing = kRatioTexts.text(wholes.empty() ? "multiple_whole_missing" : "ratio_too_many");
    return found;
  }
  const NumberToken& whole = tokens[wholes.front()];
  const auto is_money_at = [&](std::size_t at) {
    return at < tokens.size() && !tokens[at].number && is_one_of(tokens[at].folded, lexicon.money);
  };
  found.is_money = is_money_at(wholes.front() + 1) || (wholes.front() > 0 && is_money_at(wholes.front() - 1));
  if (found.is_money)
    found.reading.use(tokens[is_money_at(wholes.front() + 1) ? wholes.front() + 1 : wholes.front() - 1].span);
  const std::string total = plain_number(whole.number->value), multiple = plain_number(*times);
  const int rest = against_others ? *group - 1 : 1;
  const std::string parts = fmt::format("{} + {}", multiple, rest);
  found.label = against_others ? kRatioTexts.text("multiple_one") : capitalized(subject.span.in(message));
  found.sum = fmt::format("{} * {} / ({})", total, multiple, parts);
  found.also.push_back({against_others ? kRatioTexts.text("multiple_each_other") : capitalized(other.span.in(message)),
                        fmt::format("{} / ({})", total, parts)});
  found.reading.use(whole.span);
  found.reading.use(tokens[multiple_at].span);
  if (times_number && *times_number + 1 < *so) found.reading.use(tokens[*times_number + 1].span);
  if (group_number) found.reading.use(tokens[*group_number].span);
  found.reading.use({tokens[*so].span.begin, other.span.end});
  found.reading.use(subject.span);
  found.reading.use(shared->span);
  return found;
}

/// The token behind a number and its unit: "von" of "90 qm von 600 qm".
std::size_t behind_unit(std::string_view message, const std::vector<NumberToken>& tokens, std::size_t at) {
  const auto unit = unit_behind(message, tokens[at].span);
  std::size_t behind = at + 1;
  while (unit && behind < tokens.size() && tokens[behind].span.begin < unit->span.end) ++behind;
  return behind;
}

/// The months of the period that a word names, where it names one: 12 for "jahr", "jährlich".
std::optional<int> months_of(const NumberToken& token) {
  if (token.number) return std::nullopt;
  for (const auto& [stem, months] : ratio_words().part_of_whole.periods)
    if (token.folded.starts_with(stem)) return months;
  return std::nullopt;
}

/// The tokens of "90 qm von 600 qm": the part, the word of it and the whole.
struct PartOfWhole {
  std::size_t part = 0;
  std::size_t of = 0;
  std::size_t whole = 0;
};

/// "90 von 600 qm", "90 qm von 600 qm", "3 von 12 stellplätzen": a part and a larger whole of one kind.
std::optional<PartOfWhole> part_of_whole_in(std::string_view message, const std::vector<NumberToken>& tokens) {
  const PartOfWholeWords& lexicon = ratio_words().part_of_whole;
  for (std::size_t at = 0; at < tokens.size(); ++at) {
    if (!tokens[at].number) continue;
    const std::size_t behind = behind_unit(message, tokens, at);
    if (behind + 1 >= tokens.size() || !is_one_of(tokens[behind].folded, lexicon.of) || !tokens[behind + 1].number)
      continue;
    const auto part_unit = unit_behind(message, tokens[at].span);
    const auto whole_unit = unit_behind(message, tokens[behind + 1].span);
    // "90 von 600 qm", "90 qm von 600 qm", "3 von 12 stellplätzen"; not "10 € von 50 kg" or "3 von 12 monaten".
    const std::size_t counted = behind + 2;
    const bool things = !whole_unit && !part_unit && counted < tokens.size() && !tokens[counted].number &&
                        tokens[counted].folded.size() >= 4 && !months_of(tokens[counted]) &&
                        std::ranges::all_of(to_chars(tokens[counted].folded), is_alphabetic);
    if (!things &&
        (!whole_unit || whole_unit->quantity == "Geldbetrag" || (part_unit && part_unit->symbol != whole_unit->symbol)))
      continue;
    const double share = tokens[at].number->value, all = tokens[behind + 1].number->value;
    if (share > 0 && share < all) return PartOfWhole{at, behind, behind + 1};
  }
  return std::nullopt;
}

/// "hausmeister kostet 2.400 im jahr, wir haben 90 qm von 600 qm, was ist unser anteil", "grundsteuer 1800 €, unsere
/// wohnung hat 75 von 500 qm, was zahlen wir im monat": a cost shared by the part of a whole that one has, as the
/// cost times the part over the whole, in the period asked where another is told. Nothing unless those are all the
/// numbers of the message and it asks for that share.
std::optional<PriceQuestion> part_of_whole_split(std::string_view message, const std::vector<NumberToken>& tokens) {
  const PartOfWholeWords& lexicon = ratio_words().part_of_whole;
  const std::optional<PartOfWhole> pair = part_of_whole_in(message, tokens);
  if (!pair) return std::nullopt;
  std::vector<std::size_t> costs;
  for (std::size_t at = 0; at < tokens.size(); ++at)
    if (tokens[at].number && at != pair->part && at != pair->whole) costs.push_back(at);
  if (costs.size() != 1) return std::nullopt;
  const std::size_t cost = costs.front();
  // "davon 12 % garten": a share is no cost; nor is a size of the whole's own kind.
  const auto cost_unit = unit_behind(message, tokens[cost].span);
  const auto whole_unit = unit_behind(message, tokens[pair->whole].span);
  if ((cost + 1 < tokens.size() && is_one_of(tokens[cost + 1].folded, lexicon.not_a_cost)) ||
      (cost_unit && whole_unit && cost_unit->quantity == whole_unit->quantity))
    return std::nullopt;
  // "20 € pro aufgabe": a price of each thing is no cost of the whole; "150 € pro monat" is one.
  for (std::size_t at = 0; at + 1 < tokens.size(); ++at)
    if (is_one_of(tokens[at].folded, lexicon.per) && !months_of(tokens[at + 1])) return std::nullopt;
  // The question, from its last word that asks, asks for the share and not what part of the whole it is.
  std::optional<std::size_t> asking;
  for (std::size_t at = 0; at < tokens.size(); ++at)
    if (!tokens[at].number && is_one_of(tokens[at].folded, lexicon.asking)) asking = at;
  if (!asking || *asking < cost || *asking < pair->whole) return std::nullopt;
  const auto asked = std::ranges::find_if(
      tokens.begin() + static_cast<std::ptrdiff_t>(*asking), tokens.end(),
      [&](const NumberToken& token) { return !token.number && begins_with_any(token.folded, lexicon.asked); });
  if (asked == tokens.end()) return std::nullopt;
  for (std::size_t at = *asking; at < tokens.size(); ++at)
    if (is_one_of(tokens[at].folded, lexicon.not_a_cost)) return std::nullopt;
  // "2.400 im jahr ..., was zahlen wir im monat": the cost in the period asked.
  std::optional<int> told, wanted;
  for (std::size_t at = 0; at < tokens.size(); ++at)
    if (const auto months = months_of(tokens[at])) (at < *asking ? told : wanted) = months;
  if (wanted && !told) return std::nullopt;
  PriceQuestion found;
  const auto is_money_at = [&](std::size_t at) {
    return at < tokens.size() && !tokens[at].number && is_one_of(tokens[at].folded, ratio_words().money);
  };
  found.is_money = !cost_unit || cost_unit->quantity == "Geldbetrag";
  if (cost_unit && !found.is_money) found.unit = cost_unit->symbol;
  use_with_unit(found.reading, message, tokens[cost].span);
  if (cost > 0 && is_money_at(cost - 1)) found.reading.use(tokens[cost - 1].span);
  use_with_unit(found.reading, message, tokens[pair->part].span);
  use_with_unit(found.reading, message, tokens[pair->whole].span);
  found.reading.use(tokens[pair->of].span);
  found.reading.use(asked->span);
  const std::string shared =
      fmt::format("{} * {} / {}", plain_number(tokens[cost].number->value),
                  plain_number(tokens[pair->part].number->value), plain_number(tokens[pair->whole].number->value));
  found.sum = shared;
  if (told && wanted && *told != *wanted)
    found.sum += *wanted == 1 ? fmt::format(" / {}", *told)
                 : *told == 1 ? fmt::format(" * {}", *wanted)
                              : fmt::format(" * {} / {}", *wanted, *told);
  found.label = kRatioTexts.fill("part_of_whole", std::string(tokens[pair->part].span.in(message)),
                                 std::string(tokens[pair->whole].span.in(message)));
  return found;
}

/// Whether the folded `word` names the part `name`, perhaps in another form: "zuckers" for "zucker".
bool names_part(std::string_view word, std::string_view name) {
  return word.size() >= 3 && name.size() >= 3 && (word.starts_with(name) || name.starts_with(word));
}

}  // namespace

std::optional<PriceQuestion> ratio_part_in(std::string_view message) {
  const RatioWords& lexicon = ratio_words();
  const std::vector<NumberToken> tokens = number_tokens_in(message);
  const auto named = std::ranges::find_if(
      tokens, [&](const NumberToken& token) { return !token.number && begins_with_any(token.folded, lexicon.ratio); });
  const auto is_word = [&](std::size_t at) { return at < tokens.size() && !tokens[at].number; };
  std::optional<Ratio> ratio;
  std::size_t first_name = 0, second_name = 0, name_join = 0;
  for (std::size_t at = 0; !ratio && at < tokens.size(); ++at) {
    ratio = ratio_from(tokens, at);
    if (!ratio) continue;
    const std::size_t last = ratio->parts.back();
    // "2 zu 1" is a ratio only beside its word; "2:1" is one anywhere.
    const bool typed = tokens[ratio->separators.front()].folded == ":";
    if (ratio->parts.size() != 2 || (!typed && named == tokens.end())) {
      ratio.reset();
      continue;
    }
    // "2:1 früchte zu zucker", or "früchte und zucker im verhältnis 2 zu 1".
    if (is_word(last + 3) && is_word(last + 1) && is_one_of(tokens[last + 2].folded, {"zu"})) {
      std::tie(first_name, name_join, second_name) = std::tuple{last + 1, last + 2, last + 3};
    } else if (named != tokens.end() || typed) {
      // The names stand before the ratio's word ("im verhältnis"), or right before a typed ratio ("saft und wasser
      // 1:4").
      const std::size_t word = named != tokens.end() ? static_cast<std::size_t>(named - tokens.begin()) : at;
      const std::size_t end = word >= 1 && is_one_of(tokens[word - 1].folded, {"im", "in"}) ? word - 1 : word;
      if (end < 3 || !is_word(end - 1) || !is_word(end - 3) || !is_one_of(tokens[end - 2].folded, {"und", "zu"})) {
        ratio.reset();
        continue;
      }
      std::tie(first_name, name_join, second_name) = std::tuple{end - 3, end - 2, end - 1};
    } else {
      ratio.reset();
    }
  }
  if (!ratio) return std::nullopt;
  std::vector<std::size_t> amounts;
  for (std::size_t at = 0; at < tokens.size(); ++at)
    if (tokens[at].number && std::ranges::find(ratio->parts, at) == ratio->parts.end()) amounts.push_back(at);
  if (amounts.size() != 1) return std::nullopt;
  // "wie viel zucker": the part asked, after the question; the amount told is of the other part.
  std::optional<std::size_t> asked;
  for (std::size_t at = 1; at < tokens.size(); ++at)
    if (is_word(at) && is_one_of(tokens[at - 1].folded, {"viel", "wieviel"}) && at != first_name && at != second_name &&
        (names_part(tokens[at].folded, tokens[first_name].folded) ||
         names_part(tokens[at].folded, tokens[second_name].folded)))
      asked = at;
  if (!asked) return std::nullopt;
  const bool asks_second = names_part(tokens[*asked].folded, tokens[second_name].folded);
  const NumberToken& amount = tokens[amounts.front()];
  // "300 g zucker, wie viel zucker" asks for what it tells.
  for (std::size_t at = amounts.front() + 1; at <= amounts.front() + 2; ++at)
    if (is_word(at) && names_part(tokens[at].folded, tokens[asks_second ? second_name : first_name].folded))
      return std::nullopt;
  PriceQuestion found{.is_money = false};
  const std::size_t behind = amounts.front() + 1;
  if (is_word(behind) && is_one_of(tokens[behind].folded, lexicon.money)) {
    found.is_money = true;
    found.reading.use(tokens[behind].span);
  } else if (const auto unit = unit_behind(message, amount.span)) {
    found.unit = unit->symbol;
    found.reading.use(unit->span);
  }
  const std::string told = plain_number(tokens[ratio->parts[asks_second ? 0 : 1]].number->value);
  const std::string wanted = plain_number(tokens[ratio->parts[asks_second ? 1 : 0]].number->value);
  found.sum = fmt::format("{} * {} / {}", plain_number(amount.number->value), wanted, told);
  for (const std::size_t at : {ratio->parts[0], ratio->parts[1], ratio->separators[0], first_name, name_join,
                               second_name, amounts.front(), *asked})
    found.reading.use(tokens[at].span);
  if (named != tokens.end()) found.reading.use(named->span);
  return found;
}

std::optional<PriceQuestion> ratio_split_in(std::string_view message) {
  const RatioWords& lexicon = ratio_words();
  const std::vector<NumberToken> tokens = number_tokens_in(message);
  if (auto multiple = multiple_split(message, tokens)) return multiple;
  if (auto part = part_of_whole_split(message, tokens)) return part;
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
