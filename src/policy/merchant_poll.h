/*
 * Plain records for the outcome of asking merchants about an item: a report says whether such a
 * wish was heard and carries at most one offer by value. Both types are described to Boost, so
 * their members can be walked by name.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "support/describe.h"

namespace oxel {

struct MerchantOffer {
  std::string merchant_id;
  std::string merchant_name;
  std::uint32_t distance_m = 0;
  bool is_open_today = false;
  std::optional<std::string> closure_reason;
  std::string item_name;
  double price_eur = 0;
  std::uint32_t stock_available = 0;
  std::uint64_t expires_at_epoch_sec = 0;
  std::string ed25519_signature;
  bool is_preferred_merchant = false;
};
// The list is kept by hand: a field added to the struct but not here stays unseen by code that
// walks the described members.
BOOST_DESCRIBE_STRUCT(MerchantOffer, (),
                      (merchant_id, merchant_name, distance_m, is_open_today, closure_reason, item_name, price_eur,
                       stock_available, expires_at_epoch_sec, ed25519_signature, is_preferred_merchant))

/// What the household's merchants can offer for an item that the user asked about.
struct MerchantPollReport {
  bool intent_detected = false;
  std::string target_item;
  std::optional<std::string> household_member_context;
  std::string preferred_merchant_status;
  // Empty until an offer is set, so check it before reading.
  std::optional<MerchantOffer> recommended_offer;
  bool alternative_fallback_used = false;
  std::string proactive_suggestion_text;
};
BOOST_DESCRIBE_STRUCT(MerchantPollReport, (),
                      (intent_detected, target_item, household_member_context, preferred_merchant_status,
                       recommended_offer, alternative_fallback_used, proactive_suggestion_text))

}  // namespace oxel
