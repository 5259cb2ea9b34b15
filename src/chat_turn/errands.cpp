/*
 * Turns recognised errands into a refusal and filters errand talk out of text, both the user's
 * message and a drafted answer. Both filters split the text into sentences and match cues on each
 * piece, and they return new strings. The functions share no state.
 */
#include "chat_turn/errands.h"

#include <algorithm>

#include "chat_turn/turn.h"

namespace oxel {

// Needs at least one errand. Repeated labels are named once, in order of first mention: A, B, A, C
// gives "A, B und C".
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
  // The specific hint needs one action shared by all errands and an entry in the text table.
  const std::string hint = one_kind && kTurnTexts.contains(own_hint) ? own_hint : "request.hint.several";
  return kTurnTexts.fill("request.decline", named, kTurnTexts.view(hint));
}

std::string told_beside_errands(std::string_view message, const RequestsToAct& errands) {
  if (!errands.any()) return std::string(message);
  // What an errand is to pass on follows it in a clause of its own: ", dass ich krank bin".
  const std::string outside = outside_actions(message, errands);
  Texts kept;
  bool passing_on = false;
  for (const std::string_view sentence : sentences_of(outside))
    for (const std::string_view clause : split(sentence, ",")) {
      const auto words = words_of(clause);
      const bool continues = !words.empty() && is_one_of(to_lower(words.front()), {"dass", "das", "ob", "weil", "wie"});
      // "ruf die oma an, frag ob sie sonntag kommt": what the call is to ask is passed on too.
      const bool joined = !words.empty() && to_lower(words.front()) == "und";
      const std::string_view said =
          joined ? clause.substr(static_cast<std::size_t>(words.front().data() + words.front().size() - clause.data()))
                 : clause;
      // The flag outlives a clause and a sentence. A wordless clause sets it, so in " , dass ich
      // krank bin" the second clause continues the first and is dropped.
      passing_on =
          words.empty() || (passing_on && continues) || Message(trim(said)).mentions("errands.passed_on_by_the_errand");
      if (!passing_on) kept.emplace_back(clause);
    }
  return join(kept, ",");
}

std::optional<std::string> without_claims_of_errands(std::string_view draft) {
  std::string kept;
  bool dropped = false;
  for (const std::string_view sentence : sentences_of(draft)) {
    if (Message(sentence).mentions("errands.claims_done")) {
      dropped = true;
      continue;
    }
    kept += sentence;
  }
  // Nothing means the draft can stay as it is; a draft made up of claims alone gives an empty
  // string instead.
  if (!dropped) return std::nullopt;
  return std::string(trim(kept));
}

}  // namespace oxel
