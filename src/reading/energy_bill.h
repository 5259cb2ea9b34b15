#pragma once

/// What electricity or gas costs over a year or a month from what is used, the price of a kilowatt hour and a base
/// fee of its own period: "3200 kwh im jahr, 29,5 ct, grundgebühr 12 € im monat, was kostet das im jahr". The words
/// are data in assets/reading/energy_bill_words.json.

#include <optional>
#include <string_view>

#include "reading/price_question.h"

namespace oxel {

/// Nothing unless the message holds one amount of energy, one price per kilowatt hour and one base fee with its
/// period, and no other number.
std::optional<PriceQuestion> energy_bill_in(std::string_view message);

/// "wärmepumpe 12000 euro, spart 1500 euro im jahr, wann amortisiert": what is spent once over what is saved in a
/// year, in years. Nothing unless the message holds these two amounts of money and no other number, and asks when
/// the spending pays back.
std::optional<PriceQuestion> payback_time_in(std::string_view message);

}  // namespace oxel
