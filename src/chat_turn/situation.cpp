/*
 * Tries the word list of each situation mode except BalancedEveryday, which is the result when
 * none matches.
 */
#include "chat_turn/situation.h"

#include <fmt/format.h>

namespace oxel {

SituationMode classify_situation_mode(const Message& message) {
  for (const SituationMode mode : kVariants<SituationMode>)
    if (mode != SituationMode::BalancedEveryday && message.mentions(fmt::format("situation.{}", variant_name(mode))))
      return mode;
  return SituationMode::BalancedEveryday;
}

}  // namespace oxel
