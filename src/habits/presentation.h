#pragma once

/// What the habit flows share in showing their results.

#include <string>

#include "support/assets.h"
#include "ui_protocol/widget.h"

namespace oxel {

inline const TextCatalogue kHabitTexts("habits/texts.txt");

/// A widget with the voice shortcuts that every widget of its type has.
UiWidget make_habit_widget(WidgetType widget_type, std::string title, Json items);

}  // namespace oxel
