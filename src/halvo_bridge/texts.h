/*
 * Provides the bridge's one shared catalogue of message templates, filled by keys such as
 * "gate.summary".
 */
#pragma once

#include "support/assets.h"

namespace oxel {

inline const TextCatalogue kBridgeTexts("halvo_bridge/texts.txt");

}  // namespace oxel
