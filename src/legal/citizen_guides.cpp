#include "legal/citizen_guides.h"

#include <algorithm>

#include "legal/fees.h"
#include "legal/texts.h"
#include "support/text.h"

namespace oxel {
namespace {

constexpr double kLocalCourtLimit = 5000;  // § 23 Nr. 1 GVG
constexpr double kMinDunningFee = 36;      // Nr. 1100 KV GKG

constexpr double kWitnessRatePerKm = 0.35;  // § 5 Abs. 2 S. 1 Nr. 1 JVEG
constexpr double kMaxWitnessHours = 10;     // § 19 Abs. 2 JVEG
constexpr double kMinWitnessRate = 4;       // § 20 JVEG
constexpr double kMaxWitnessRate = 25;      // § 22 JVEG

constexpr double kCollectionFee = 0.9;
constexpr double kExpenseShare = 0.2;  // Nr. 7002 VV RVG
constexpr double kMaxExpenses = 20;
constexpr double kToleratedOvercharge = 0.5;

/// The 1.0 fee in collection, which § 13 Abs. 2 RVG lowers for the smallest claims.
double single_collection_fee(std::uint64_t& calls, double principal) {
  if (principal <= 50) return 30;
  if (principal <= 500) return 49;
  return lawyer_and_court_fee(calls, principal).rvg_single_fee_1_0_eur;
}

}  // namespace

ClaimantGuide claimant_court_guide(std::uint64_t& calls, std::string_view category, double amount_eur) {
  ++calls;
  const FeeRisk fees = lawyer_and_court_fee(calls, amount_eur);
  const bool is_tenancy = category.contains("miet");
  const bool needs_regional_court = !is_tenancy && amount_eur > kLocalCourtLimit;
  const char* const court_by_amount = needs_regional_court ? "court_for_large_claims" : "court_for_small_claims";
  return {.amount_eur = std::max(0.0, amount_eur),
          .claim_category = std::string(category),
          .competent_court = kLegalTexts.text(is_tenancy ? "court_for_tenancy" : court_by_amount),
          .klageschrift_3_0_gkg_eur = fees.court_fees_gkg_eur,
          .mahnbescheid_0_5_gkg_eur = std::max(fees.gkg_single_fee_1_0_eur / 2, kMinDunningFee),
          .mandatory_lawyer_required = needs_regional_court};
}

WitnessGuide witness_compensation(std::uint64_t& calls, const WitnessSummons& summons) {
  ++calls;
  const bool is_from_police = equals_ignoring_ascii_case(summons.summoning_authority, "police");
  const double travel = round_to_cent(kWitnessRatePerKm * (2 * std::max(0.0, summons.distance_km_one_way)));
  const double hours = std::clamp(std::ceil(summons.duration_hours), 1.0, kMaxWitnessHours);
  const double time =
      round_to_cent(std::clamp(summons.gross_hourly_wage_eur, kMinWitnessRate, kMaxWitnessRate) * hours);
  return {.must_appear_in_person = !is_from_police || summons.has_prosecutor_mandate,
          .summoning_authority = summons.summoning_authority,
          .time_compensation_eur = time,
          .total_witness_compensation_eur = round_to_cent(travel + time),
          .travel_reimbursement_eur = travel};
}

CollectionCostCheck check_collection_costs(std::uint64_t& calls, double principal_eur, double claimed_costs_eur) {
  ++calls;
  const double fee = kCollectionFee * single_collection_fee(calls, principal_eur);
  const double cap = round_to_cent(std::min(kExpenseShare * fee, kMaxExpenses) + fee);
  const double overcharge = round_to_cent(std::max(0.0, claimed_costs_eur - cap));
  return {.claimed_inkasso_costs_eur = claimed_costs_eur,
          .illegal_overcharge_eur = overcharge,
          .is_inkasso_excessive = overcharge > kToleratedOvercharge,
          .principal_claim_eur = principal_eur,
          .statutory_regular_cap_0_9_eur = cap};
}

}  // namespace oxel
