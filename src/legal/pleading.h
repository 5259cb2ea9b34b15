#pragma once

#include <cstdint>
#include <string_view>

#include "support/describe.h"

namespace oxel {

/// What a claimant's pleading alleges.
struct PleadingRelation {
  bool has_breach = false;
  bool has_contract = false;
  bool has_deadline = false;
  bool has_quantum = false;
  bool has_sapuz_evidence = false;
  /// It pleads ignorance of the party's own acts, which § 138 Abs. 4 ZPO does not admit.
  bool inadmissible_nichtwissen_138_iv_zpo = false;
  /// Contract, breach, deadline and amount are all there; evidence is not needed for that.
  bool is_schluessig = false;
  std::string_view methodology = "zpo_relationstechnik_2_staatsexamen";
};
BOOST_DESCRIBE_STRUCT(PleadingRelation, (),
                      (has_breach, has_contract, has_deadline, has_quantum, has_sapuz_evidence,
                       inadmissible_nichtwissen_138_iv_zpo, is_schluessig, methodology))

/// A scan for keywords, which also count inside longer words, but not after a negation such as "keinen" in the three
/// words before them; the text is not understood.
PleadingRelation analyze_pleading_relation(std::string_view pleading);

}  // namespace oxel
