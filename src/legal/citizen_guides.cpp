/*
 * Works out court fees, witness pay and the cap on collection costs from fixed rates and, where
 * the amount calls for it, from the shared fee calculator. Each guide is a pure calculation on its
 * arguments that keeps no state. Out-of-range input is mostly clamped, not refused. Sums are held
 * as Money, and rates as exact ratios, so that cents do not drift.
 */
#include "legal/citizen_guides.h"

#include <algorithm>
#include <cmath>

#include "legal/fees.h"
#include "legal/texts.h"
#include "support/text.h"

namespace oxel {
namespace {

constexpr double kLocalCourtLimit = 5000;  // § 23 Nr. 1 GVG
constexpr Ratio kDunningFee{1, 2};         // Nr. 1100 KV GKG
constexpr std::int64_t kMinDunningFee = 36;
constexpr Ratio kStatementOfClaimFee{3};  // Nr. 1210 KV GKG
constexpr std::int64_t kMinStatementOfClaimFee = 114;

constexpr Ratio kWitnessRateTwoWays{2 * 35, 100};  // § 5 Abs. 2 S. 1 Nr. 1 JVEG: 0.35 € a kilometre, there and back
constexpr double kMaxWitnessHours = 10;            // § 19 Abs. 2 JVEG
constexpr double kMinWitnessRate = 4;              // § 20 JVEG
constexpr double kMaxWitnessRate = 25;             // § 22 JVEG

constexpr Ratio kCollectionFee{9, 10};
constexpr Ratio kExpenseShare{2, 10};  // Nr. 7002 VV RVG
constexpr std::int64_t kMaxExpenses = 20;
constexpr std::int64_t kToleratedOverchargeCents = 50;

/// Up to 500 € the fee in collection is fixed (§ 13 Abs. 2 RVG); above, the fee table is asked.
bool asks_fee_table(double principal) { return !(principal <= 500); }

/// The 1.0 fee in collection, which § 13 Abs. 2 RVG lowers for the smallest claims.
Money single_collection_fee(double principal) {
  // Zero and negative principals land here too. NaN fails both comparisons and goes to the fee
  // table.
  if (principal <= 50) return Money::euros(30);
  if (!asks_fee_table(principal)) return Money::euros(49);
  return lawyer_and_court_fee(principal).rvg_single_fee_1_0_eur;
}

}  // namespace

// Shares its test with single_collection_fee, so the count matches whether the calculator is
// really asked. Change both together.
std::uint64_t collection_check_runs(double principal_eur) { return asks_fee_table(principal_eur) ? 2 : 1; }

ClaimantGuide claimant_court_guide(std::string_view category, double amount_eur) {
  // The calculator raises small amounts to 500 €, so a claim of 0 or less is still charged the
  // lowest fee, although the guide shows its amount as 0.
  const Money single_fee = lawyer_and_court_fee(amount_eur).gkg_single_fee_1_0_eur;
  const bool is_tenancy = category.contains("miet");
  // Exactly 5000 € still belongs to the local court, and a tenancy does at any amount. The duty to
  // have a lawyer follows from the same test.
  const bool needs_regional_court = !is_tenancy && amount_eur > kLocalCourtLimit;
  const char* const court_by_amount = needs_regional_court ? "court_for_large_claims" : "court_for_small_claims";
  return {.amount_eur = std::max(0.0, amount_eur),
          .claim_category = std::string(category),
          .competent_court = kLegalTexts.text(is_tenancy ? "court_for_tenancy" : court_by_amount),
          .klageschrift_3_0_gkg_eur =
              std::max(single_fee.times(kStatementOfClaimFee), Money::euros(kMinStatementOfClaimFee)),
          .mahnbescheid_0_5_gkg_eur = std::max(single_fee.times(kDunningFee), Money::euros(kMinDunningFee)),
          .mandatory_lawyer_required = needs_regional_court,
          .rates_in_use_de = kLegalTexts.text("rates_for_court_fees")};
}

// For 100 km one way, 3.2 hours and a wage of 30 €, travel is 70 €, the time counts as 4 hours at
// the top rate of 25 €, and the total is 170 €.
WitnessGuide witness_compensation(const WitnessSummons& summons) {
  const bool is_from_police = equals_ignoring_ascii_case(summons.summoning_authority, "police");
  const Money travel = Money::of(std::max(0.0, summons.distance_km_one_way), kWitnessRateTwoWays);
  // A started hour counts in full, and even a duration of 0 is paid as one hour.
  const double hours = std::clamp(std::ceil(summons.duration_hours), 1.0, kMaxWitnessHours);
  // Someone without a wage still gets the lowest rate.
  const Money time = Money::of(std::clamp(summons.gross_hourly_wage_eur, kMinWitnessRate, kMaxWitnessRate),
                               {static_cast<std::int64_t>(hours)});
  // A summons by the police binds only with a prosecutor's mandate; one from any other authority
  // binds without it.
  return {.must_appear_in_person = !is_from_police || summons.has_prosecutor_mandate,
          .rates_in_use_de = kLegalTexts.text("rates_for_witnesses"),
          .summoning_authority = summons.summoning_authority,
          .time_compensation_eur = time,
          .total_witness_compensation_eur = travel + time,
          .travel_reimbursement_eur = travel};
}

CollectionCostCheck check_collection_costs(double principal_eur, double claimed_costs_eur) {
  // For a principal of 500 € the fee is 0.9 of 49 €, so 44.10 €. A fifth of that, 8.82 €, is added
  // for expenses, which makes a cap of 52.92 €. The limit of 20 € on expenses takes effect once
  // the fee passes 100 €.
  const Money fee = single_collection_fee(principal_eur).times(kCollectionFee);
  const Money cap = std::min(fee.times(kExpenseShare), Money::euros(kMaxExpenses)) + fee;
  // The cap is whole cents and not negative, so rounding the claim first gives the cents of rounding the difference.
  const Money overcharge = std::max(Money::of(claimed_costs_eur) - cap, Money());
  // The overcharge is reported even within the tolerance: against a cap of 52.92 €, a claim of
  // 53.42 € shows 0.50 € but is not yet excessive, while 53.43 € is.
  return {.claimed_inkasso_costs_eur = claimed_costs_eur,
          .illegal_overcharge_eur = overcharge,
          .is_inkasso_excessive = overcharge > Money::cents(kToleratedOverchargeCents),
          .principal_claim_eur = principal_eur,
          .rates_in_use_de = kLegalTexts.text("rates_for_collection"),
          .statutory_regular_cap_0_9_eur = cap};
}

}  // namespace oxel
