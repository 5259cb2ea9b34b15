/*
 * Builds a habit widget and gives it its own copy of the voice shortcuts for its type, which are
 * read from an asset once.
 */
#include "habits/presentation.h"

namespace oxel {

UiWidget make_habit_widget(WidgetType widget_type, std::string title, Json items) {
  using ShortcutsByType = std::map<WidgetType, decltype(UiWidget::voice_shortcuts)>;
  static const auto shortcuts = read_asset<ShortcutsByType>("habits/voice_shortcuts.json");
  return {.widget_type = widget_type,
          .title = std::move(title),
          .voice_shortcuts = shortcuts.at(widget_type),
          .items_json = std::move(items)};
}

}  // namespace oxel
