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

}  // namespace oxel
