#pragma once

/// Three everyday questions, answered by the law of 2021 to 2024. A guide that consults the fee calculator counts that
/// call as well as its own.

#include <cstdint>
#include <string>
#include <string_view>

#include "support/describe.h"
#include "support/money.h"

namespace oxel {

/// Whom a guide is for: one who sues at the local court, one who received a court order, or a witness.
BOOST_DEFINE_ENUM_CLASS(CitizenRole, ClaimantAmtsgericht, DefendantYellowEnvelope, WitnessJveg)
constexpr auto json_spelling(CitizenRole) { return Spelling::Snake; }

struct ClaimantGuide {
  double amount_eur = 0;
  std::string claim_category;
  std::string competent_court;
  Money klageschrift_3_0_gkg_eur;
  Money mahnbescheid_0_5_gkg_eur;
  bool mandatory_lawyer_required = false;
  /// Which table the fees come from, and that later proceedings are charged by a newer one.
  std::string rates_in_use_de;
  CitizenRole role = CitizenRole::ClaimantAmtsgericht;
};
BOOST_DESCRIBE_STRUCT(ClaimantGuide, (),
                      (amount_eur, claim_category, competent_court, klageschrift_3_0_gkg_eur, mahnbescheid_0_5_gkg_eur,
                       mandatory_lawyer_required, rates_in_use_de, role))

/// The court for a claim, and what it charges. A category that contains "miet", in lower case, is a residential
/// tenancy.
ClaimantGuide claimant_court_guide(std::string_view category, double amount_eur);

struct WitnessSummons {
  /// "police", or any other.
  std::string summoning_authority;
  bool has_prosecutor_mandate = false;
  double distance_km_one_way = 0;
  double duration_hours = 0;
  double gross_hourly_wage_eur = 0;
};

struct WitnessGuide {
  bool must_appear_in_person = false;
  /// Which version of the JVEG the sums come from, and that later summonses follow a newer one.
  std::string rates_in_use_de;
  CitizenRole role = CitizenRole::WitnessJveg;
  std::string summoning_authority;
  Money time_compensation_eur;
  Money total_witness_compensation_eur;
  Money travel_reimbursement_eur;
};
BOOST_DESCRIBE_STRUCT(WitnessGuide, (),
                      (must_appear_in_person, rates_in_use_de, role, summoning_authority, time_compensation_eur,
                       total_witness_compensation_eur, travel_reimbursement_eur))

/// Whether a witness must appear, and what the JVEG pays for one day.
WitnessGuide witness_compensation(const WitnessSummons& summons);

struct CollectionCostCheck {
  double claimed_inkasso_costs_eur = 0;
  Money illegal_overcharge_eur;
  /// By more than 50 cents.
  bool is_inkasso_excessive = false;
  double principal_claim_eur = 0;
  /// Which version of the RVG the cap comes from, and that later mandates are charged by a newer one.
  std::string rates_in_use_de;
  CitizenRole role = CitizenRole::DefendantYellowEnvelope;
  Money statutory_regular_cap_0_9_eur;
};
BOOST_DESCRIBE_STRUCT(CollectionCostCheck, (),
                      (claimed_inkasso_costs_eur, illegal_overcharge_eur, is_inkasso_excessive, principal_claim_eur,
                       rates_in_use_de, role, statutory_regular_cap_0_9_eur))

/// Holds collection costs against the regular cap for an undisputed claim: a 0.9 fee plus expenses.
CollectionCostCheck check_collection_costs(double principal_eur, double claimed_costs_eur);

/// How many runs of the legal engines a guide is, which the legal call counter counts: its own, and the fee
/// calculator's where it asks that.
inline constexpr std::uint64_t kClaimantGuideRuns = 2;
std::uint64_t collection_check_runs(double principal_eur);

}  // namespace oxel
