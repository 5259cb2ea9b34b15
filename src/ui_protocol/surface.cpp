/*
 * Seeds the main page's state from two assets and turns names from requests into surfaces and
 * studio tabs. Parsing never fails: each unknown name falls back to a fixed variant.
 */
#include "ui_protocol/surface.h"

#include "support/assets.h"
#include "support/text.h"

namespace oxel {

UiSurfaceView seed_ui_surface() {
  return {.studio_tabs = read_asset<std::vector<StudioTabCard>>("ui_protocol/studio_tabs.json"),
          .consumer_quick_chips = read_asset<std::vector<QuickChip>>("ui_protocol/quick_chips.json")};
}

UiSurface parse_ui_surface(std::string_view name) {
  return is_one_of(to_lower(trim(name)), {"lab", "dev", "studio", "cockpit", "oxel_studio"}) ? UiSurface::Lab
                                                                                             : UiSurface::Chat;
}

StudioTab parse_studio_tab(std::string_view name) {
  // The aliases below are tried first, then the tabs' own names: "chess" gives Mentors by alias,
  // "geo" gives Geo by its JSON name.
  const std::string tab = to_lower(trim(name));
  if (is_one_of(tab, {"spatial", "navigation"})) return StudioTab::Geo;
  if (is_one_of(tab, {"math", "chess", "sudoku", "puzzle", "demonstrators"})) return StudioTab::Mentors;
  if (is_one_of(tab, {"llm", "habits", "dynamic_ui"})) return StudioTab::Verbalizer;
  if (is_one_of(tab, {"ifeval", "livebench", "testsuite"})) return StudioTab::Benchmarks;
  if (is_one_of(tab, {"mcp", "keys", "openai"})) return StudioTab::Gateway;
  return from_json_name<StudioTab>(tab).value_or(StudioTab::System);
}

// A query without a "tab" pair keeps the tab chosen before. "x=1&tab=chess&tab=llm" passes Mentors
// and ends at Verbalizer.
void open_studio(UiSurfaceView& surface, std::string_view query) {
  surface.active_surface = UiSurface::Lab;
  for (const std::string_view piece : split(query, "&"))
    if (const auto pair = split_once(piece, "="); pair && pair->first == "tab")
      surface.active_studio_tab = parse_studio_tab(pair->second);
}

}  // namespace oxel
