#pragma once

#include <vector>

#include "policy/merchant_poll.h"

namespace oxel {

/// The `household_merchants` area: the bakeries of the demonstration household, the preferred one first.
using HouseholdMerchants = std::vector<MerchantOffer>;

HouseholdMerchants seed_household_merchants();

}  // namespace oxel
