#pragma once

/// What a purchase leaves, as people ask it: how many whole pieces an amount of money buys ("wie viele flaschen zu
/// 0,89 kann ich mit 10 euro kaufen"), how many pieces are left in crates or packs after some are gone ("3 kisten à 20
/// flaschen, 17 getrunken, wie viele übrig"), and what is left of a budget after what was spent ("budget 50 euro,
/// 12,99 und 23,50 ausgegeben, was hab ich noch"). The words are data in assets/reading/shopping_words.json.

#include <optional>
#include <string>
#include <vector>

#include "reading/price_question.h"
#include "reading/reading.h"
#include "support/fraction.h"

namespace oxel {

/// "10 € / 0,89 € → 11 Stück": whole pieces, rounded down, and the money that is left.
struct AffordableCount {
  Fraction budget;
  Fraction price;
  Reading reading;
};
std::optional<AffordableCount> affordable_count_in(std::string_view message);

/// "3 · 20 − 17": pieces in containers less those gone.
struct PiecesLeft {
  Fraction containers;
  Fraction per_container;
  std::vector<Fraction> gone;
  /// The pieces as typed: "flaschen"; may be empty.
  std::string pieces;
  Reading reading;
};
std::optional<PiecesLeft> pieces_left_in(std::string_view message);

/// "50 − 12,99 − 23,50": a budget less what was spent.
struct BudgetLeft {
  Fraction budget;
  std::vector<Fraction> spent;
  Reading reading;
};
std::optional<BudgetLeft> budget_left_in(std::string_view message);

/// "milch 1,19, brot 2,49, reichen 10 euro?", "3 hefte zu 1,20 – bleibt noch was von 15 €": a budget beside a list,
/// and the list as the message with the budget and the words asking about it blanked out, each in its place.
/// "6 knäuel zu je 4,95, verkauf für 55, gewinn?": a sale price against the costs, read the same way.
struct BudgetAgainstList {
  Fraction budget;
  std::string list;
  /// The budget is a sale price, and what is left of it the profit.
  bool is_sale = false;
  Reading reading;
};
std::optional<BudgetAgainstList> budget_against_list_in(std::string_view message);

/// "3 für 2, einer kostet 0,79, ich nehm 6", "kauf 2 zahl 1": pieces at an offer, of each full set only those paid
/// ("4 * 0.79"); "kasten 5,49 plus 3,30 pfand, ich nehm 3 kästen": each container with its deposit ("(5.49 + 3.3) *
/// 3"). Where the price of one or the count taken is not told, `missing` asks for it and there is no sum. Nothing
/// unless the message names an offer or a deposit and every number is one of these.
std::optional<PriceQuestion> offer_or_deposit_in(std::string_view message);

/// "brötchen 0,45 das stück, ich brauch 14": a price of one piece and the count needed, "0.45 * 14". Nothing unless
/// the message holds just those two numbers, one a price and the other a whole count after a word of needing.
std::optional<PriceQuestion> pieces_needed_in(std::string_view message);

}  // namespace oxel
