#pragma once

/// Lawyers' and court fees by the tables of § 13 RVG and § 34 GKG that held from January 2021 to May 2025.

#include <cstdint>
#include <string>
#include <string_view>

#include "support/describe.h"
#include "support/money.h"

namespace oxel {

struct LawsuitCourse {
  /// The client's lawyer also earned a business fee before the trial.
  bool include_pre_trial_gg = false;
  bool include_settlement = false;
};

/// What losing in the first instance costs.
struct FeeRisk {
  std::string_view calculator = "rvg_gkg_fee_risk";
  Money court_fees_gkg_eur;
  Money gkg_single_fee_1_0_eur;
  Money opposing_attorney_gross_eur;
  Money own_attorney_gross_eur;
  /// Which tables were used, and that later mandates are charged by newer ones.
  std::string rates_in_use_de;
  Money rvg_single_fee_1_0_eur;
  std::string_view statutory_basis_de = "§§ 2, 13 RVG i.V.m. VV RVG; §§ 3, 34 GKG; § 91 ZPO";
  /// The amount in dispute as given, or 500 € when it was less.
  double streitwert_eur = 0;
  Money total_first_instance_risk_gross_eur;
};
BOOST_DESCRIBE_STRUCT(FeeRisk, (),
                      (calculator, court_fees_gkg_eur, gkg_single_fee_1_0_eur, opposing_attorney_gross_eur,
                       own_attorney_gross_eur, rates_in_use_de, rvg_single_fee_1_0_eur, statutory_basis_de,
                       streitwert_eur, total_first_instance_risk_gross_eur))

/// An amount below 500 € counts as 500 €, one above 30 million € as 30 million €; a fraction of a cent counts as a
/// cent begun.
FeeRisk lawyer_and_court_fee(double amount_in_dispute, LawsuitCourse course = {});

}  // namespace oxel
