#pragma once

#include <vector>

#include "legal/built_in_norms.h"

namespace oxel {

BOOST_DEFINE_ENUM_CLASS(LitigationSide, Claimant, Respondent)
constexpr auto json_spelling(LitigationSide) { return Spelling::Snake; }

struct CourtRuling {
  std::string court;
  std::string date_iso;
  std::string file_number;
  std::string hierarchy_tier;
  std::string position_type;
  std::string headline_de;
  std::string key_holding_de;
  LitigationSide favorable_for{};
  std::string source_url;
};
BOOST_DESCRIBE_STRUCT(CourtRuling, (),
                      (court, date_iso, file_number, hierarchy_tier, position_type, headline_de, key_holding_de,
                       favorable_for, source_url))

/// The state of a dispute in case law.
struct PrecedentsReport {
  std::string norm_key;
  std::string issue_title_de;
  std::string dispute_status;
  /// From 0 to 1.
  double dispute_intensity = 0;
  std::string settled_majority_view_de;
  std::string dissenting_minority_view_de;
  std::string tactical_advice_claimant_de;
  std::string tactical_advice_respondent_de;
  std::string zpo_543_appeal_admission_hint_de;
  std::vector<CourtRuling> rulings;

  static constexpr std::array kDefaulted{"norm_key"};
};
BOOST_DESCRIBE_STRUCT(PrecedentsReport, (),
                      (norm_key, issue_title_de, dispute_status, dispute_intensity, settled_majority_view_de,
                       dissenting_minority_view_de, tactical_advice_claimant_de, tactical_advice_respondent_de,
                       zpo_543_appeal_admission_hint_de, rulings))

/// One dispute is built in, on the fictitious cost of repair. The query only decides the norm it is filed under.
Noticed<PrecedentsReport> lookup_precedents(std::string_view query);

}  // namespace oxel
