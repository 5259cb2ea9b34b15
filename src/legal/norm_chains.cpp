/*
 * Returns the chain of the norm chosen for the query; an identifier that the asset lacks makes
 * at() throw.
 */
#include "legal/norm_chains.h"

#include "support/assets.h"

namespace oxel {

Noticed<NormChain> build_norm_chain(std::string_view query) {
  static const auto chains = read_asset<std::map<std::string, NormChain>>("legal/norm_chains.json");
  const BuiltInChoice choice = choose_built_in_norm(ResearchTool::NormChains, query);
  return {chains.at(choice.id), choice.notice_de};
}

}  // namespace oxel
