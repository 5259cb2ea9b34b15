#include "legal/pleading.h"

#include "support/assets.h"
#include "support/text.h"

namespace oxel {

PleadingRelation analyze_pleading_relation(std::string_view pleading) {
  static const auto keywords = read_asset<std::map<std::string, Texts>>("legal/pleading_keywords.json");
  const std::string lower = to_lower(pleading);
  const auto mentions = [&lower](const char* subject) { return contains_any(lower, keywords.at(subject)); };

  PleadingRelation found{.has_breach = mentions("breach"),
                         .has_contract = mentions("contract"),
                         .has_deadline = mentions("deadline"),
                         .has_quantum = mentions("quantum"),
                         .has_sapuz_evidence = mentions("evidence"),
                         .inadmissible_nichtwissen_138_iv_zpo = mentions("ignorance") && mentions("own_knowledge")};
  found.is_schluessig = found.has_contract && found.has_breach && found.has_deadline && found.has_quantum;
  return found;
}

}  // namespace oxel
