#pragma once

#include "legal/built_in_norms.h"

namespace oxel {

/// Wording, legislative history, context and purpose.
struct InterpretationCanons {
  std::string grammatikalisch_wortlaut_de;
  std::string historisch_gesetzgeber_de;
  std::string systematisch_kontext_de;
  std::string teleologisch_sinn_zweck_de;
};
BOOST_DESCRIBE_STRUCT(InterpretationCanons, (),
                      (grammatikalisch_wortlaut_de, historisch_gesetzgeber_de, systematisch_kontext_de,
                       teleologisch_sinn_zweck_de))

struct NormInterpretation {
  InterpretationCanons canons;
  std::string methodology = "savigny_four_canons";
  std::string norm_key;

  static constexpr std::array kDefaulted{"methodology"};
};
BOOST_DESCRIBE_STRUCT(NormInterpretation, (), (canons, methodology, norm_key))

/// The notion of a defect for a query about the law of sale; damages for breach of duty for any other.
Noticed<NormInterpretation> interpret_norm_four_canons(std::string_view query);

}  // namespace oxel
