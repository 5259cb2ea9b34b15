#pragma once

#include <span>
#include <string_view>

#include "entropy/routing_report.h"
#include "ui_protocol/widget.h"

namespace oxel {

UiWidget raas_offer_widget(const RaasOffer& offer);

/// A chip can be chosen by its voice phrase, by its label and as the "erste option", "zweite option" and so on.
UiWidget disambiguation_chips_widget(std::string_view query, std::span<const DisambiguationChip> chips,
                                     double shannon_entropy_bits);

}  // namespace oxel
