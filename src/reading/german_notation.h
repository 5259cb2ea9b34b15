#pragma once

#include <string>
#include <string_view>

namespace oxel {

/// Rewrites the mathematics in a German message into the verifier's notation, and leaves the prose around it alone:
/// "1.250,5" is 1250.5, "3 mal 4" and "3 x 4" are 3 * 4, "x²" is x^2, "Wurzel aus 9" is sqrt(9), "5 % von 80" is
/// 5 % * 80.
std::string to_verifier_notation(std::string_view message);

/// Only the numbers of `to_verifier_notation`: "E = 0,5 * m * v^2" is "E = 0.5 * m * v^2", "13,9" is 13.9 and "1.250,5"
/// is 1250.5. A comma with a blank behind it separates and stays.
std::string with_decimal_points(std::string_view text);

/// Whether the points of the number `number`, which stands at `begin` of `text`, group thousands. "1.500" and
/// "12.345.678" do; so does "1.299" beside a price ("1.299 €", "kostet 1.299") or before a noun that counts things
/// ("2.400 Einwohner"), since German writes decimals with a comma. "3.141" alone stays a decimal, and so does every
/// number of a text that writes its decimals with a point elsewhere ("2.5 und 1.125").
bool groups_thousands(std::string_view text, std::size_t begin, std::string_view number);

/// `text` with the points of every number written in groups of three left out and blanks behind it in their place, so
/// that each part keeps where it stands: "48.765 auf tausender" rounds 48765, since no decimal below one is rounded
/// to thousands.
std::string with_groups_joined(std::string_view text);

/// `text` with each span typed as hours, minutes and seconds, but no time of day ("um 13:05:00", "13:05:00 uhr"),
/// written in seconds in as many places: "1:45:00 für
/// 21 km" is "006300s für 21 km", so that every part keeps where it stands and the seconds cover all three numbers.
std::string with_long_spans_in_seconds(std::string_view text);

}  // namespace oxel
