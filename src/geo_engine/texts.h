/*
 * Gives the geo engine one shared catalogue of texts, looked up by key.
 */
#pragma once

#include "support/assets.h"

namespace oxel {

inline constinit const TextCatalogue kGeoTexts("geo_engine/texts.txt");

}  // namespace oxel
