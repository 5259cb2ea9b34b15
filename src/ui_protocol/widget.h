#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "support/json.h"

namespace oxel {

/// What a widget shows, which decides how a page draws its items.
BOOST_DEFINE_ENUM_CLASS(WidgetType, PreBrowserRaasOffer, EntropyDisambiguationChips, OrientationChip,
                        ProseNavigationRoute, TraversalDoors, ContextLinkedSummaryCard, SideBySideComparison,
                        GridGallery, ActionButtonOverlay)
constexpr auto json_spelling(WidgetType) { return Spelling::Snake; }

/// An interactive block beside an answer. `voice_shortcuts` maps a spoken phrase to the index of the item it selects.
struct UiWidget {
  WidgetType widget_type{};
  std::string title;
  std::map<std::string, std::uint64_t> voice_shortcuts;
  Json items_json;
};
BOOST_DESCRIBE_STRUCT(UiWidget, (), (widget_type, title, voice_shortcuts, items_json))

}  // namespace oxel
