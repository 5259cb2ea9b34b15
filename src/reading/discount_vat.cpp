#include "reading/discount_vat.h"
#include <cmath>

#include <algorithm>

#include <fmt/format.h>

#include "reading/words.h"
#include "support/assets.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

const TextCatalogue kTexts("reading/texts.txt");

struct DiscountVatWords {
  std::string comment;
  Texts discount_nouns;
  Texts discount_operators;
  Texts vat_words;
  Texts vat_added;
  Texts vat_removed;
  Texts net_words;
  Texts gross_words;
  Texts paid_words;
  Texts question_words;
  Texts other_questions;
  Texts piece_words;
  Texts count_before;
  Texts each_words;
  std::string standard_vat;
};
BOOST_DESCRIBE_STRUCT(DiscountVatWords, (),
                      (comment, discount_nouns, discount_operators, vat_words, vat_added, vat_removed, net_words,
                       gross_words, paid_words, question_words, other_questions, piece_words, count_before, each_words,
                       standard_vat))

const DiscountVatWords& lexicon() {
  static const DiscountVatWords words = read_asset<DiscountVatWords>("reading/discount_vat_words.json");
  return words;
}

/// A word of the message, or a number with its value.
struct Token {
  TextSpan span;
  std::string folded;
  std::optional<NumberPart> number;
  bool is_rate = false;
};

bool is_word(const Token& token, const Texts& stems) {
  if (token.number) return false;
  return std::ranges::any_of(stems, [&](const std::string& stem) {
    return stem.size() <= 3 ? token.folded == stem : token.folded.starts_with(stem);
  });
}

std::vector<Token> tokens_of(std::string_view message) {
  const std::vector<NumberPart> numbers = numbers_in(message);
  std::vector<Token> tokens;
  std::size_t next_number = 0;
  for (const Word& word : tokens_in(message)) {
    while (next_number < numbers.size() && numbers[next_number].span.end <= word.span.begin) ++next_number;
    if (next_number < numbers.size() && word.span.overlaps(numbers[next_number].span)) {
      if (tokens.empty() || !tokens.back().number || tokens.back().span.begin != numbers[next_number].span.begin)
        tokens.push_back({.span = numbers[next_number].span, .number = numbers[next_number]});
      continue;
    }
    // "inkl. 19 %": the point of an abbreviation stands between nothing.
    if (word.folded != ".") tokens.push_back({.span = word.span, .folded = word.folded});
  }
  for (std::size_t index = 0; index + 1 < tokens.size(); ++index)
    if (tokens[index].number)
      tokens[index].is_rate = tokens[index + 1].folded == "%" || tokens[index + 1].folded.starts_with("prozent");
  return tokens;
}

/// `sum` as one factor of a product: "(800 - 50)", but "1428 * (1 - 15 %)" as it is.
std::string factor(const std::string& sum) {
  int depth = 0;
  for (std::size_t at = 0; at < sum.size(); ++at) {
    depth += sum[at] == '(' ? 1 : sum[at] == ')' ? -1 : 0;
    if (depth == 0 && at + 2 < sum.size() && sum[at] == ' ' && sum[at + 1] == '-' && sum[at + 2] == ' ')
      return "(" + sum + ")";
  }
  return sum;
}

/// What a price is at a step: net or gross.
enum class Base { Net, Gross };

/// The number nearest to the word at `at`, on the left first, within a few words and not across a comma or another
/// number; `rightward` looks only to the right.
std::optional<std::size_t> number_beside(const std::vector<Token>& tokens, std::size_t at, bool rightward) {
  constexpr std::size_t kReach = 3;
  if (!rightward)
    for (std::size_t back = 1; back <= kReach && back <= at; ++back) {
      const Token& token = tokens[at - back];
      if (token.number) return at - back;
      if (token.folded == "," || is_word(token, lexicon().question_words)) break;
    }
  for (std::size_t ahead = at + 1; ahead <= at + kReach && ahead < tokens.size(); ++ahead) {
    if (tokens[ahead].number) return ahead;
    if (tokens[ahead].folded == ",") break;
  }
  return std::nullopt;
}

/// One step in the order of the words.
struct Step {
  enum class Kind { Discount, AddVat, RemoveVat, IncludedVat } kind = Kind::Discount;
  std::size_t at = 0;
  std::optional<std::size_t> number;
  /// For an amount off: the price it is of, where the words name it.
  std::optional<Base> of;
};

}  // namespace

std::optional<PriceQuestion> discount_with_vat_in(std::string_view message) {
  const DiscountVatWords& words = lexicon();
  const std::vector<Token> tokens = tokens_of(message);
  // The question: from a question word to the next comma, or the word before a question mark.
  std::vector<bool> in_question(tokens.size(), false);
  for (std::size_t index = 0; index < tokens.size(); ++index) {
    if (is_word(tokens[index], words.question_words))
      for (std::size_t at = index; at < tokens.size() && tokens[at].folded != ","; ++at) in_question[at] = true;
    if (tokens[index].folded == "?" && index > 0 && !tokens[index - 1].number) in_question[index - 1] = true;
  }
  std::vector<Step> steps;
  std::vector<bool> taken(tokens.size(), false);
  const auto take_step = [&](Step step) {
    if (step.number) taken[*step.number] = true;
    steps.push_back(step);
  };
  for (std::size_t index = 0; index < tokens.size(); ++index) {
    const Token& token = tokens[index];
    if (in_question[index] || token.number) continue;
    if (is_word(token, words.discount_operators)) {
      // "minus 20 % steuer" takes a tax off, which is no discount.
      const auto number = number_beside(tokens, index, true);
      const bool is_tax =
          number &&
          std::ranges::any_of(tokens.begin() + static_cast<std::ptrdiff_t>(*number) + 1,
                              tokens.begin() + static_cast<std::ptrdiff_t>(std::min(tokens.size(), *number + 3)),
                              [&](const Token& next) { return is_word(next, words.vat_words); });
      if (is_tax) return std::nullopt;
      if (number && !taken[*number]) take_step({.kind = Step::Kind::Discount, .at = index, .number = number});
    } else if (is_word(token, words.discount_nouns) ||
               // "Mengenrabatt", "Treuenachlass": a compound is a discount by its last part.
               std::ranges::any_of(words.discount_nouns, [&](const std::string& stem) {
                 return stem.size() >= 6 && token.folded.size() > stem.size() && token.folded.ends_with(stem);
               })) {
      const auto number = number_beside(tokens, index, false);
      if (number && !taken[*number]) {
        Step step{.kind = Step::Kind::Discount, .at = *number, .number = number};
        // "20 euro rabatt vom bruttopreis", "50 € rabatt auf den nettopreis".
        for (std::size_t ahead = index + 1; ahead <= index + 5 && ahead < tokens.size(); ++ahead) {
          if (tokens[ahead].number || tokens[ahead].folded == ",") break;
          if (is_word(tokens[ahead], words.net_words)) step.of = Base::Net;
          if (is_word(tokens[ahead], words.gross_words)) step.of = Base::Gross;
        }
        take_step(step);
      }
    }
  }
  for (std::size_t index = 0; index < tokens.size(); ++index) {
    const Token& token = tokens[index];
    if (in_question[index] || token.number || !is_word(token, words.vat_words)) continue;
    std::optional<std::size_t> rate = number_beside(tokens, index, false);
    if (rate && (taken[*rate] || !tokens[*rate].is_rate)) rate.reset();
    // The words around the tax say whether it is added, taken out or in the price.
    const std::size_t from = index >= 4 ? index - 4 : 0, to = std::min(tokens.size(), index + 4);
    const auto near = [&](const Texts& stems) {
      for (std::size_t at = from; at < to; ++at)
        if (!in_question[at] && is_word(tokens[at], stems)) return true;
      return false;
    };
    const Step::Kind kind = near(words.vat_removed)                    ? Step::Kind::RemoveVat
                            : near(words.vat_added)                    ? Step::Kind::AddVat
                            : near(words.gross_words) || near({"mit"}) ? Step::Kind::IncludedVat
                                                                       : Step::Kind::AddVat;
    take_step({.kind = kind, .at = rate.value_or(index), .number = rate});
  }
  // "inkl. 19 %", "zzgl. 19 %": a rate behind the word, without the tax named.
  for (std::size_t index = 0; index + 1 < tokens.size(); ++index) {
    if (in_question[index] || !tokens[index + 1].number || !tokens[index + 1].is_rate || taken[index + 1]) continue;
    if (is_word(tokens[index], words.gross_words) || is_word(tokens[index], {"mit"}))
      take_step({.kind = Step::Kind::IncludedVat, .at = index + 1, .number = index + 1});
    else if (is_word(tokens[index], words.vat_added))
      take_step({.kind = Step::Kind::AddVat, .at = index + 1, .number = index + 1});
  }
  // "inkl. mwst, 10 % rabatt, was ist davon netto (19 %)": a rate in the question is the rate of the tax named.
  const auto untaxed =
      std::ranges::find_if(steps, [](const Step& step) { return step.kind != Step::Kind::Discount && !step.number; });
  if (untaxed != steps.end()) {
    std::vector<std::size_t> asked_rates;
    for (std::size_t index = 0; index < tokens.size(); ++index)
      if (in_question[index] && tokens[index].number && tokens[index].is_rate && !taken[index])
        asked_rates.push_back(index);
    if (asked_rates.size() == 1) {
      untaxed->number = asked_rates.front();
      taken[asked_rates.front()] = true;
    }
  }
  std::ranges::sort(steps, {}, &Step::at);
  // "4 stück", "menge 24", "wir nehmen 6", "8 lampen zu je 15 euro": a count of pieces at the price each.
  const auto is_count = [&](std::size_t at) {
    const NumberPart& number = *tokens[at].number;
    if (tokens[at].is_rate || number.value <= 0 || number.value != std::trunc(number.value) || number.value > 1e6)
      return false;
    if (at + 1 < tokens.size() && is_word(tokens[at + 1], words.piece_words)) return true;
    if (at + 3 < tokens.size() && !tokens[at + 1].number && is_word(tokens[at + 2], words.each_words) &&
        (tokens[at + 3].number ||
         (is_word(tokens[at + 3], words.each_words) && at + 4 < tokens.size() && tokens[at + 4].number)))
      return true;
    for (std::size_t back = 1; back <= 2 && back <= at; ++back)
      if (is_word(tokens[at - back], words.count_before)) return true;
    return false;
  };
  // One price, perhaps with a count of pieces; every other number is a step.
  std::vector<std::size_t> left;
  for (std::size_t index = 0; index < tokens.size(); ++index)
    if (tokens[index].number && !taken[index]) left.push_back(index);
  std::optional<std::size_t> price, count;
  std::vector<TextSpan> each_words;
  if (left.size() == 2 && is_count(left[0]) != is_count(left[1])) {
    count = is_count(left[0]) ? left[0] : left[1];
    price = is_count(left[0]) ? left[1] : left[0];
    // The price is one of each piece: "je 24,90", "a 3,20", "45,50 pro stück", "preis pro stück 7,50".
    for (std::size_t at = *price >= 3 ? *price - 3 : 0; at <= *price + 3 && at < tokens.size(); ++at)
      if (at != *count + 1 && (is_word(tokens[at], words.each_words) || is_word(tokens[at], words.piece_words)))
        each_words.push_back(tokens[at].span);
    if (each_words.empty() || tokens[*price].is_rate) return std::nullopt;
  } else if (left.size() == 1 && !tokens[left[0]].is_rate) {
    price = left[0];
  } else if (!left.empty()) {
    return std::nullopt;
  }
  const bool has_discount =
      std::ranges::any_of(steps, [](const Step& step) { return step.kind == Step::Kind::Discount; });
  const bool names_vat = std::ranges::any_of(steps, [](const Step& step) { return step.kind != Step::Kind::Discount; });
  const auto named = [&](const Texts& stems) {
    return std::ranges::any_of(tokens, [&](const Token& token) { return is_word(token, stems); });
  };
  // "was war der preis vorher", "wie viel spare ich": the old price or the saving, which the price reader works out.
  if (named(words.other_questions)) return std::nullopt;
  // "was hätte es ohne gekostet": without the tax named, "ohne" leaves out the discount, not the tax.
  const bool names_net = std::ranges::any_of(
      tokens, [&](const Token& token) { return token.folded != "ohne" && is_word(token, words.net_words); });
  if (!price || !has_discount || (!names_vat && !names_net && !named({"brutto", "bruttopreis"}))) return std::nullopt;
  // The price given is net or gross by the nearest word that says so.
  Base given = Base::Net;
  std::optional<std::size_t> nearest;
  for (std::size_t index = 0; index < tokens.size(); ++index) {
    if (in_question[index] || tokens[index].number || tokens[index].folded == "ohne") continue;
    const bool net = is_word(tokens[index], words.net_words), gross = is_word(tokens[index], words.gross_words);
    const bool of_a_step = std::ranges::any_of(steps, [&](const Step& step) {
      return step.kind == Step::Kind::Discount && step.of && step.number && index > *step.number &&
             index <= *step.number + 6;
    });
    if ((!net && !gross) || of_a_step) continue;
    const std::size_t distance = index > *price ? index - *price : *price - index;
    if (!nearest || distance < *nearest) {
      nearest = distance;
      given = gross ? Base::Gross : Base::Net;
    }
  }
  const bool included =
      std::ranges::any_of(steps, [](const Step& step) { return step.kind == Step::Kind::IncludedVat; });
  if (included) given = Base::Gross;
  std::string vat = words.standard_vat;
  for (const Step& step : steps)
    if (step.kind != Step::Kind::Discount && step.number) vat = plain_number(tokens[*step.number].number->value);
  const std::string rise = fmt::format("(1 + {} %)", vat);
  // The sum in the order of the words, on the price the words have reached.
  PriceQuestion question{.is_money = true};
  question.reading.use(tokens[*price].span);
  std::string sum = plain_number(tokens[*price].number->value);
  if (count) {
    sum = fmt::format("{} * {}", plain_number(tokens[*count].number->value), sum);
    question.reading.use(tokens[*count].span);
    if (*count + 1 < tokens.size() && is_word(tokens[*count + 1], words.piece_words))
      question.reading.use(tokens[*count + 1].span);
    for (const TextSpan& span : each_words) question.reading.use(span);
  }
  Base now = given;
  for (const Step& step : steps) {
    if (step.number) question.reading.use(tokens[*step.number].span);
    switch (step.kind) {
      case Step::Kind::IncludedVat: break;
      case Step::Kind::AddVat:
        if (now == Base::Net) sum = fmt::format("{} * {}", factor(sum), rise);
        now = Base::Gross;
        break;
      case Step::Kind::RemoveVat:
        if (now == Base::Gross) sum = fmt::format("{} / {}", factor(sum), rise);
        now = Base::Net;
        break;
      case Step::Kind::Discount: {
        if (!step.number) return std::nullopt;
        const Token& amount = tokens[*step.number];
        const std::string value = plain_number(amount.number->value);
        if (amount.is_rate) {
          sum = fmt::format("{} * (1 - {} %)", factor(sum), value);
          break;
        }
        const Base of = step.of.value_or(now);
        sum = of == now         ? fmt::format("{} - {}", sum, value)
              : of == Base::Net ? fmt::format("{} - {} * {}", sum, value, rise)
                                : fmt::format("{} - {} / {}", sum, value, rise);
        break;
      }
    }
  }
  // What is asked: the net price, the gross one, the tax in it; else the price after the last step.
  bool asks_net = false, asks_gross = false, asks_vat = false;
  // "was zahl ich und wie viel davon ist netto": what is paid, and then a part of it, in the order asked.
  std::optional<std::size_t> paid_at, part_at;
  for (std::size_t index = 0; index < tokens.size(); ++index) {
    if (!in_question[index]) continue;
    const bool without = index + 1 < tokens.size() && tokens[index].folded == "ohne";
    if (without || (is_word(tokens[index], words.net_words) && tokens[index].folded != "ohne")) {
      asks_net = true;
      if (!part_at) part_at = index;
    } else if (is_word(tokens[index], words.gross_words)) {
      asks_gross = true;
      // "was kommt inkl mwst raus" asks the gross price, "wie viel mwst" the tax.
    } else if (is_word(tokens[index], words.vat_words) && index > 0 &&
               (is_word(tokens[index - 1], words.gross_words) || is_word(tokens[index - 1], {"mit"}))) {
      asks_gross = true;
    } else if (is_word(tokens[index], words.vat_words) && !(index > 0 && tokens[index - 1].folded == "ohne")) {
      asks_vat = true;
      if (!part_at) part_at = index;
    } else if (is_word(tokens[index], words.paid_words)) {
      asks_gross |= !asks_net;
      if (!paid_at) paid_at = index;
    }
  }
  // "was zahl ich netto" asks one value; "was zahl ich und wie viel davon ist netto" two.
  const bool asks_two = paid_at && part_at && *paid_at < *part_at &&
                        std::ranges::any_of(tokens.begin() + static_cast<std::ptrdiff_t>(*paid_at),
                                            tokens.begin() + static_cast<std::ptrdiff_t>(*part_at),
                                            [](const Token& token) { return token.folded == "und"; });
  if (asks_two && now == Base::Gross) {
    const std::string part =
        asks_net ? fmt::format("{} / {}", factor(sum), rise) : fmt::format("{} / {} * {} %", factor(sum), rise, vat);
    question.label = kTexts.text("label_paid");
    question.also.push_back({kTexts.text(asks_net ? "label_net_of_paid" : "label_vat_of_paid"), part});
    question.sum = std::move(sum);
    if (!unread_parts(message, question.reading).empty()) return std::nullopt;
    return question;
  }
  if (asks_net && now == Base::Gross)
    sum = fmt::format("{} / {}", factor(sum), rise);
  else if (asks_vat && !asks_net)
    sum = now == Base::Gross ? fmt::format("{} / {} * {} %", factor(sum), rise, vat)
                             : fmt::format("{} * {} %", factor(sum), vat);
  else if (asks_gross && !asks_net && now == Base::Net)
    sum = fmt::format("{} * {}", factor(sum), rise);
  question.sum = std::move(sum);
  if (!unread_parts(message, question.reading).empty()) return std::nullopt;
  return question;
}

}  // namespace oxel
