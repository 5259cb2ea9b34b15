#pragma once

#include "geo_engine/cities.h"
#include "policy/message.h"

namespace oxel {

/// The known city that a message speaks of; null without one. Words that are as often something else ("Essen",
/// "Hamburger", a number) count only when they are introduced as a place ("in Essen") or are all that is said.
const GeoCityEntry* city_named_in(const Message& message);

}  // namespace oxel
