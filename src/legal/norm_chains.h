#pragma once

#include "legal/built_in_norms.h"
#include "support/text.h"

namespace oxel {

BOOST_DEFINE_ENUM_CLASS(NormRole, ClaimBasis, AuxiliaryNorm, ExtinguishingDefense, PeremptoryPlea)
constexpr auto json_spelling(NormRole) { return Spelling::Snake; }

struct NormChainStage {
  std::string norm_id;
  std::string citation_display;
  std::string title_de;
  NormRole role = NormRole::ClaimBasis;
  std::string role_label_de;
  std::string burden_of_proof_de;
  std::string examination_hint_de;
  std::string dejure_url;
};
BOOST_DESCRIBE_STRUCT(NormChainStage, (),
                      (norm_id, citation_display, title_de, role, role_label_de, burden_of_proof_de,
                       examination_hint_de, dejure_url))

/// The norms of a civil claim, in the order in which a lawyer examines them.
struct NormChain {
  std::string chain_id;
  std::string primary_norm_key;
  std::string title_de;
  std::string legal_area_de;
  std::string claim_goal_de;
  std::vector<NormChainStage> stage_1_claim_basis;
  std::vector<NormChainStage> stage_2_auxiliary_norms;
  std::vector<NormChainStage> stage_3_extinguishing_defenses;
  std::vector<NormChainStage> stage_4_peremptory_pleas;
  /// Each begins with its own number.
  Texts subsumption_checklist_de;
};
BOOST_DESCRIBE_STRUCT(NormChain, (),
                      (chain_id, primary_norm_key, title_de, legal_area_de, claim_goal_de, stage_1_claim_basis,
                       stage_2_auxiliary_norms, stage_3_extinguishing_defenses, stage_4_peremptory_pleas,
                       subsumption_checklist_de))

/// The buyer's rights for a query about the law of sale; damages for breach of duty for any other.
Noticed<NormChain> build_norm_chain(std::string_view query);

}  // namespace oxel
