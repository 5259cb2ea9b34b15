#pragma once

#include <optional>
#include <string_view>

#include "support/describe.h"

namespace oxel {

/// The manner of an answer. `variant_name` gives the name under which it is shown.
BOOST_DEFINE_ENUM_CLASS(ToneRegister, ExecutiveCrisp, SocraticMentor, EmpatheticCompanion, StrictBenchmarkLock)

/// The inspection route's names, exactly as written: "executive_crisp", "executive", "ExecutiveCrisp".
std::optional<ToneRegister> parse_tone_register(std::string_view name);

/// The page's larger vocabulary, ignoring case and surrounding white space: " KNAPP ".
std::optional<ToneRegister> parse_persona_slug(std::string_view slug);

}  // namespace oxel
