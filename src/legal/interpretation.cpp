/*
 * Chooses a built-in norm for the query and returns its interpretation with the notice of that
 * choice; the asset is read once, on the first call.
 */
#include "legal/interpretation.h"

#include "support/assets.h"

namespace oxel {

Noticed<NormInterpretation> interpret_norm_four_canons(std::string_view query) {
  static const auto built_in = read_asset<std::map<std::string, NormInterpretation>>("legal/interpretations.json");
  const BuiltInChoice choice = choose_built_in_norm(ResearchTool::Interpretations, query);
  return {built_in.at(choice.id), choice.notice_de};
}

}  // namespace oxel
