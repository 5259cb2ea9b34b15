#pragma once

#include <string>
#include <string_view>

#include "support/result.h"

namespace oxel {

/// The path of the installed browser that is best at looking like an application, or "system-default".
std::string find_window_launcher();

/// Shows `url` in a window without browser controls if `launcher` is of the Chromium family, else in the desktop's
/// default browser, and says which way it took. Fails without a display. Watches the browser for a moment: one that
/// fails at once opened nothing, and then the desktop's default browser gets the page.
Result<std::string> launch_window(std::string_view launcher, std::string_view url);

}  // namespace oxel
