/*
 * Reads everyday shopping messages: how many pieces a budget buys, what is left of containers,
 * seats or money, a budget or sale price against a list, an offer or deposit, and a number of
 * pieces at a price each. The public readers do not call one another. They share the word lists
 * and one method: cut the message into tokens, place its numbers between them, and give a number
 * its role from the words next to it. Missing cues or two candidates for one role give nothing,
 * and numbers understood are marked in a Reading for the caller.
 */
#include "reading/shopping.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "reading/amounts.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/text.h"
#include "support/unicode.h"

namespace oxel {
namespace {

// Holds the questions that go back to the person when an offer or a deposit lacks its price or its
// count.
const TextCatalogue kShoppingTexts("reading/texts.txt");

// The lists are matched in two ways. `buy_verbs`, `spent`, `left`, `needs`, `suffices`,
// `not_lists`, `profit_asked` and `deposits` hold beginnings of words, so a short entry there
// catches many words; the others are compared through `is_one_of`. Entries are held against folded
// tokens, so they have to be written folded, as in "fuer".
struct ShoppingLexicon {
  std::string comment;
  Texts buy_verbs;
  Texts how_many;
  Texts price_marks;
  Texts containers;
  Texts one_container;
  Texts gone;
  Texts spent;
  Texts budget;
  Texts left;
  Texts needs;
  Texts per_piece;
  Texts pieces;
  Texts not_pieces;
  Texts suffices;
  Texts budget_of;
  Texts budget_cues;
  Texts not_lists;
  Texts sales;
  Texts sale_marks;
  Texts profit_asked;
  Texts seat_holders;
  Texts seats;
  Texts taken;
  Texts free;
  /// "3 für 2", "kauf 2 zahl 1", "3 zum preis von 2": the words between the pieces taken and those paid.
  Texts offers;
  Texts offer_ends;
  /// "3,30 pfand": a deposit on each container, paid with its price.
  Texts deposits;
};
BOOST_DESCRIBE_STRUCT(ShoppingLexicon, (),
                      (comment, buy_verbs, how_many, price_marks, containers, one_container, gone, spent, budget, left,
                       needs, per_piece, pieces, not_pieces, suffices, budget_of, budget_cues, not_lists, sales,
                       sale_marks, profit_asked, seat_holders, seats, taken, free, offers, offer_ends, deposits))

const ShoppingLexicon& shopping_lexicon() {
  static const ShoppingLexicon lexicon = read_asset<ShoppingLexicon>("reading/shopping_words.json");
  return lexicon;
}

// Looks at one token at a time, so an entry of several words would find nothing.
bool has_word(const std::vector<Word>& tokens, const Texts& words) {
  return std::ranges::any_of(tokens, [&](const Word& token) { return is_one_of(token.folded, words); });
}

/// A number of the message with the tokens around it.
struct Placed {
  NumberPart number;
  std::size_t before;  // Index of the token before it, or the end.
  std::size_t after;   // Index of the token behind it, or the end.
};

// A number may span several tokens. Those that overlap it count neither as before nor as behind,
// so the neighbours are real words or signs. At an edge of the message the index stays at the
// token count, which `folded_at` answers with an empty text.
std::vector<Placed> placed_numbers(std::string_view message, const std::vector<Word>& tokens) {
  std::vector<Placed> placed;
  for (const NumberPart& number : numbers_in(message)) {
    Placed entry{number, tokens.size(), tokens.size()};
    for (std::size_t index = 0; index < tokens.size(); ++index) {
      if (tokens[index].span.end <= number.span.begin) entry.before = index;
      if (tokens[index].span.begin >= number.span.end) {
        entry.after = index;
        // The first token behind the number is the neighbour; without the stop `after` would run
        // on to the last one.
        break;
      }
    }
    placed.push_back(entry);
  }
  return placed;
}

// The view points into `tokens`, which has to outlive it. It is empty past the end, so callers
// check the index or the text before they take its first character.
std::string_view folded_at(const std::vector<Word>& tokens, std::size_t index) {
  return index < tokens.size() ? std::string_view(tokens[index].folded) : "";
}

bool is_money_word(std::string_view word) { return word == "€" || word == "euro" || word == "eur"; }

/// The number with the money word behind it marked as read.
void use_amount(Reading& reading, const std::vector<Word>& tokens, const Placed& placed) {
  // "50 €" is marked as one span, so that the money word does not stay behind as a word nobody
  // read.
  TextSpan span = placed.number.span;
  if (is_money_word(folded_at(tokens, placed.after))) span.end = tokens[placed.after].span.end;
  reading.use(span);
}

bool asks_how_many(const std::vector<Word>& tokens) {
  const ShoppingLexicon& lexicon = shopping_lexicon();
  return std::ranges::any_of(tokens, [&](const Word& token) { return is_one_of(token.folded, lexicon.how_many); });
}

/// "12 wagen mit je 64 plätzen, 517 sitzen schon, wie viele frei", "das hotel hat 120 zimmer, 87 sind belegt": seats
/// in so many rows or carriages, or counted themselves, less those taken. Every number is one of the three.
std::optional<PiecesLeft> seats_left(std::string_view message, const std::vector<Word>& tokens) {
  const ShoppingLexicon& lexicon = shopping_lexicon();
  const auto free =
      std::ranges::find_if(tokens, [&](const Word& token) { return is_one_of(token.folded, lexicon.free); });
  // A word for free and a word for taken are both needed, and a money word rules the reading out,
  // since the numbers are then amounts and not seats.
  if (free == tokens.end() || !has_word(tokens, lexicon.taken) ||
      std::ranges::any_of(tokens, [](const Word& token) { return is_money_word(token.folded); }))
    return std::nullopt;
  PiecesLeft left;
  std::optional<Fraction> holders, per_holder, seats;
  for (const Placed& placed : placed_numbers(message, tokens)) {
    const auto value = amount_of(placed.number);
    if (!value || !value->is_whole() || placed.number.value < 0) return std::nullopt;
    const std::string_view behind = folded_at(tokens, placed.after);
    const std::string_view before = folded_at(tokens, placed.before);
    const TextSpan with_word{placed.number.span.begin,
                             placed.after < tokens.size() ? tokens[placed.after].span.end : placed.number.span.end};
    // The order of the cases matters. In "12 wagen mit je 64 plätzen, 517 sitzen schon" the 12 is
    // read as holders first, which lets 64 be the seats in each; 517 falls through to those taken.
    // That is 12 * 64 = 768 seats, 251 of them free.
    if (!holders && is_one_of(behind, lexicon.seat_holders)) {
      holders = *value;
      left.reading.use(with_word);
    } else if (!per_holder && holders && is_one_of(before, {"à", "a", "je", "zu", "mit"}) &&
               is_one_of(behind, lexicon.seats)) {
      per_holder = *value;
      left.reading.use(with_word);
      left.reading.use(tokens[placed.before].span);
    } else if (!holders && !seats && is_one_of(behind, lexicon.seats)) {
      // Seats counted directly are accepted only while no holders are known, as in "120 zimmer".
      seats = *value;
      left.reading.use(with_word);
    } else {
      // "517 sitzen schon", "87 sind belegt", "140 kinder fahren mit": a word of taking close behind.
      bool taken = false;
      // Looks at up to three tokens behind the number: in "87 sind belegt" the word of taking is
      // the second. A number that ends the message has none and turns the whole message down.
      for (std::size_t at = placed.after; at < std::min(placed.after + 3, tokens.size()) && !taken; ++at)
        taken = is_one_of(tokens[at].folded, lexicon.taken);
      if (!taken) return std::nullopt;
      left.gone.push_back(*value);
      left.reading.use(placed.number.span);
    }
  }
  // Holders need their seats in each and the other way round; half of the pair gives no total.
  if (left.gone.empty() || (holders.has_value() != per_holder.has_value()) || (!holders && !seats)) return std::nullopt;
  left.containers = holders ? *holders : *seats;
  // Seats counted themselves are kept as that many containers of one piece, so both forms share
  // one result: 120 rooms times 1, less 87, leaves 33.
  left.per_container = per_holder ? *per_holder : *Fraction::of(1, 1);
  left.pieces = std::string(free->span.in(message));
  left.reading.use(free->span);
  return left;
}

}  // namespace

// Needs a word of "how many", a buying verb and exactly two numbers. A price mark right before one
// of them makes it the price, and the other is then the budget, in whichever order they stand.
std::optional<AffordableCount> affordable_count_in(std::string_view message) {
  const ShoppingLexicon& lexicon = shopping_lexicon();
  const std::vector<Word> tokens = tokens_in(message);
  if (!asks_how_many(tokens) ||
      !std::ranges::any_of(tokens, [&](const Word& token) { return begins_with_any(token.folded, lexicon.buy_verbs); }))
    return std::nullopt;
  const std::vector<Placed> numbers = placed_numbers(message, tokens);
  if (numbers.size() != 2) return std::nullopt;
  const auto is_price = [&](const Placed& placed) {
    return is_one_of(folded_at(tokens, placed.before), lexicon.price_marks);
  };
  // Equal answers mean that both numbers are marked as prices or neither is, so nothing tells them
  // apart.
  if (is_price(numbers[0]) == is_price(numbers[1])) return std::nullopt;
  const Placed& price = is_price(numbers[0]) ? numbers[0] : numbers[1];
  const Placed& budget = is_price(numbers[0]) ? numbers[1] : numbers[0];
  const auto price_value = amount_of(price.number), budget_value = amount_of(budget.number);
  // A price of zero or less would give no count that can be bought.
  if (!price_value || !budget_value || price_value->to_double() <= 0) return std::nullopt;
  AffordableCount count{*budget_value, *price_value, {}};
  use_amount(count.reading, tokens, price);
  use_amount(count.reading, tokens, budget);
  return count;
}

std::optional<PiecesLeft> pieces_left_in(std::string_view message) {
  const ShoppingLexicon& lexicon = shopping_lexicon();
  const std::vector<Word> tokens = tokens_in(message);
  // Seats go first, because their reading demands a role for each number, while the one below
  // takes any number left over as pieces gone.
  if (auto seats = seats_left(message, tokens)) return seats;
  if (!has_word(tokens, lexicon.gone) || !has_word(tokens, lexicon.containers)) return std::nullopt;
  if (!asks_how_many(tokens) &&
      !std::ranges::any_of(tokens, [&](const Word& token) { return begins_with_any(token.folded, lexicon.left); }))
    return std::nullopt;
  // With money in the message the numbers left over could be prices, which must not be counted as
  // pieces gone.
  if (std::ranges::any_of(tokens, [](const Word& token) { return is_money_word(token.folded); })) return std::nullopt;
  PiecesLeft left;
  std::optional<Fraction> containers, per_container;
  for (const Placed& placed : placed_numbers(message, tokens)) {
    const auto value = amount_of(placed.number);
    if (!value) return std::nullopt;
    const std::string_view behind = folded_at(tokens, placed.after);
    const std::string_view before = folded_at(tokens, placed.before);
    // With "kasten" as a container word, "3 kasten mit 12 flaschen, 5 weg" gives 3 containers, 12
    // in each after "mit", and 5 gone: 36 pieces less 5 are 31.
    if (!containers && is_one_of(behind, lexicon.containers)) {
      containers = *value;
      left.reading.use({placed.number.span.begin, tokens[placed.after].span.end});
    } else if (!per_container && (containers || has_word(tokens, lexicon.containers)) &&
               is_one_of(before, {"à", "a", "mit", "je", "zu", "von"}) && placed.after < tokens.size() &&
               is_alphabetic(static_cast<unsigned char>(behind.front())) && !is_one_of(behind, lexicon.gone)) {
      // The noun behind the number names the pieces and is kept as the person typed it, not
      // folded.
      per_container = *value;
      left.pieces = std::string(tokens[placed.after].span.in(message));
      left.reading.use({placed.number.span.begin, tokens[placed.after].span.end});
    } else {
      // No word of taking is asked for next to the number; the check at the top has found one
      // somewhere in the message.
      left.gone.push_back(*value);
      left.reading.use(placed.number.span);
    }
  }
  if (!containers)
    for (std::size_t index = 0; index + 1 < tokens.size(); ++index)
      if (is_one_of(tokens[index].folded, lexicon.one_container) &&
          is_one_of(tokens[index + 1].folded, lexicon.containers))
        containers = *Fraction::of(1, 1);
  // A single container may be named without a number. It is set to one only after the loop, which
  // is why the loop accepts the pieces in each on the strength of a container word alone.
  if (!containers || !per_container || left.gone.empty()) return std::nullopt;
  left.containers = *containers;
  left.per_container = *per_container;
  return left;
}

std::optional<BudgetLeft> budget_left_in(std::string_view message) {
  const ShoppingLexicon& lexicon = shopping_lexicon();
  const std::vector<Word> tokens = tokens_in(message);
  // Price marks and words or signs of calculation turn the message down: the numbers would then be
  // prices, factors or shares and could not simply be taken off the budget.
  if (!std::ranges::any_of(tokens, [&](const Word& token) { return begins_with_any(token.folded, lexicon.spent); }) ||
      !std::ranges::any_of(tokens, [&](const Word& token) { return begins_with_any(token.folded, lexicon.left); }) ||
      has_word(tokens, lexicon.price_marks) || has_word(tokens, {"mal", "prozent", "%", "+", "*"}))
    return std::nullopt;
  const std::vector<Placed> numbers = placed_numbers(message, tokens);
  // "die hälfte geht weg" takes a share, not an amount.
  const auto is_share = [](const Placed& placed) { return placed.number.spelled && placed.number.spelled->is_share; };
  if (numbers.size() < 2 || std::ranges::any_of(numbers, is_share)) return std::nullopt;
  BudgetLeft left;
  std::optional<std::size_t> budget;
  for (std::size_t index = 0; index < numbers.size() && !budget; ++index) {
    // The budget word may stand right before the number or one token further ahead. A number with
    // no token before it has the token count here, which fails the bound at once, so the search
    // never wraps round to the end of the message.
    const std::size_t before = numbers[index].before;
    for (std::size_t back = 0; back < 2 && before >= back && before - back < tokens.size(); ++back)
      if (is_one_of(tokens[before - back].folded, lexicon.budget)) budget = index;
  }
  if (!budget) return std::nullopt;
  // Every number but the budget counts as spent. A budget of 200 with 45 and 30 beside it gives
  // 200 and the list 45, 30, which leaves 125.
  for (std::size_t index = 0; index < numbers.size(); ++index) {
    const auto value = amount_of(numbers[index].number);
    if (!value) return std::nullopt;
    if (index == *budget)
      left.budget = *value;
    else
      left.spent.push_back(*value);
    use_amount(left.reading, tokens, numbers[index]);
  }
  return left;
}

// Finds the one number that is the budget or the sale price and hands back the rest of the message
// as a list still to be read. The list is the message with blanks over what was understood here,
// so it keeps its length.
std::optional<BudgetAgainstList> budget_against_list_in(std::string_view message) {
  const ShoppingLexicon& lexicon = shopping_lexicon();
  const std::vector<Word> tokens = tokens_in(message);
  const std::vector<Placed> numbers = placed_numbers(message, tokens);
  if (numbers.size() < 2 || message.contains('%') ||
      std::ranges::any_of(tokens, [&](const Word& token) { return begins_with_any(token.folded, lexicon.not_lists); }))
    return std::nullopt;
  const auto stem_at = [&](std::size_t index, const Texts& stems) {
    return index < tokens.size() && begins_with_any(tokens[index].folded, stems);
  };
  // "noch" begins like the words of what is left, but alone it does not ask for it.
  const bool asks_left = std::ranges::any_of(tokens, [&](const Word& token) {
    return (begins_with_any(token.folded, lexicon.left) && token.folded != "noch") ||
           begins_with_any(token.folded, lexicon.suffices);
  });
  std::optional<std::size_t> budget;
  for (std::size_t index = 0; index < numbers.size() && !budget; ++index) {
    const Placed& placed = numbers[index];
    // Steps over a money word, so that "10 reichen" and "10 euro reichen" are read alike.
    const std::size_t behind = placed.after + (is_money_word(folded_at(tokens, placed.after)) ? 1 : 0);
    // "reichen 10 euro", "reicht das mit 20 €", "10 euro reichen?".
    if (stem_at(placed.before, lexicon.suffices) ||
        (placed.before >= 1 && stem_at(placed.before - 1, lexicon.suffices) &&
         is_one_of(folded_at(tokens, placed.before), lexicon.budget_of)) ||
        stem_at(behind, lexicon.suffices))
      budget = index;
    // "bleibt noch was von 15 €", "ich hab 50 € dabei, was bleibt".
    else if (asks_left &&
             (is_one_of(folded_at(tokens, placed.before), lexicon.budget_of) ||
              is_one_of(folded_at(tokens, placed.before), lexicon.budget) || folded_at(tokens, behind) == "dabei"))
      budget = index;
  }
  // "verkauf für 55, gewinn?", "verkaufe die tasche für 49 euro, was bleibt mir": the sale price against the costs.
  bool is_sale = false;
  const bool asks_profit = std::ranges::any_of(
      tokens, [&](const Word& token) { return begins_with_any(token.folded, lexicon.profit_asked); });
  // Runs only when a profit is asked for; otherwise a word of selling has no effect on the budget
  // found above.
  for (std::size_t index = 0; index < numbers.size() && asks_profit; ++index) {
    const Placed& placed = numbers[index];
    const bool marked = is_one_of(folded_at(tokens, placed.before), lexicon.sale_marks);
    // "ich verkaufe 12 stück zu je 1,50" sells a count at a price each, which is no sale price alone.
    const std::string_view typed = placed.number.span.in(message);
    // Four signs of a price: a money word behind, two digits after a comma, nothing behind, or
    // something behind that is no letter. In "verkaufe 12 stück" none holds, so the 12 is a count
    // and the message is left to other readings.
    const bool is_price = is_money_word(folded_at(tokens, placed.after)) ||
                          (typed.size() > 3 && typed[typed.size() - 3] == ',') || placed.after >= tokens.size() ||
                          !is_alphabetic(static_cast<unsigned char>(tokens[placed.after].folded.front()));
    if (!marked && !is_price && is_one_of(folded_at(tokens, placed.before), lexicon.sales)) return std::nullopt;
    // A word of selling right before the number is enough. Further ahead it needs a sale mark at
    // the number: in "verkaufe die tasche für 49 euro" the mark is "für" and the verb lies three
    // tokens before it, the last place looked at.
    for (std::size_t back = 0; back < 4 && placed.before >= back && placed.before - back < tokens.size(); ++back)
      if (is_one_of(tokens[placed.before - back].folded, lexicon.sales) && (marked || back == 0)) {
        // A budget and a sale price on different numbers contradict each other, and so do two sale
        // prices.
        if (budget && *budget != index) return std::nullopt;
        budget = index;
        is_sale = true;
      }
  }
  if (!budget) return std::nullopt;
  const auto value = amount_of(numbers[*budget].number);
  if (!value) return std::nullopt;
  BudgetAgainstList found{*value, std::string(message), is_sale, {}};
  use_amount(found.reading, tokens, numbers[*budget]);
  // The list is read without the budget and the words that ask about it; blanks keep every place of the message.
  const auto blank = [&](TextSpan span) {
    for (std::size_t at = span.begin; at < span.end; ++at) found.list[at] = ' ';
  };
  // Has to come after the amount is marked, because the marked spans are what gets blanked.
  // Without it the budget would be read again as an item of the list.
  for (const TextSpan& span : found.reading.used) blank(span);
  // "reichen 30 € für 4 kinokarten": what the budget is for, not the price of a count.
  const Placed& spent_on = numbers[*budget];
  const std::size_t behind = spent_on.after + (is_money_word(folded_at(tokens, spent_on.after)) ? 1 : 0);
  if (folded_at(tokens, behind) == "fuer") blank(tokens[behind].span);
  // Cue words are blanked as well, wherever they stand, so that the list keeps the items and not
  // the question about them.
  for (const Word& token : tokens)
    if (begins_with_any(token.folded, lexicon.suffices) || is_one_of(token.folded, lexicon.budget_cues) ||
        begins_with_any(token.folded, {"bleib", "reich"}) || is_one_of(token.folded, lexicon.sales) ||
        begins_with_any(token.folded, lexicon.profit_asked))
      blank(token.span);
  for (std::size_t at = 0; at < found.list.size(); ++at)
    if (found.list[at] == '?') found.list[at] = ' ';
  return found;
}

std::optional<PriceQuestion> offer_or_deposit_in(std::string_view message) {
  const ShoppingLexicon& lexicon = shopping_lexicon();
  const std::vector<Word> tokens = tokens_in(message);
  if (message.contains('%')) return std::nullopt;
  const std::vector<Placed> numbers = placed_numbers(message, tokens);
  // A count is at least 1 and typed without a comma or a money word, so "2,00" and "2 €" are no
  // counts although their value is whole.
  const auto is_whole = [&](const Placed& placed) {
    return placed.number.value >= 1 && placed.number.value == std::floor(placed.number.value) &&
           !placed.number.span.in(message).contains(',') && !is_money_word(folded_at(tokens, placed.after));
  };
  // "3 für 2", "kauf 2 zahl 1", "3 zum preis von 2": the words between two whole numbers, and no more than three.
  std::optional<std::pair<std::size_t, std::size_t>> offer;
  for (std::size_t index = 0; index + 1 < numbers.size(); ++index) {
    const Placed &taken = numbers[index], &paid = numbers[index + 1];
    // Fewer pieces must be paid than taken, which rules out "2 für 3" and keeps `taken` at 2 or
    // more. "3 zum preis von 2" has three words between the numbers, the most allowed. Numbers
    // with no word between them are skipped before the subtraction, which is unsigned and would
    // wrap.
    if (!is_whole(taken) || !is_whole(paid) || paid.number.value >= taken.number.value || taken.number.value > 20 ||
        taken.after > paid.before || paid.before - taken.after > 2)
      continue;
    bool between = true;
    for (std::size_t at = taken.after; at <= paid.before; ++at) between &= is_one_of(tokens[at].folded, lexicon.offers);
    // "3 für 2," stands alone; "4 für 2 personen" counts something else.
    const std::string_view behind = folded_at(tokens, paid.after);
    // One foreign word between the numbers, or a word behind them that is not among the known
    // endings, makes this pair no offer; the next pair is still tried.
    if (!between || (!behind.empty() && is_alphabetic(static_cast<unsigned char>(behind.front())) &&
                     !is_one_of(behind, lexicon.offer_ends)))
      continue;
    if (offer) return std::nullopt;
    offer = {index, index + 1};
  }
  // "3,30 pfand", "pfand 3,30": the deposit on each container.
  std::optional<std::size_t> deposit;
  for (std::size_t index = 0; index < numbers.size(); ++index) {
    std::size_t behind = numbers[index].after;
    // "3,30 € pfand" has the money word between the number and the deposit word.
    if (is_money_word(folded_at(tokens, behind))) ++behind;
    if (!begins_with_any(folded_at(tokens, behind), lexicon.deposits) &&
        !begins_with_any(folded_at(tokens, numbers[index].before), lexicon.deposits))
      continue;
    if (deposit) return std::nullopt;
    deposit = index;
  }
  // Exactly one of the two is read here; a message with both an offer and a deposit gives nothing.
  if (offer.has_value() == deposit.has_value()) return std::nullopt;
  // The pieces or containers taken: a whole count after a word of needing ("ich nehm 6", "ich kauf 2 kästen").
  std::optional<std::size_t> count;
  std::optional<std::size_t> price;
  for (std::size_t index = 0; index < numbers.size(); ++index) {
    if ((offer && (index == offer->first || index == offer->second)) || (deposit && index == *deposit)) continue;
    const Placed& placed = numbers[index];
    bool needed = false;
    // The word of needing may be any of the three tokens before the number. A number that is not a
    // needed whole count is taken as the price, so a second such number ends the reading.
    for (std::size_t back = 0; back < 3 && placed.before >= back && placed.before - back < tokens.size(); ++back)
      needed |= begins_with_any(tokens[placed.before - back].folded, lexicon.needs);
    if (needed && is_whole(placed)) {
      if (count) return std::nullopt;
      count = index;
    } else {
      if (price) return std::nullopt;
      price = index;
    }
  }
  // One container with its deposit is a bill of two prices.
  if (deposit && !count) return std::nullopt;
  PriceQuestion question;
  // The offer or deposit is certain at this point, so the person is asked for the one thing
  // lacking instead of the message being dropped. The price is asked for first when both are
  // absent.
  if (!price || !count) {
    question.missing = kShoppingTexts.text(!price ? "offer_price_missing" : "offer_count_missing");
    return question;
  }
  const auto price_value = amount_of(numbers[*price].number);
  const auto count_value = amount_of(numbers[*count].number);
  if (!price_value || !count_value) return std::nullopt;
  const std::string each = price_value->decimal_text().value_or("0");
  if (offer) {
    // Of each full set of pieces taken only those paid cost; pieces beyond the last full set cost each.
    const auto taken = static_cast<long long>(numbers[offer->first].number.value);
    const auto paid = static_cast<long long>(numbers[offer->second].number.value);
    const auto pieces = static_cast<long long>(numbers[*count].number.value);
    // Seven pieces at "3 für 2" hold two full sets, 7 / 3 = 2, which cost 2 * 2 = 4 pieces; the
    // one left over, 7 % 3 = 1, costs in full, so 5 are paid. Whole-number division is what finds
    // the sets.
    question.sum = fmt::format("{} * {}", pieces / taken * paid + pieces % taken, each);
    use_amount(question.reading, tokens, numbers[offer->first]);
    use_amount(question.reading, tokens, numbers[offer->second]);
  } else {
    const auto deposit_value = amount_of(numbers[*deposit].number);
    if (!deposit_value) return std::nullopt;
    // The brackets put the deposit on each container: two crates at 12 with 3,30 deposit come to
    // 15,30 * 2 = 30,60.
    question.sum = fmt::format("({} + {}) * {}", each, deposit_value->decimal_text().value_or("0"),
                               count_value->decimal_text().value_or("0"));
    use_amount(question.reading, tokens, numbers[*deposit]);
  }
  use_amount(question.reading, tokens, numbers[*price]);
  // The noun behind the count is marked with it, so "2 kästen" is read as a whole; a sign or comma
  // behind is left out.
  TextSpan counted = numbers[*count].number.span;
  if (numbers[*count].after < tokens.size() && !tokens[numbers[*count].after].folded.empty() &&
      is_alphabetic(static_cast<unsigned char>(tokens[numbers[*count].after].folded.front())))
    counted.end = tokens[numbers[*count].after].span.end;
  question.reading.use(counted);
  return question;
}

// Needs exactly two numbers, one that looks like a price and one that is a needed count, in either
// order. "0,45 das stück, ich brauch 14" becomes 0,45 times 14, which is 6,30.
std::optional<PriceQuestion> pieces_needed_in(std::string_view message) {
  const ShoppingLexicon& lexicon = shopping_lexicon();
  const std::vector<Word> tokens = tokens_in(message);
  if (has_word(tokens, lexicon.not_pieces) || message.contains('%')) return std::nullopt;
  const std::vector<Placed> numbers = placed_numbers(message, tokens);
  if (numbers.size() != 2) return std::nullopt;
  // "0,45 das stück", "0,29 € pro stück", "je 0,95", or a price typed with its cents.
  const auto is_price = [&](const Placed& placed) {
    std::size_t after = placed.after;
    const bool in_euros = is_money_word(folded_at(tokens, after));
    if (in_euros) ++after;
    // Both words have to follow, as in "das stück"; at the end of the message the second look
    // gives an empty text and no match.
    const bool per_piece = is_one_of(folded_at(tokens, after), lexicon.per_piece) &&
                           is_one_of(folded_at(tokens, after + 1), lexicon.pieces);
    const std::string_view typed = placed.number.span.in(message);
    // A comma in the third place from the end means two digits of cents: "0,45" passes, "0,5" does
    // not.
    const bool cents = typed.size() > 3 && typed[typed.size() - 3] == ',';
    return per_piece || is_one_of(folded_at(tokens, placed.before), {"je", "à", "stueckpreis"}) || cents || in_euros;
  };
  // "ich brauch 14", "brauche 18 stück": a whole count after a word of needing.
  const auto is_count = [&](const Placed& placed) {
    const double value = placed.number.value;
    // The value alone would let "14,00" through; the typed comma shows that it is an amount.
    if (value < 1 || value != std::floor(value) || placed.number.span.in(message).contains(',')) return false;
    if (is_money_word(folded_at(tokens, placed.after))) return false;
    for (std::size_t back = 0; back < 3 && placed.before >= back && placed.before - back < tokens.size(); ++back)
      if (begins_with_any(tokens[placed.before - back].folded, lexicon.needs)) return true;
    return false;
  };
  // A count of kilos or litres is priced by its unit, not by the piece.
  for (const Placed& placed : numbers)
    if (const auto unit = unit_behind(message, placed.number.span); unit && unit->quantity != "Geldbetrag")
      return std::nullopt;
  // Tries the two numbers both ways round. At most one way can pass, since the count must not look
  // like a price itself; two prices or two bare counts give nothing.
  for (const auto& [price, count] : {std::pair{numbers[0], numbers[1]}, std::pair{numbers[1], numbers[0]}}) {
    if (!is_price(price) || is_price(count) || !is_count(count)) continue;
    const auto price_value = amount_of(price.number), count_value = amount_of(count.number);
    if (!price_value || !count_value) return std::nullopt;
    PriceQuestion question;
    question.sum =
        fmt::format("{} * {}", price_value->decimal_text().value_or("0"), count_value->decimal_text().value_or("0"));
    use_amount(question.reading, tokens, price);
    TextSpan counted = count.number.span;
    // Only a word for pieces is marked along with the count. Another noun behind it stays
    // unmarked, so the caller can see that it was not understood.
    if (is_one_of(folded_at(tokens, count.after), lexicon.pieces)) counted.end = tokens[count.after].span.end;
    question.reading.use(counted);
    return question;
  }
  return std::nullopt;
}

}  // namespace oxel
