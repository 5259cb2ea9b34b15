#pragma once

/// Three everyday questions, answered by the law of 2021 to 2024. A guide that consults the fee calculator counts that
/// call as well as its own.

#include <cstdint>
#include <string>
#include <string_view>

#include "support/describe.h"

namespace oxel {

struct ClaimantGuide {
  double amount_eur = 0;
  std::string claim_category;
  std::string competent_court;
  double klageschrift_3_0_gkg_eur = 0;
  double mahnbescheid_0_5_gkg_eur = 0;
  bool mandatory_lawyer_required = false;
  std::string_view role = "claimant_amtsgericht";
};
BOOST_DESCRIBE_STRUCT(ClaimantGuide, (),
                      (amount_eur, claim_category, competent_court, klageschrift_3_0_gkg_eur, mahnbescheid_0_5_gkg_eur,
                       mandatory_lawyer_required, role))

/// The court for a claim, and what it charges. A category that contains "miet", in lower case, is a residential
/// tenancy.
ClaimantGuide claimant_court_guide(std::uint64_t& calls, std::string_view category, double amount_eur);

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
  std::string_view role = "witness_jveg";
  std::string summoning_authority;
  double time_compensation_eur = 0;
  double total_witness_compensation_eur = 0;
  double travel_reimbursement_eur = 0;
};
BOOST_DESCRIBE_STRUCT(WitnessGuide, (),
                      (must_appear_in_person, role, summoning_authority, time_compensation_eur,
                       total_witness_compensation_eur, travel_reimbursement_eur))

/// Whether a witness must appear, and what the JVEG pays for one day.
WitnessGuide witness_compensation(std::uint64_t& calls, const WitnessSummons& summons);

struct CollectionCostCheck {
  double claimed_inkasso_costs_eur = 0;
  double illegal_overcharge_eur = 0;
  /// By more than 50 cents.
  bool is_inkasso_excessive = false;
  double principal_claim_eur = 0;
  std::string_view role = "defendant_yellow_envelope";
  double statutory_regular_cap_0_9_eur = 0;
};
BOOST_DESCRIBE_STRUCT(CollectionCostCheck, (),
                      (claimed_inkasso_costs_eur, illegal_overcharge_eur, is_inkasso_excessive, principal_claim_eur,
                       role, statutory_regular_cap_0_9_eur))

/// Holds collection costs against the regular cap for an undisputed claim: a 0.9 fee plus expenses.
CollectionCostCheck check_collection_costs(std::uint64_t& calls, double principal_eur, double claimed_costs_eur);

}  // namespace oxel
