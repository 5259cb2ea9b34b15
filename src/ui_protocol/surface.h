#pragma once

/// What the main page shows: the chat or the studio, and the user's choices in its header.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/describe.h"

namespace oxel {

BOOST_DEFINE_ENUM_CLASS(UiSurface, Chat, Lab)
constexpr auto json_spelling(UiSurface) { return Spelling::Snake; }

BOOST_DEFINE_ENUM_CLASS(StudioTab, System, Geo, Mentors, Verbalizer, Benchmarks, Gateway, All)
constexpr auto json_spelling(StudioTab) { return Spelling::Snake; }

struct StudioTabCard {
  std::string tab_id;
  std::string title_de;
  std::string subtitle_de;
  std::string icon;
  std::uint64_t module_count = 0;
};
BOOST_DESCRIBE_STRUCT(StudioTabCard, (), (tab_id, title_de, subtitle_de, icon, module_count))

/// A button that sends `prompt_de` as a chat message.
struct QuickChip {
  std::string chip_id;
  std::string sphere;
  std::string icon;
  std::string label_de;
  std::string prompt_de;
};
BOOST_DESCRIBE_STRUCT(QuickChip, (), (chip_id, sphere, icon, label_de, prompt_de))

/// The `ui_surface` area, which is also the reply of its routes.
struct UiSurfaceView {
  UiSurface active_surface = UiSurface::Chat;
  StudioTab active_studio_tab = StudioTab::System;
  std::string active_sphere_selection = "auto";
  std::string active_tone_selection = "auto";
  bool show_verification_details = false;
  std::uint64_t total_surface_switches = 0;
  std::vector<StudioTabCard> studio_tabs;
  std::vector<QuickChip> consumer_quick_chips;
};
BOOST_DESCRIBE_STRUCT(UiSurfaceView, (),
                      (active_surface, active_studio_tab, active_sphere_selection, active_tone_selection,
                       show_verification_details, total_surface_switches, studio_tabs, consumer_quick_chips))

UiSurfaceView seed_ui_surface();

/// Both ignore case and surrounding white space; an unknown name means the first variant.
UiSurface parse_ui_surface(std::string_view name);
StudioTab parse_studio_tab(std::string_view name);

/// What opening a studio page does: the last "tab=" of the query chooses the tab. It counts as no switch.
void open_studio(UiSurfaceView& surface, std::string_view query);

}  // namespace oxel
