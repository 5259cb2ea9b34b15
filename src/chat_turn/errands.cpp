#include "chat_turn/errands.h"

#include <algorithm>

#include "chat_turn/turn.h"

namespace oxel {

std::string decline_of(const std::vector<RequestToAct>& errands) {
  Texts labels;
  for (const RequestToAct& errand : errands)
    if (std::ranges::find(labels, errand.label) == labels.end()) labels.push_back(errand.label);
  const bool one_kind =
      std::ranges::all_of(errands, [&](const RequestToAct& errand) { return errand.action == errands.front().action; });
  std::string named = labels.back();
  if (labels.size() > 1) {
    labels.pop_back();
    named = fmt::format("{} und {}", join(labels, ", "), named);
  }
  const std::string own_hint = fmt::format("request.hint.{}", errands.front().action);
  const std::string hint = one_kind && kTurnTexts.contains(own_hint) ? own_hint : "request.hint.several";
  return kTurnTexts.fill("request.decline", named, kTurnTexts.view(hint));
}

}  // namespace oxel
