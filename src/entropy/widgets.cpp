/*
 * Builds the widgets that offer a handoff or ask the user which reading was meant, each with a
 * formatted title and its data as JSON.
 */
#include "entropy/widgets.h"

#include <fmt/format.h>

namespace oxel {

UiWidget raas_offer_widget(const RaasOffer& offer) {
  UiWidget widget;
  widget.widget_type = WidgetType::PreBrowserRaasOffer;
  widget.title = fmt::format("Pre-Browser RaaS-Handoff (~{} Cent • 3-Hürden-Gate)", offer.estimated_cost_cents);
  widget.items_json = to_value(offer);
  return widget;
}

UiWidget disambiguation_chips_widget(std::string_view query, std::span<const DisambiguationChip> chips,
                                     double shannon_entropy_bits) {
  UiWidget widget;
  widget.widget_type = WidgetType::EntropyDisambiguationChips;
  widget.title = fmt::format("Graph-Entropie-Weiche für „{}“ (H = {:.2f} bits)", query, shannon_entropy_bits);
  widget.items_json = to_value(chips);
  for (const DisambiguationChip& chip : chips) {
    // The label is lower-cased for the lookup, while the voice phrase is stored as it comes. When
    // two chips share a phrase or label, the later chip takes it over.
    widget.voice_shortcuts[chip.voice_shortcut] = chip.index;
    widget.voice_shortcuts[to_lower(chip.label_de)] = chip.index;
  }
  // The ordinals count from 0 and are written last, so "erste option" leads to 0 even if a chip
  // has that very label.
  for (std::uint64_t index = 0;
       const char* phrase : {"erste option", "zweite option", "dritte option", "vierte option"})
    widget.voice_shortcuts[phrase] = index++;
  return widget;
}

}  // namespace oxel
