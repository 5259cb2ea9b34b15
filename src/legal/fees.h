#pragma once

/// Lawyers' and court fees by the tables of § 13 RVG and § 34 GKG that held from January 2021 to May 2025.

#include <cstdint>
#include <string_view>

#include "support/describe.h"
#include "support/numbers.h"

namespace oxel {

inline double round_to_cent(double euros) { return round_to(euros, 2); }

struct LawsuitCourse {
  /// The client's lawyer also earned a business fee before the trial.
  bool include_pre_trial_gg = false;
  bool include_settlement = false;
};

/// What losing in the first instance costs.
struct FeeRisk {
  std::string_view calculator = "rvg_gkg_fee_risk";
  double court_fees_gkg_eur = 0;
  double gkg_single_fee_1_0_eur = 0;
  double opposing_attorney_gross_eur = 0;
  double own_attorney_gross_eur = 0;
  double rvg_single_fee_1_0_eur = 0;
  std::string_view statutory_basis_de = "§§ 2, 13 RVG i.V.m. VV RVG; §§ 3, 34 GKG; § 91 ZPO";
  double streitwert_eur = 0;
  double total_first_instance_risk_gross_eur = 0;
};
BOOST_DESCRIBE_STRUCT(FeeRisk, (),
                      (calculator, court_fees_gkg_eur, gkg_single_fee_1_0_eur, opposing_attorney_gross_eur,
                       own_attorney_gross_eur, rvg_single_fee_1_0_eur, statutory_basis_de, streitwert_eur,
                       total_first_instance_risk_gross_eur))

/// An amount below 500 € counts as 500 €.
FeeRisk lawyer_and_court_fee(std::uint64_t& calls, double amount_in_dispute, LawsuitCourse course = {});

}  // namespace oxel
