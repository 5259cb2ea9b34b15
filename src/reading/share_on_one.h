#pragma once

/// A share off or on top that holds for one of several things at one price each: "zugticket für 3, 39,90 pro person,
/// 25 % rabatt nur auf meins", "kita: erstes kind 320 € im monat, fürs zweite 50 % geschwisterrabatt, was im jahr".
/// The others pay the full price. The words are data in assets/reading/share_on_one_words.json.

#include <optional>
#include <string_view>

#include "reading/price_question.h"

namespace oxel {

/// The whole price of the things, per the period asked where the price is per another. Nothing unless every number of
/// the message is the price, the share, the count of the things or the mark of the first and the second of them, and
/// the share is said to hold for one of them alone.
std::optional<PriceQuestion> share_on_one_in(std::string_view message);

/// Whether `message` says that something holds for one of several things ("nur auf meins", "fürs zweite kind"), so
/// that a share in it is no share of every price.
bool marks_one_of_several(std::string_view message);

}  // namespace oxel
