#pragma once

/// A bill for a period and a share of it asked for a shorter one: "274,50 fürs quartal, pro person pro monat", "die
/// jahresrechnung ist 479,88, wie viel im monat". The words are data in assets/reading/bill_periods.json.

#include <optional>
#include <string_view>

#include "reading/reading.h"

namespace oxel {

struct BillPeriod {
  int months_given = 1;
  int months_asked = 1;
  /// The words of both periods.
  Reading reading;
};

/// Nothing unless the message names one longer period for the bill and asks for one shorter one.
std::optional<BillPeriod> bill_period_in(std::string_view message);

}  // namespace oxel
