/*
 * Derives the hands of a clock that shows quarters, and the total of a purchase, for the Catalan
 * labs. The clock turns its time into angles, which place_hand() turns into the end points of the
 * two hands. catalan_labs() ties both derivations to their lab ids.
 */
#include <cmath>
#include <numbers>

#include "pimo_math_arena/arena_labs/subject_labs.h"

namespace oxel {
namespace {

/// Sets the two names to the tip of a hand that has turned `degrees` clockwise from twelve.
void place_hand(Picture& picture, std::string_view x, std::string_view y, double length, double degrees) {
  constexpr double kHubX = 165;
  constexpr double kHubY = 145;
  // Cosine and sine start at three o'clock, hence the 90 degrees less. As y grows downwards in the
  // picture, a growing angle turns clockwise: 180 degrees puts a hand of length 60 at (165, 205).
  const double radians = (degrees - 90) * (std::numbers::pi / 180);
  picture.set(x, kHubX + length * std::cos(radians));
  picture.set(y, kHubY + length * std::sin(radians));
}

void quarter_bell_clock(Picture& picture) {
  // Twelve o'clock becomes 0, so that the coming hour is 1 and not 13; eleven still gives 12.
  const int hours_past_twelve = picture.whole("current_hour") % 12;
  const int minutes = 15 * picture.whole("quarter_q");
  picture.set({{"minutes", minutes}, {"coming_hour", hours_past_twelve + 1}});
  place_hand(picture, "minute_x", "minute_y", 60, 6 * minutes);
  // The hour hand moves on with the minutes, at 3:30 to 30 · 3.5 = 105 degrees. Dividing by the
  // real 60.0 keeps the half hour, which whole division would drop.
  place_hand(picture, "hour_x", "hour_y", 42, 30 * (hours_past_twelve + minutes / 60.0));
}

void market_dialogue(Picture& picture) {
  const auto [count, price] = picture.reals("item_count", "unit_price_eur");
  picture.set("total", count * price);
}

}  // namespace

const PictureSet& catalan_labs() {
  static const PictureSet labs("catalan", {Derivations{{"CAT_BELL_CLOCK_QUARTERS_LAB", quarter_bell_clock},
                                                       {"CAT_BOQUERIA_MARKET_DIALOG_LAB", market_dialogue}}});
  return labs;
}

}  // namespace oxel
