/*
 * Answers a wish for bread with the first merchant in the household's list who is open and has
 * stock, and leaves the report in the turn's response. The list's order thus decides who is
 * offered. Without such a wish, or when nobody can deliver, the response stays as it was.
 */
#include "chat_turn/interaction.h"
#include "chat_turn/merchants.h"
#include "chat_turn/steps.h"

namespace oxel {
namespace {

constexpr std::uint64_t kOfferLifetimeSec = 3600;

bool can_deliver(const MerchantOffer& offer) { return offer.is_open_today && offer.stock_available > 0; }

std::string status_of(const MerchantOffer& merchant) {
  if (merchant.is_open_today) return kTurnTexts.fill("merchant.open", merchant.merchant_name);
  return kTurnTexts.fill("merchant.closed", merchant.merchant_name, merchant.closure_reason.value_or("geschlossen"));
}

}  // namespace

HouseholdMerchants seed_household_merchants() { return read_asset<HouseholdMerchants>("chat_turn/merchants.json"); }

void steps::poll_merchants(Turn& turn) {
  // "Bestell beim Bäcker" orders what the bakery has, which is bread.
  if (!turn.message.mentions("merchants.wants_bread") && !turn.message.mentions("merchants.orders_at_the_bakery"))
    return;
  const auto merchants = turn.areas.household_merchants.lock();
  const auto available = std::ranges::find_if(*merchants, can_deliver);
  if (available == merchants->end()) return;

  // A copy, so that the expiry time is set on this offer alone and the shared list keeps its
  // entry.
  MerchantOffer offer = *available;
  offer.expires_at_epoch_sec = saturating_add(turn.request.now_epoch_sec, kOfferLifetimeSec);
  // The status is that of the list's first merchant, whoever delivers: if the first is closed and
  // the second has bread, the text reports the closure and then offers the second's. `front()` is
  // valid because a merchant was found above.
  MerchantPollReport report{.intent_detected = true,
                            .target_item = offer.item_name,
                            .preferred_merchant_status = status_of(merchants->front()),
                            .recommended_offer = offer,
                            .alternative_fallback_used = !offer.is_preferred_merchant};
  if (turn.message.mentions("merchants.for_the_child"))
    report.household_member_context = kTurnTexts.text("merchant.for_the_child");
  // The price gets a decimal comma: 3.5 reads "3,50".
  report.proactive_suggestion_text =
      kTurnTexts.fill("merchant.offer", report.preferred_merchant_status, offer.merchant_name, offer.distance_m,
                      offer.stock_available, offer.item_name, replace_all(fixed_number(offer.price_eur, 2), ".", ","));
  turn.response.merchant_poll = std::move(report);
}

}  // namespace oxel
