/*
 * Files a copy of the single built-in dispute under the norm chosen for the query, so the shared
 * original stays unchanged.
 */
#include "legal/precedents.h"

#include "support/assets.h"

namespace oxel {

Noticed<PrecedentsReport> lookup_precedents(std::string_view query) {
  static const auto dispute = read_asset<PrecedentsReport>("legal/fictitious_repair_costs.json");
  const BuiltInChoice choice = choose_built_in_norm(ResearchTool::Precedents, query);
  Noticed<PrecedentsReport> answer{dispute, choice.notice_de};
  answer.content.norm_key = choice.id;
  return answer;
}

}  // namespace oxel
